// A word with the engineers who use the program: a request to support children with
// cancer through a charity of their own choosing.
#pragma once

#include "window.h"

namespace ui {

class Form_C3 : public FixedWindow {
  public:
    explicit Form_C3(QWidget* opener);
};

}  // namespace ui
