// How a coefficient window prints its report. The Print button asks for the page's
// identification (unless the engineer switched the question off) and Ctrl+P prints
// at once with the identification remembered from last time. Both first make sure
// that the results on the page belong to the inputs on the screen.
#pragma once

#include <functional>

#include "printing.h"

class QWidget;

namespace ui {

using ReportPrinter = void (*)(QWidget* window, const report::PrintChannel& channel);

// The press of a Print button that prints `window` through `print`.
std::function<void()> PrintAction(QWidget* window, ReportPrinter print);

// Ctrl+P in `window` prints through `printWithoutAsking`.
void AddQuickPrintShortcut(QWidget* window, ReportPrinter printWithoutAsking);

}  // namespace ui
