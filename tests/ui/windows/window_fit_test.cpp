// No text cut off by its box or drawn smaller than asked: every control of every window
// is walked at the default zoom, right after the window opens and again after a compute
// that writes long results; each text must lie wholly inside its box at the size its
// window asks for, and each list must show, whole, at least every row its rectangle
// held whole in the face the window asks for.
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "controls.h"
#include "text_fit.h"
#include "window_test_support.h"

using Factory = testing_ui::WindowFactory;

namespace {

// The controls whose text is cut, drawn smaller than asked, or whose rows are hidden,
// as "name: why" lines.
QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        const double asked = ui::RequestedFont(control).pointSizeF() * ui::TextScale(control);
        if (control->font().pointSizeF() < asked - 1e-6) {
            cut << QStringLiteral("%1: drawn at %2 of %3 points")
                       .arg(control->objectName())
                       .arg(control->font().pointSizeF())
                       .arg(asked);
        }
        if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            const int held = ui::WholeRowsHeld(list, ui::RequestedPoints(list));
            const int visible = ui::VisibleRows(list);
            if (visible < held) {
                cut << QStringLiteral("%1: %2 of %3 rows visible")
                           .arg(list->objectName())
                           .arg(visible)
                           .arg(held);
            }
        } else if (!ui::TextFits(control)) {
            cut << QStringLiteral("%1: text cut at %2 points")
                       .arg(control->objectName())
                       .arg(control->font().pointSizeF());
        }
    }
    return cut;
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void everyTextFitsItsBox_data() { testing_ui::AddWalkRows(); }

    void everyTextFitsItsBox() {
        QFETCH(Factory, make);
        QFETCH(testing_ui::Entries, entries);
        QFETCH(bool, compute);
        const std::unique_ptr<QWidget> window = testing_ui::OpenWalkRow(make, entries, compute);
        QVERIFY(window != nullptr);
        const QStringList cut = CutTexts(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
