// The block of the four factors of the chosen lateral system, one row each for Ru,
// Omega0, Cd and Hmax: a green symbol tile, the value label and the name label.
// Before the first compute the names and values hold a single space.
#pragma once

#include <array>

#include "coefficients.h"
#include "control_tables.h"

class QWidget;

namespace ui {

class FactorBlock {
  public:
    // Rectangles of the rows, in the order Ru, Omega0, Cd, Hmax.
    struct Geometry {
        std::array<Twips, 4> tiles;
        std::array<Twips, 4> values;
        std::array<Twips, 4> names;
    };

    FactorBlock(QWidget* window, const Geometry& geometry);

    // Writes the four names and the four values (Hmax followed by "m").
    void Show(const seismic::CoefficientResult& result) const { fields_.Write(result); }

  private:
    ResultTable<seismic::CoefficientResult> fields_;
};

}  // namespace ui
