// The note on raising the empirical period by 25 percent at the start of design,
// with the way into the analytical-period calculation.
#pragma once

#include "window.h"

namespace ui {

class Form_C1 : public FixedWindow {
  public:
    explicit Form_C1(QWidget* opener);
};

}  // namespace ui
