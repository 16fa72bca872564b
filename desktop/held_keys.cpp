#include "held_keys.h"

#include <map>
#include <set>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace desktop {

namespace {

// The time stamp of each key's last release, for telling an unflagged repeat's press.
class KeyRepeatWatch : public QObject {
  public:
    using QObject::QObject;

    bool IsRepeat(const QKeyEvent& press) const {
        if (press.isAutoRepeat()) return true;
        const auto released = lastRelease_.find(press.key());
        return press.timestamp() != 0 && released != lastRelease_.end() &&
               released->second == press.timestamp();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            lastRelease_[key->key()] = key->timestamp();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::map<int, quint64> lastRelease_;
};

QPointer<KeyRepeatWatch> watch;

class HeldKeyFilter : public QObject {
  public:
    explicit HeldKeyFilter(QWidget* dialog) : QObject(dialog) {
        QCoreApplication::instance()->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
            type != QEvent::ShortcutOverride) {
            return QObject::eventFilter(watched, event);
        }
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (pressedHere_.contains(key.key())) return false;
        if (type == QEvent::KeyRelease) return key.isAutoRepeat();
        if (IsKeyRepeat(key)) return true;  // held since before the dialog opened
        if (type == QEvent::KeyPress) pressedHere_.insert(key.key());
        return false;
    }

  private:
    std::set<int> pressedHere_;
};

}  // namespace

void WatchKeyRepeats() {
    if (watch) return;
    watch = new KeyRepeatWatch(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}

bool IsKeyRepeat(const QKeyEvent& event) {
    return watch ? watch->IsRepeat(event) : event.isAutoRepeat();
}

void IgnoreKeysHeldBeforeOpening(QWidget* dialog) {
    new HeldKeyFilter(dialog);
}

}  // namespace desktop
