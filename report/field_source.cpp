#include "field_source.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

namespace report {

FieldSource WindowFields(const QWidget* window) {
    return FieldSource{
        [window](const QString& name) {
            if (const auto* box = window->findChild<QLineEdit*>(name)) return box->text();
            if (const auto* label = window->findChild<QLabel*>(name)) return label->text();
            return QString();
        },
        [window](const QString& name) {
            const auto* list = window->findChild<QListWidget*>(name);
            if (list == nullptr) return QString();
            const QList<QListWidgetItem*> selected = list->selectedItems();
            return selected.isEmpty() ? QString() : selected.front()->text();
        },
    };
}

}  // namespace report
