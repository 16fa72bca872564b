#include "field_source.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "direction_marks.h"
#include "list_selection.h"

namespace report {

FieldSource WindowFields(const QWidget* window) {
    return FieldSource{
        [window](const QString& name) {
            if (const auto* box = window->findChild<QLineEdit*>(name)) return box->text();
            if (const auto* label = window->findChild<QLabel*>(name)) {
                return desktop::WithoutDirectionMarks(label->text());
            }
            return QString();
        },
        [window](const QString& name) {
            const auto* list = window->findChild<QListWidget*>(name);
            return list == nullptr ? QString() : desktop::SelectedText(list);
        },
    };
}

}  // namespace report
