// Settings shared by the program and its window tests: bundled fonts, right-to-left
// layout, the program's icon and the toolkit's own texts in Persian.
#pragma once

class QApplication;

namespace ui {

// Before the application object is made: the window system's settings that must be
// chosen then.
void PrepareWindowSystem();

void ConfigureApplication(QApplication& app);

}  // namespace ui
