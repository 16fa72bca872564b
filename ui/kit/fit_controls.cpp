// The fitting of every control to its text (text_fit.h), apart from the rest of the
// kit: the re-opening benchmark's yardstick (bench/windows) links a file of its own in
// this one's place, which leaves the fitting out.
#include <QFont>
#include <QWidget>

#include "text_adapt.h"
#include "text_fit.h"

namespace ui {

void FitText(QWidget* control, const QFont& font) {
    // A new face relays the control out and repaints it; the same face need not.
    if (!(font.resolve(control->font()) == control->font())) control->setFont(font);
    AdaptToText(control);
}

void FitListRows(QListWidget* list, double requestedPoints) {
    AdaptListRows(list, requestedPoints);
}

}  // namespace ui
