// The start-up window: the code's title and the buttons into the calculators and the
// information windows. Closing it ends the program.
#pragma once

#include <QWidget>

namespace ui {

class Form_MAINS : public QWidget {
  public:
    explicit Form_MAINS(QWidget* parent = nullptr);
};

}  // namespace ui
