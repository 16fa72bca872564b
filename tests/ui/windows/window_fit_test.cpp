// No text cut off by its box or drawn smaller than asked: every control of every window
// is walked at the default zoom, right after the window opens and again after a compute
// that writes long results; each text must lie wholly inside its box at the size its
// window asks for, and each list must show at least two whole rows, a yes/no list both.
// At the default zoom no control needs to adapt: every text fits its own box as laid
// out, and every list shows at least the rows its rectangle held whole.
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "controls.h"
#include "text_fit.h"
#include "window_test_support.h"
#include "zoom.h"

using Factory = testing_ui::WindowFactory;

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
        QStringList cut = testing_ui::CutTexts(window.get());
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            const QRect design = ui::DesignRectOf(control);
            if (control->isVisible() && design.isValid() &&
                control->geometry() != ui::Zoomed(design, ui::ZoomOf(control))) {
                cut << control->objectName() + QStringLiteral(": grown to hold its text");
            }
            const auto* list = qobject_cast<const QListWidget*>(control);
            if (list != nullptr && control->isVisible() &&
                testing_ui::VisibleRows(list) <
                    testing_ui::WholeRowsHeld(list, ui::RequestedPoints(list))) {
                cut << list->objectName() + QStringLiteral(": fewer rows than it held");
            }
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
