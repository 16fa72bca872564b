// The storey distribution window: the engineer types the seismic coefficient and the
// period found before, the base dimension, the foundation weight and the weight and
// height of up to 35 storeys; the base shear is distributed over the storeys, shown
// beside a drawing of the building, and the building is checked against overturning.
#pragma once

#include <array>
#include <optional>

#include "storey_distribution.h"
#include "storey_drawing.h"
#include "window.h"

class QLineEdit;

namespace ui {

class Form_EQ : public FixedWindow {
  public:
    explicit Form_EQ(QWidget* opener);

  private:
    void AddStoreyGrid();
    void AddScalarInputs();
    void AddReadouts();

    void Compute();
    // Every box, or nothing once one of them cannot be read (the engineer is told).
    std::optional<seismic::DistributionInputs> ReadInputs();
    void Show(const seismic::DistributionInputs& in, const seismic::DistributionResult& result);

    std::array<QLineEdit*, seismic::kStoreyRows> weights_{};  // [0] is storey 1
    std::array<QLineEdit*, seismic::kStoreyRows> heights_{};
    std::array<QLineEdit*, 4> scalars_{};  // C, T, L, Wf
    QLineEdit* buildingWeight_ = nullptr;
    QLineEdit* overturningMoment_ = nullptr;
    QLineEdit* resistingMoment_ = nullptr;
    QLineEdit* ratio_ = nullptr;
    QLineEdit* verdict_ = nullptr;
    QLineEdit* baseShear_ = nullptr;
    std::optional<StoreyDrawing> drawing_;  // built after the inputs, which take the focus first
};

}  // namespace ui
