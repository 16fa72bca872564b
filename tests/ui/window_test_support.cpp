#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "application.h"

namespace testing_ui {

void ConfigureTestApplication() {
    ui::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

QStringList AllTexts(const QWidget* window) {
    QStringList texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        texts << box->objectName() + "=" + box->text();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        texts << label->objectName() + "=" + label->text();
    }
    return texts;
}

void WhenModalOpens(std::function<void(QWidget*)> inside) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        poll->stop();
        poll->deleteLater();
        inside(modal);
        modal->close();
    });
    poll->start();
}

}  // namespace testing_ui
