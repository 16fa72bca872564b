#include "print_actions.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "stale_results.h"

namespace ui {

std::function<void()> PrintAction(QWidget* window, ReportPrinter print) {
    return [window, print] {
        if (EnsureCurrentResults(window)) print(window, report::SystemChannel());
    };
}

void AddQuickPrintShortcut(QWidget* window, ReportPrinter printWithoutAsking) {
    auto* shortcut = new QShortcut(QKeySequence(QKeySequence::Print), window);
    shortcut->setObjectName(QStringLiteral("quickPrint"));
    QObject::connect(shortcut, &QShortcut::activated, window,
                     PrintAction(window, printWithoutAsking));
}

}  // namespace ui
