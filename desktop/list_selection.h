// What a list's selection stands for, read the same way by the windows and the
// printed reports: a list counts as chosen only when it has a selected row.
#pragma once

#include <QString>

class QListWidget;

namespace desktop {

// The selected row of a list, -1 when none is selected.
int SelectedRow(const QListWidget* list);

// The text of the selected row as the list shows it, without the directional marks
// that set its direction; empty for none.
QString SelectedText(const QListWidget* list);

}  // namespace desktop
