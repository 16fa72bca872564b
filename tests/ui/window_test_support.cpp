#include "window_test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>

#include "application.h"
#include "text_direction.h"

namespace testing_ui {

void ConfigureTestApplication() {
    // Settings in a folder of the tests' own, so that no test reads or changes the
    // engineer's (the window zoom among them).
    QStandardPaths::setTestModeEnabled(true);
    ui::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
}

namespace {

// A refusal message is a child of the window but not one of its controls.
bool InMessageBox(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QMessageBox*>(w) != nullptr) return true;
    }
    return false;
}

}  // namespace

QString TextOf(const QWidget* window, const QString& name) {
    if (auto* box = window->findChild<QLineEdit*>(name)) return box->text();
    return ui::WithoutDirectionMarks(Find<QLabel>(window, name)->text());
}

QStringList AllTexts(const QWidget* window) {
    QStringList texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (!InMessageBox(box)) texts << box->objectName() + "=" + box->text();
    }
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (!InMessageBox(label)) texts << label->objectName() + "=" + label->text();
    }
    return texts;
}

void WhenModalOpens(std::function<void(QWidget*)> inside) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QWidget* before = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, [poll, inside, before] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == before) return;
        poll->stop();
        poll->deleteLater();
        inside(modal);
        modal->close();
    });
    poll->start();
}

}  // namespace testing_ui
