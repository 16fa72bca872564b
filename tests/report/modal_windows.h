// Answering the modal windows that printing opens, from inside a test.
#pragma once

#include <functional>

#include <QApplication>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace testing_report {

// Runs `act` on the modal window named `name` once it has opened.
inline void WhenModalOpens(const QString& name, std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal->objectName() != name) return;
        poll->stop();
        poll->deleteLater();
        act(modal);
    });
    poll->start();
}

}  // namespace testing_report
