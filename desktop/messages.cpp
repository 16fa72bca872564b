#include "messages.h"

#include <QMessageBox>

namespace desktop {

void Tell(QWidget* window, const QString& title, const QString& message, const QString& name) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, message, QMessageBox::Ok, window);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

}  // namespace desktop
