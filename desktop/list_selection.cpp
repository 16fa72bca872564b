#include "list_selection.h"

#include <QListWidget>

#include "direction_marks.h"

namespace desktop {

int SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

QString SelectedText(const QListWidget* list) {
    const int row = SelectedRow(list);
    return row < 0 ? QString() : WithoutDirectionMarks(list->item(row)->text());
}

}  // namespace desktop
