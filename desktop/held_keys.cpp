#include "held_keys.h"

#include <set>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace desktop {

namespace {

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
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            if (type == QEvent::KeyPress) pressedHere_.insert(key->key());
            return false;
        }
        // A repeat of a key held since before the dialog opened.
        return !pressedHere_.contains(key->key());
    }

  private:
    std::set<int> pressedHere_;
};

}  // namespace

void IgnoreKeysHeldBeforeOpening(QWidget* dialog) {
    new HeldKeyFilter(dialog);
}

}  // namespace desktop
