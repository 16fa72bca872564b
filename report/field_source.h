// Where a report takes its texts from: the fields and lists of a window, by the
// controls' names, as they stand at the moment of printing.
#pragma once

#include <functional>

#include <QString>

class QWidget;

namespace report {

struct FieldSource {
    // The text of a box or label, e.g. "Text2" or "Label1(14)".
    std::function<QString(const QString& name)> text;
    // The text of a list's selected row, exactly as the list shows it; empty when no
    // row is selected.
    std::function<QString(const QString& name)> selectedRow;
};

// Reads the fields of a live window: QLineEdit and QLabel texts, QListWidget
// selections, without the directional marks the window shows them with. A name the window does not
// have reads as empty.
FieldSource WindowFields(const QWidget* window);

}  // namespace report
