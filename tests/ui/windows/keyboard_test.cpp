/*
 * Checks the keyboard behaviour of the calculator windows and the windows of fixed content. Enter
 * runs the default compute button, and Escape closes only windows with nothing to type in. Tab
 * walks from the inputs to the compute button, passing over the outputs, and focus and selection
 * must stay visible when painted. Each test builds its window through a factory, shows it and
 * waits for it to become active before it sends keys. Controls are found by object name or by the
 * role that ui::ControlsWithRole and ui::RoleOf report.
 */
#include <memory>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "controls.h"
#include "form_c1.h"
#include "form_c3.h"
#include "form_des.h"
#include "form_eq.h"
#include "form_pahnebandi.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "form_z.h"
#include "window_test_support.h"

using testing_ui::Find;
using testing_ui::Make;
using testing_ui::TextOf;
using Factory = testing_ui::WindowFactory;

namespace {

// Returns the window shown and active. The whole run stops if the window never becomes active,
// because key and focus checks would then test nothing.
std::unique_ptr<QWidget> Shown(const Factory& make) {
    std::unique_ptr<QWidget> window = make();
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
    return window;
}

// Every pixel of `widget` as it is painted now.
QImage Picture(QWidget* widget) {
    return widget->grab().toImage();
}

// Counts only exactly black pixels, the colour of the focus frame these tests look for.
int BlackPixels(const QImage& image) {
    int black = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) black += image.pixelColor(x, y) == Qt::black;
    }
    return black;
}

// The calculator windows, the box whose Enter is pressed and an output the compute
// writes.
void CalculatorRows() {
    // The Enter and Escape tests share these rows. The output is a box that must go from empty to
    // filled when the compute runs.
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("empirical, height") << Make<ui::Form_Tarvo>() << "Text1"
                                       << "Text3";
    QTest::newRow("empirical, a list") << Make<ui::Form_Tarvo>() << "List6"
                                       << "Text3";
    QTest::newRow("analytical, period") << Make<ui::Form_Tarvotahlili>() << "Text1"
                                        << "Text8";
    QTest::newRow("spectral, period") << Make<ui::Form_Tarvozb>() << "Text1"
                                      << "Text6";
    QTest::newRow("storeys, a storey height") << Make<ui::Form_EQ>() << "Text2(4)"
                                              << "Text10";
    QTest::newRow("storeys, foundation weight") << Make<ui::Form_EQ>() << "Text13"
                                                << "Text10";
}

}  // namespace

class KeyboardTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void enterComputes_data() { CalculatorRows(); }

    void enterComputes() {
        QFETCH(Factory, make);
        QFETCH(QString, input);
        QFETCH(QString, output);
        const std::unique_ptr<QWidget> window = Shown(make);
        // The first control with the compute role must be a push button set as the default, so
        // Return in any input presses it.
        auto* compute = qobject_cast<QPushButton*>(
            ui::ControlsWithRole(window.get(), ui::Role::Compute).value(0));
        QVERIFY(compute != nullptr);
        QVERIFY(compute->isDefault());
        // The output is empty before Enter, so a filled output proves that the key ran the
        // compute.
        QVERIFY(TextOf(window.get(), output).isEmpty());
        auto* control = Find<QWidget>(window.get(), input);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        QVERIFY(!TextOf(window.get(), output).isEmpty());
    }

    void escapeKeepsAWindowOfInputs_data() {
        CalculatorRows();
        // The spectrum window joins only the Escape check. Its output column is empty because that
        // test does not read it.
        QTest::newRow("whole spectrum, last period")
            << Make<ui::Form_Teif>() << "Text1" << QString();
    }

    void escapeKeepsAWindowOfInputs() {
        QFETCH(Factory, make);
        QFETCH(QString, input);
        const std::unique_ptr<QWidget> window = Shown(make);
        auto* control = Find<QWidget>(window.get(), input);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void escapeClosesAWindowOfFixedContent_data() {
        QTest::addColumn<Factory>("make");
        QTest::newRow("figure") << Make<ui::form_Z1>();
        QTest::newRow("note") << Make<ui::Form_C1>();
        QTest::newRow("map") << Make<ui::Form_PAHNEBANDI>();
        QTest::newRow("appeal") << Make<ui::Form_C3>();
        QTest::newRow("companion") << Make<ui::Form_des>();
    }

    void escapeClosesAWindowOfFixedContent() {
        QFETCH(Factory, make);
        const std::unique_ptr<QWidget> window = Shown(make);
        // Escape goes to the focused control, or to the window itself when no control holds the
        // focus.
        QWidget* focus = window->focusWidget() != nullptr ? window->focusWidget() : window.get();
        QTest::keyClick(focus, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
    }

    // Enter on a focused button presses that button, not the compute button.
    void enterPressesTheFocusedButton() {
        const std::unique_ptr<QWidget> window = Shown(Make<ui::Form_Tarvozb>());
        auto* chart = Find<QPushButton>(window.get(), "Command2");
        chart->setFocus();
        QString opened;
        // Command2 opens a modal window, and the callback records that window's object name.
        testing_ui::WhenModalOpens([&](QWidget* modal) { opened = modal->objectName(); });
        QTest::keyClick(chart, Qt::Key_Return);
        QCOMPARE(opened, QStringLiteral("form_Z1"));
        // Text6 is still empty, which shows that Return did not also run the compute.
        QVERIFY(TextOf(window.get(), "Text6").isEmpty());
    }

    // Tab runs through the inputs and on to the compute button, passing over the
    // result boxes; the analytical and spectral windows put the compute button right
    // after the period.
    void tabRunsFromInputsToCompute_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("first");
        QTest::addColumn<int>("tabs");
        // From Text1, the presses go through the second box, then 8 lists, then compute: 10
        // presses.
        QTest::newRow("empirical: 2 boxes, 8 lists") << Make<ui::Form_Tarvo>() << "Text1" << 10;
        QTest::newRow("analytical") << Make<ui::Form_Tarvotahlili>() << "Text1" << 1;
        QTest::newRow("spectral") << Make<ui::Form_Tarvozb>() << "Text1" << 1;
        // From the first storey box, the presses go through 69 more storey boxes, then 4 scalars,
        // then compute: 74 presses.
        QTest::newRow("storeys: 70 storey boxes, 4 scalars")
            << Make<ui::Form_EQ>() << "Text1(0)" << 74;
    }

    void tabRunsFromInputsToCompute() {
        QFETCH(Factory, make);
        QFETCH(QString, first);
        QFETCH(int, tabs);
        const std::unique_ptr<QWidget> window = Shown(make);
        // No output may take Tab focus, or Tab would stop on it.
        for (QWidget* output : ui::ControlsWithRole(window.get(), ui::Role::Output)) {
            QVERIFY2(!(output->focusPolicy() & Qt::TabFocus), qPrintable(output->objectName()));
        }
        Find<QWidget>(window.get(), first)->setFocus(Qt::TabFocusReason);
        QStringList passed;
        // Stops at the compute button, or after tabs + 1 presses so that a missing stop still ends
        // the loop. Every stop on the way must be an input or the compute button.
        while (ui::RoleOf(QApplication::focusWidget()) != ui::Role::Compute &&
               passed.size() <= tabs) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            passed << QApplication::focusWidget()->objectName();
            const ui::Role role = ui::RoleOf(QApplication::focusWidget());
            QVERIFY2(role == ui::Role::Input || role == ui::Role::Compute,
                     qPrintable(passed.join(' ')));
        }
        // The press that lands on compute is counted, so `tabs` is the number of presses from the
        // first control to compute.
        QCOMPARE(passed.size(), tabs);
    }

    // The coloured faces and the lists' rows show the focus as a black frame.
    void focusIsFramed() {
        const std::unique_ptr<QWidget> window = Shown(Make<ui::Form_Tarvo>());
        auto* compute = Find<QPushButton>(window.get(), "Command1");
        const int unfocused = BlackPixels(Picture(compute));
        compute->setFocus(Qt::TabFocusReason);
        // The frame must add more black than two lines of the button's width.
        QVERIFY2(BlackPixels(Picture(compute)) > unfocused + 2 * compute->width(),
                 "no frame on the focused button");

        auto* list = Find<QListWidget>(window.get(), "List3");
        const int listUnfocused = BlackPixels(Picture(list));
        list->setFocus(Qt::TabFocusReason);
        // Tab focus makes row 0 current without choosing it.
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(list->selectedItems().isEmpty());  // framed, not chosen
        QVERIFY2(BlackPixels(Picture(list)) > listUnfocused + list->width(),
                 "no frame on the focused row");
    }

    // Tab leaves the spectrum table for the next control instead of walking its cells.
    void tabLeavesTheSpectrumTable() {
        const std::unique_ptr<QWidget> window = Shown(Make<ui::Form_Teif>());
        auto* table = Find<QTableView>(window.get(), "Grid1");
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() != table);
    }

    // A chosen row shows in the selection colour also while another control holds the
    // focus, even where the system's palette greys unfocused selections, as Windows'
    // does.
    void unfocusedChoiceKeepsItsColour() {
        QPalette windowsLike = QApplication::palette();
        // A near-white inactive highlight, like a system palette that greys unfocused selections.
        windowsLike.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xf5, 0xf5, 0xf5));
        QApplication::setPalette(windowsLike);
        // The test setup runs again after the palette change, so it is applied over this palette.
        testing_ui::ConfigureTestApplication();
        const std::unique_ptr<QWidget> window = Shown(Make<ui::Form_Tarvo>());
        auto* list = Find<QListWidget>(window.get(), "List3");
        list->setCurrentRow(1);
        Find<QWidget>(window.get(), "Text1")->setFocus(Qt::TabFocusReason);
        QVERIFY(!list->hasFocus());
        const QRect row = list->visualItemRect(list->item(1));
        // The pixel is sampled inside the second row's rectangle on the viewport, where that row
        // is painted.
        const QColor shown = Picture(list->viewport()).pixelColor(row.center() + QPoint(0, 3));
        const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
        // The window must make the inactive highlight equal to the active one, and the painted row
        // must show that colour.
        QCOMPARE(list->palette().color(QPalette::Inactive, QPalette::Highlight), highlight);
        QCOMPARE(shown, highlight);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
