// The empirical-period window: the engineer types the building's height and weight,
// picks the code's categories from eight lists and computes the period T, the
// reflection factor B, the seismic coefficient C with its lower bound, the base
// shear V, the exponent K and the factors of the chosen lateral system.
#pragma once

#include <utility>
#include <vector>

#include "coefficients.h"
#include "factor_block.h"
#include "window.h"

class QLabel;
class QLineEdit;
class QListWidget;

namespace ui {

class Form_Tarvo : public FixedWindow {
  public:
    explicit Form_Tarvo(QWidget* opener);

  private:
    // Reads every input, runs the calculation once and, only when it succeeds,
    // writes every result; a refused press tells the engineer why and changes nothing.
    void Compute();

    QLineEdit* height_;
    QLineEdit* weight_;
    // Each list with the input field its selected row feeds.
    std::vector<std::pair<QListWidget*, int seismic::EmpiricalInputs::*>> lists_;
    QListWidget* lateralSystem_;

    QLineEdit* cmin_;
    QLineEdit* period_;
    QLineEdit* baseShear_;
    QLineEdit* coefficient_;
    QLineEdit* etabsNote_;
    QLineEdit* reflection_;
    QLineEdit* sketchHeight_;
    QLineEdit* exponent_;
    QLabel* systemName_;
    FactorBlock factors_;
};

}  // namespace ui
