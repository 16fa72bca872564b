// The drawing of the building beside the storey table: its outline with a line at
// every storey level, the storey captions from ST1 at the base up to ST35 at the top,
// a force box beside each caption, coloured level lines reaching out to the left that
// sketch the growth of the force with height, and the base with the base-shear arrow,
// the ground hatching and the dimension L.
#pragma once

#include <array>

#include <QString>

#include "storey_distribution.h"

class QWidget;

namespace ui {

// Written after a force or a weight in tons.
inline const QString kTonUnit = QStringLiteral("   ton ");

class StoreyDrawing {
  public:
    explicit StoreyDrawing(QWidget* window);

    // Writes the force boxes from storey 35 down to storey 1: the storey's label, its
    // force to two decimals and the unit when the storey's own height is positive,
    // otherwise an empty box.
    void ShowForces(const std::array<seismic::StoreyRecord, seismic::kStoreyRows>& storeys,
                    const std::array<double, seismic::kStoreyRows>& forces);

  private:
    std::array<QWidget*, seismic::kStoreyRows> forceBoxes_{};  // [0] is storey 1
};

}  // namespace ui
