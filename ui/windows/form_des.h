// The panel of the maker's companion product, named on the main window's button.
#pragma once

#include "window.h"

namespace ui {

class Form_des : public FixedWindow {
  public:
    explicit Form_des(QWidget* opener);
};

}  // namespace ui
