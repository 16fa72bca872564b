// The spectral-coefficient window: the engineer types one period, picks the soil and
// reads B1, N and B for it, stepping the period by hand to tabulate the design
// spectrum for a dynamic analysis. Two buttons open the charts of B1.
#pragma once

#include "window.h"

class QLineEdit;
class QListWidget;

namespace ui {

class Form_Tarvozb : public FixedWindow {
  public:
    explicit Form_Tarvozb(QWidget* opener);

  private:
    void Compute();

    QLineEdit* period_;
    QListWidget* soil_;
    QLineEdit* periodOut_;
    QLineEdit* shapeFactorOut_;
    QLineEdit* correctionOut_;
    QLineEdit* formulaOut_;
    QLineEdit* reflectionOut_;
};

}  // namespace ui
