// Every list of every calculator window shows whole rows: the row the engineer moves to
// by a click or a key is shown whole, the list never scrolls sideways, and the focus
// frame runs round the row's edge, clear of its text.
#include <functional>
#include <memory>

#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include "controls.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "text_fit.h"
#include "window_test_support.h"

using testing_ui::Make;
using Factory = testing_ui::WindowFactory;

namespace {

// Why the current row of `list` is not shown whole, or nothing.
QString CurrentRowCut(const QListWidget* list) {
    const int current = list->currentRow();
    if (current < 0) return QStringLiteral("no current row");
    const QRect row = list->visualItemRect(list->item(current));
    const QRect viewport = list->viewport()->rect();
    if (!viewport.contains(row)) {
        return QStringLiteral("row %1 at %2..%3 in a viewport of %4")
            .arg(current)
            .arg(row.top())
            .arg(row.bottom())
            .arg(viewport.height());
    }
    return QString();
}

// The moves an engineer makes in a list: each runs on the list and is checked after.
using Move = std::function<void(QListWidget*)>;

QList<std::pair<QString, Move>> Moves() {
    const auto key = [](Qt::Key k) { return [k](QListWidget* list) { QTest::keyClick(list, k); }; };
    return {
        {"Down to the last row",
         [](QListWidget* list) {
             for (int i = 0; i < list->count(); ++i) QTest::keyClick(list, Qt::Key_Down);
         }},
        {"End", key(Qt::Key_End)},
        {"Home", key(Qt::Key_Home)},
        {"Page Down", key(Qt::Key_PageDown)},
        {"Page Down twice", key(Qt::Key_PageDown)},
        {"Page Up", key(Qt::Key_PageUp)},
        {"Up", key(Qt::Key_Up)},
        {"a click on the last row shown",
         [](QListWidget* list) {
             const QRect viewport = list->viewport()->rect();
             for (int row = list->count() - 1; row >= 0; --row) {
                 const QRect box = list->visualItemRect(list->item(row));
                 if (viewport.contains(box)) {
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, box.center());
                     return;
                 }
             }
         }},
    };
}

}  // namespace

class WholeRowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void everyMoveShowsTheChosenRowWhole_data() {
        QTest::addColumn<Factory>("make");
        QTest::newRow("empirical") << Make<ui::Form_Tarvo>();
        QTest::newRow("analytical") << Make<ui::Form_Tarvotahlili>();
        QTest::newRow("spectral") << Make<ui::Form_Tarvozb>();
        QTest::newRow("whole spectrum") << Make<ui::Form_Teif>();
    }

    void everyMoveShowsTheChosenRowWhole() {
        QFETCH(Factory, make);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        for (QListWidget* list : window->findChildren<QListWidget*>()) {
            const QString name = list->objectName();
            QCOMPARE(list->horizontalScrollBar()->maximum(), 0);
            list->setFocus();
            for (const auto& [what, move] : Moves()) {
                move(list);
                const QString cut = CurrentRowCut(list);
                QVERIFY2(cut.isEmpty(), qPrintable(name + ", " + what + ": " + cut));
            }
        }
    }

    // The focused row's frame is drawn on the row's edge, and every row's text keeps
    // clear of that edge, so the frame never runs through a letter: the row drawn with
    // the focus differs from the row drawn without it only on its outermost pixels.
    void focusFrameRunsRoundTheRow() {
        ui::Form_Tarvo window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        for (QListWidget* list : window.findChildren<QListWidget*>()) {
            const QString name = list->objectName();
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            const QRect row = list->visualItemRect(list->item(0));
            const QImage framed = list->viewport()->grab(row).toImage();
            window.setFocus();
            const QImage plain = list->viewport()->grab(row).toImage();
            const QRect inside =
                QRect(QPoint(0, 0), row.size())
                    .adjusted(ui::kRowFrame, ui::kRowFrame, -ui::kRowFrame, -ui::kRowFrame);
            int onEdge = 0;
            for (int y = 0; y < framed.height(); ++y) {
                for (int x = 0; x < framed.width(); ++x) {
                    if (framed.pixel(x, y) == plain.pixel(x, y)) continue;
                    QVERIFY2(!inside.contains(x, y),
                             qPrintable(
                                 QStringLiteral("%1: the frame at %2,%3").arg(name).arg(x).arg(y)));
                    ++onEdge;
                }
            }
            QVERIFY2(onEdge > 0, qPrintable(name + ": no focus frame"));
            // Every row's text lies inside the frame (the rows shown whole count it so).
            QVERIFY2(testing_ui::VisibleRows(list) >=
                         testing_ui::WholeRowsHeld(list, ui::RequestedPoints(list)),
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(WholeRowsTest)
#include "whole_rows_test.moc"
