// The analytical-period window: the engineer types the period a structural analysis
// gave (ETABS) and the building weight, picks the code's categories and reads the
// seismic coefficients, with a note on when they may serve the design of members.
#pragma once

#include <memory>
#include <vector>

#include "window.h"

class QLineEdit;
class QListWidget;
class QLabel;

namespace ui {

class FactorBlock;

class Form_Tarvotahlili : public FixedWindow {
  public:
    explicit Form_Tarvotahlili(QWidget* opener);
    ~Form_Tarvotahlili() override;

  private:
    void Compute();

    QLineEdit* period_ = nullptr;           // Text1
    QLineEdit* weight_ = nullptr;           // Text2
    QListWidget* zone_ = nullptr;           // List2
    QListWidget* soil_ = nullptr;           // List3
    QListWidget* importance_ = nullptr;     // List4
    QListWidget* lateralSystem_ = nullptr;  // List7
    QListWidget* hazardLevel_ = nullptr;    // List8
    std::vector<QLineEdit*> results_;       // in the order they are written
    QLabel* systemName_ = nullptr;          // Label1(1)
    std::unique_ptr<FactorBlock> factors_;
};

}  // namespace ui
