// How a coefficient window prints its report. The Print button asks for the page's
// identification (unless the engineer switched the question off) and Ctrl+P prints
// at once with the identification remembered from last time; with Shift, either of
// them always shows the dialog, so that the identification can be seen and changed
// whatever was chosen before. A page printed without the dialog is named in a brief
// note on the window. All of them first make sure that the results on the page belong
// to the inputs on the screen, and one window prints one page at a time.
#pragma once

#include <functional>
#include <optional>

#include "printing.h"

class QWidget;

namespace ui {

using ReportPrinter = std::optional<report::Identification> (*)(
    QWidget* window, report::Asking asking, const report::PrintChannel& channel);

// The press of a Print button that prints `window` through `print`.
std::function<void()> PrintAction(QWidget* window, ReportPrinter print);

// Ctrl+P and Ctrl+Shift+P in `window` print through `print`.
void AddQuickPrintShortcut(QWidget* window, ReportPrinter print);

// The note shown after a page went out with the remembered identification `used`.
QString QuickPrintNote(const report::Identification& used);

}  // namespace ui
