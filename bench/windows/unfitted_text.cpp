// The re-opening benchmark's yardstick: every control takes the face asked for and
// nothing more, no wrapping, growing or fewer rows. Linked before the window kit, in
// the place of its ui/kit/fit_controls.cpp.
#include <QFont>
#include <QWidget>

#include "text_fit.h"

namespace ui {

void FitText(QWidget* control, const QFont& font) {
    if (!(font.resolve(control->font()) == control->font())) control->setFont(font);
}

void FitListRows(QListWidget*, double) {}

}  // namespace ui
