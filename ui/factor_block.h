// The block of the four factors of the chosen lateral system, one row each for Ru,
// Omega0, Cd and Hmax: a green symbol tile, the value label and the name label.
// Before the first compute the names and values hold a single space.
#pragma once

#include <array>

#include <QRect>

#include "coefficients.h"

class QLabel;
class QWidget;

namespace ui {

class FactorBlock {
  public:
    // Rectangles of the rows, in the order Ru, Omega0, Cd, Hmax.
    struct Geometry {
        std::array<QRect, 4> tiles;
        std::array<QRect, 4> values;
        std::array<QRect, 4> names;
    };

    FactorBlock(QWidget* window, const Geometry& geometry);

    // Writes the four names, then the four values (Hmax followed by "m").
    void Show(const seismic::CoefficientResult& result);

  private:
    std::array<QLabel*, 4> names_{};
    std::array<QLabel*, 4> values_{};
};

}  // namespace ui
