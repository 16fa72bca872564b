/*
 * Drives the Form_EQ storey-force window through its widgets with Qt Test. Each slot builds a
 * fresh window, types or pastes into the storey weight and height boxes and the other inputs,
 * clicks Command1, and compares readouts, force boxes, notes and refusal messages. Widgets are
 * found by object name, and the helpers map a storey number to its box names. A refusal is looked
 * up as a child QMessageBox named refusalMessage and deleted before texts are compared again. The
 * clipboard is shared application state, so each paste helper sets it just before pasting.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "controls.h"
#include "form_eq.h"
#include "refusals.h"
#include "text_fit.h"
#include "twips.h"
#include "window_test_support.h"
#include "zoom.h"

using testing_ui::Find;
using testing_ui::TextOf;

namespace {

// Number of storey rows on the window; the loops and helpers below use it as the top storey
// number.
constexpr int kStoreys = 35;

// Expected verdict texts exactly as the window writes them, leading and trailing spaces included;
// every comparison is exact, so one changed space fails it.
const QString kStable = QStringLiteral("   ساختمان از نظر واژگوني مشکل ندارد ");
const QString kNotStable = QStringLiteral("   ساختمان از نظر واژگوني مشکل دارد ");
const QString kRatioCaption = QStringLiteral("  =( لنگر واژگوني  / لنگر مقاوم ) ");
const QString kTon = QStringLiteral("   ton ");

// Weight boxes are indexed from 0, so storey 1 is Text1(0) and storey 35 is Text1(34).
QString Weight(int storey) {
    return QStringLiteral("Text1(%1)").arg(storey - 1);
}
// Height boxes follow the same indexing in Text2, so storey 1 is Text2(0).
QString Height(int storey) {
    return QStringLiteral("Text2(%1)").arg(storey - 1);
}
// Storey i's force box counts down from the top; storey 16 has index 35.
QString ForceBox(int storey) {
    // For example, storey 1 gives Text7(34) and storey 35 gives Text7(0), while storey 16 gives
    // Text7(35) rather than Text7(19), which the layout test shows does not exist.
    return QStringLiteral("Text7(%1)").arg(storey == 16 ? 35 : kStoreys - storey);
}

// Sets the whole text with setText rather than sending keystrokes.
void Type(const QWidget* window, const QString& name, const QString& text) {
    Find<QLineEdit>(window, name)->setText(text);
}
// Clicks Command1, the button that computes the results and fills the readouts.
void Press(const QWidget* window) {
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
}

// Every storey at 100 t and 3 m, with C = 0.1, T = 3, L = 20 and Wf = 500.
void TypeThirtyFiveStoreys(const QWidget* window) {
    // Fills every row from 1 to 35, so no storey is left empty below the top.
    for (int storey = 1; storey <= kStoreys; ++storey) {
        Type(window, Weight(storey), "100");
        Type(window, Height(storey), "3");
    }
    Type(window, "Text4", "3");
    Type(window, "Text5", "20");
    Type(window, "Text13", "500");
}

// The weight and the height of every storey, as "weight/height" pairs.
QStringList Storeys(const QWidget* window) {
    // Holds 35 entries, with index 0 for storey 1, so mid(0, 4) is storeys 1 to 4 and back() is
    // storey 35.
    QStringList storeys;
    for (int storey = 1; storey <= kStoreys; ++storey) {
        storeys << TextOf(window, Weight(storey)) + "/" + TextOf(window, Height(storey));
    }
    return storeys;
}

// Pastes `text` with the keyboard into the box named `at`.
void Paste(const QWidget* window, const QString& at, const QString& text) {
    // The clipboard is set before the box takes focus so that the Paste key sequence reads this
    // text; the window's own paste handling then decides whether it is a block or a single value.
    QGuiApplication::clipboard()->setText(text);
    auto* box = Find<QLineEdit>(window, at);
    box->setFocus();
    QTest::keySequence(box, QKeySequence::Paste);
}

// Pastes `text` into the box named `at` with Paste in the box's right-click menu.
void PasteFromMenu(const QWidget* window, const QString& at, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    auto* box = Find<QLineEdit>(window, at);
    box->setFocus();
    // The support helper returns false when the box's context menu has no Paste action; qFail
    // records a failure so the test cannot pass without having pasted.
    if (!testing_ui::PasteFromMenu(box)) {
        QTest::qFail("the menu had no Paste to choose", __FILE__, __LINE__);
    }
}

// A storey table as an analysis program lists it, from the top storey down, with
// each storey's weight and height and the base at the end.
QString StoreyTable(int storeys) {
    QString table;
    for (int storey = storeys; storey >= 1; --storey) {
        // %1 is used twice, so each line carries the storey number in its name and in its height:
        // storey 3 gives Story3, 30 and 3.3, and storey 12 gives Story12, 120 and 3.12.
        table += QStringLiteral("Story%1\t%2\t3.%1\n").arg(storey).arg(storey * 10);
    }
    // The closing Base line has zero weight and height; the paste tests expect it never to be
    // taken as a storey.
    return table + QStringLiteral("Base\t0\t0\n");
}

// Text of the label under the grid that reports how the last paste was placed.
QString PastedNote(const QWidget* window) {
    return TextOf(window, "LabelPasted");
}

}  // namespace

// Each private slot is one test case; a slot ending in _data supplies rows to the slot of the same
// name, which then runs once per row.
class FormEqTest : public QObject {
    Q_OBJECT

  private slots:
    // Applies the shared test setup once, before any slot runs.
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    // A new window has no results: all six readout boxes start empty until Command1 is pressed.
    void opensWithEmptyReadouts() {
        ui::Form_EQ window(nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("Form_EQ"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral(" توزيع نيروي زلزله در تراز طبقات تا 35 طبقه ساختمان"));
        for (const char* readout : {"Text6", "Text8", "Text9", "Text10", "Text11", "Text12"}) {
            QVERIFY2(TextOf(&window, readout).isEmpty(), readout);
        }
    }

    // Pressing without typing anything computes from the inputs the window opens with, which give
    // forces to storeys 1 to 10 only.
    void computesTheOpeningValues() {
        ui::Form_EQ window(nullptr);
        Press(&window);
        QCOMPARE(TextOf(&window, "Text10"), kStable);
        // 3.67 is the resisting moment over the overturning moment shown below: 7700 / 2100 =
        // 3.666..., shown to two decimals.
        QCOMPARE(TextOf(&window, "Text12"), "3.67" + kRatioCaption);
        QCOMPARE(TextOf(&window, "Text8"), QStringLiteral("2100  t.m  =  لنگر واژگوني  "));
        QCOMPARE(TextOf(&window, "Text9"), QStringLiteral("7700    t.m =  لنگر مقاوم    "));
        QCOMPARE(TextOf(&window, "Text11"), QStringLiteral("1100   ton   =  وزن ساختمان   "));
        QCOMPARE(TextOf(&window, "Text6"), QStringLiteral("100   ton   =  برش پايه   "));

        // F_i = 20 i / 11; storeys 6 and 8 write their labels without leading spaces.
        const QStringList forces{"   F1 =   1.82",  "   F2 =   3.64", "   F3 =   5.45",
                                 "   F4 =   7.27",  "   F5 =   9.09", "F6 =   10.91",
                                 "   F7 =   12.73", "F8 =   14.55",   "   F9 =   16.36",
                                 "   F10 =   18.18"};
        // Each force box is looked up by its storey, so the reversed Text7 indexing is exercised
        // too; 20 / 11 = 1.818... shows as 1.82, and 200 / 11 = 18.18.
        for (int storey = 1; storey <= 10; ++storey) {
            QCOMPARE(TextOf(&window, ForceBox(storey)), forces[storey - 1] + kTon);
        }
        // A storey with no weight or height gets an empty force box, not a zero.
        for (int storey = 11; storey <= kStoreys; ++storey) {
            QVERIFY2(TextOf(&window, ForceBox(storey)).isEmpty(), qPrintable(ForceBox(storey)));
        }
    }

    // Each storey's caption and force box must sit at fixed twip positions on the same row.
    void eachForceBoxSitsBesideItsStoreyCaption() {
        ui::Form_EQ window(nullptr);
        for (int storey = 1; storey <= kStoreys; ++storey) {
            const QRect caption =
                ui::DesignRectOf(Find<QLabel>(&window, QStringLiteral("LabelST%1").arg(storey)));
            // Captions are placed in twips: storey 35 at the top at 600, and each lower storey 240
            // twips further down, so storey 1 sits at 600 + 240 × 34 = 8760.
            QCOMPARE(caption, ui::TwipsRect(10200, 600 + 240 * (35 - storey), 375, 255));
            const QRect box = ui::DesignRectOf(Find<QLineEdit>(&window, ForceBox(storey)));
            // DesignRectOf returns design pixels, so the caption's top is multiplied by 15 twips
            // per pixel to place the box on the caption's row.
            QCOMPARE(box, ui::TwipsRect(11160, caption.y() * 15, 2055, 285));
        }
        // Storey 16's box, Text7(35), must line up with its own caption rather than with the row
        // its index would suggest.
        QCOMPARE(ui::DesignRectOf(Find<QLineEdit>(&window, "Text7(35)")).top(),
                 ui::DesignRectOf(Find<QLabel>(&window, "LabelST16")).top());
        // Index 19, which kStoreys - 16 would give, belongs to no box.
        QVERIFY(window.findChild<QLineEdit*>("Text7(19)") == nullptr);
    }

    // Storey 12 stands above an empty storey 11: it takes its share of the base shear
    // and shows it, but the overturning moment stops at storey 10.
    void storeyAboveAGapShowsItsForceButStaysOutOfTheMoment() {
        ui::Form_EQ window(nullptr);
        Type(&window, Weight(12), "100");
        Type(&window, Height(12), "3");
        Press(&window);
        // The base shear rises from the opening 100 to 110 once storey 12 adds its weight.
        QCOMPARE(TextOf(&window, "Text6"), "110" + kTon + QStringLiteral("  =  برش پايه   "));
        // Storey 11 has neither weight nor height, so its box stays empty even though a storey
        // above it is filled.
        QCOMPARE(TextOf(&window, ForceBox(11)), QString());
        QCOMPARE(TextOf(&window, ForceBox(12)), "   F12 =   18.33" + kTon);
        QCOMPARE(TextOf(&window, "Text8"), QStringLiteral("1925  t.m  =  لنگر واژگوني  "));
    }

    // Fills all 35 storeys, then zeroes the top storey's height to check that the top force moves
    // down to storey 34.
    void thirtyFiveStoreysAndThenAnEmptyTopStorey() {
        ui::Form_EQ window(nullptr);
        TypeThirtyFiveStoreys(&window);
        Press(&window);
        QCOMPARE(TextOf(&window, "Text10"), kStable);
        // 56000 / 27950.7 = 2.0035, shown as 2: trailing zeros are dropped rather than printed as
        // 2.00.
        QCOMPARE(TextOf(&window, "Text12"), "2" + kRatioCaption);
        QCOMPARE(TextOf(&window, "Text8"), QStringLiteral("27950.7  t.m  =  لنگر واژگوني  "));
        QCOMPARE(TextOf(&window, "Text9"), QStringLiteral("56000    t.m =  لنگر مقاوم    "));
        QCOMPARE(TextOf(&window, ForceBox(1)), "   F1 =   0.02" + kTon);
        QCOMPARE(TextOf(&window, ForceBox(13)), "F13 =   3.97" + kTon);
        // Storey 16's force is read from Text7(35), the one box outside the countdown, and its
        // label starts with two spaces.
        QCOMPARE(TextOf(&window, "Text7(35)"), "  F16 =   6.01" + kTon);
        QCOMPARE(TextOf(&window, ForceBox(20)), "F20 =   9.39" + kTon);
        // Text7(0) belongs to storey 35, the top storey.
        QCOMPARE(TextOf(&window, "Text7(0)"), "   F35 =   28.76" + kTon);

        // A zero height makes storey 35 count as empty, so its box clears and storey 34, in
        // Text7(1), becomes the top filled storey.
        Type(&window, Height(35), "0");
        Press(&window);
        QCOMPARE(TextOf(&window, "Text7(0)"), QString());
        QCOMPARE(TextOf(&window, "Text7(1)"), "   F34 =   27.26" + kTon);
    }

    // Mr / Mo is 1.7499999999999998: it shows as 1.75 but does not pass, so the
    // ratio shown by the previous press is cleared.
    void ratioJustBelowTheLimitIsNotStable() {
        // Starts from a stable press so that Text12 holds a ratio before the second press.
        ui::Form_EQ window(nullptr);
        Press(&window);
        QVERIFY(!TextOf(&window, "Text12").isEmpty());
        // Wf of 50 and L of 5 bring the resisting moment down to just under 1.75 times the
        // overturning moment.
        Type(&window, "Text13", "50");
        Type(&window, "Text5", "5");
        Press(&window);
        QCOMPARE(TextOf(&window, "Text10"), kNotStable);
        // A not-stable result clears the ratio from the first press instead of leaving it beside
        // the new verdict.
        QCOMPARE(TextOf(&window, "Text12"), QString());
    }

    // Each row names the boxes that get one text and a piece that the refusal message must
    // contain.
    void refusedPressChangesNoText_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");

        // Storey 21 lies above the filled storeys, yet its empty weight is refused, and the
        // message names the storey in guillemets.
        QTest::newRow("empty weight above the building")
            << QStringList{Weight(21)} << QString() << QStringLiteral("«وزن طبقه 21»");
        QTest::newRow("height not a number")
            << QStringList{Height(4)} << QStringLiteral("3m") << QStringLiteral("«ارتفاع طبقه 4»");
        QTest::newRow("period not a number")
            << QStringList{"Text4"} << QStringLiteral("abc") << QStringLiteral("«زمان تناوب»");
        // Text3 is the coefficient C; at 0 the overturning moment is zero, and the expected text
        // is taken from ui::RefusalText so it follows that function's wording.
        QTest::newRow("zero coefficient, zero overturning moment")
            << QStringList{"Text3"} << QStringLiteral("0")
            << ui::RefusalText(seismic::Refusal::ZeroOverturningMoment);
        QStringList allWeights;
        for (int storey = 1; storey <= 10; ++storey) allWeights << Weight(storey);
        // Zeroing weights 1 to 10 leaves no storey with a weight, so the weighted sum is zero.
        QTest::newRow("every weight zero") << allWeights << QStringLiteral("0")
                                           << ui::RefusalText(seismic::Refusal::ZeroWeightedSum);
    }

    void refusedPressChangesNoText() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        QFETCH(QString, message);

        ui::Form_EQ window(nullptr);
        // A first press fills every readout, so the comparison below can see whether the refused
        // press clears or rewrites any of them.
        Press(&window);
        for (const QString& box : boxes) Type(&window, box, text);
        // The snapshot is taken after typing and before the refused press, so only what that press
        // does is compared.
        const QStringList before = testing_ui::AllTexts(&window);
        Press(&window);
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(message), qPrintable(refusal->text()));
        delete refusal;  // its own labels are not the window's texts
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }

    // Up and Down go from storey to storey in the same column and stop at the ends.
    void upAndDownMoveBetweenStoreys() {
        // The window is shown and made active so that key clicks reach the focused box and
        // focusWidget follows the moves.
        ui::Form_EQ window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Sends the key to whatever has focus and returns the object name of the widget that has
        // focus afterwards.
        const auto press = [&](Qt::Key key) {
            QTest::keyClick(window.focusWidget(), key);
            return window.focusWidget()->objectName();
        };
        Find<QLineEdit>(&window, Height(2))->setFocus();
        QCOMPARE(press(Qt::Key_Down), Height(3));
        QCOMPARE(press(Qt::Key_Up), Height(2));
        QCOMPARE(press(Qt::Key_Up), Height(1));
        // Up from storey 1 stays on storey 1.
        QCOMPARE(press(Qt::Key_Up), Height(1));
        Find<QLineEdit>(&window, Weight(kStoreys))->setFocus();
        // Down from the top storey stays put, and Up from there reaches storey 34 in the same
        // weight column.
        QCOMPARE(press(Qt::Key_Down), Weight(kStoreys));
        QCOMPARE(press(Qt::Key_Up), Weight(kStoreys - 1));
    }

    // A column copied from a spreadsheet fills the boxes from the focused one down; two
    // columns side by side fill the weights and the heights.
    void pastedColumnFillsDownward_data() {
        // Each row gives the box pasted into, the clipboard text, and the expected weight/height
        // pairs of storeys 1 to 4, starting from the opening 100/3.
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("storeys1to4");
        QTest::newRow("weights, Windows line ends")
            << Weight(2) << "210\r\n220\r\n"
            << QStringList{"100/3", "210/3", "220/3", "100/3"};
        // Persian digits with a slash, as in ۴/۵, are kept exactly as pasted rather than
        // converted.
        QTest::newRow("heights, no line end after the last")
            << Height(1) << "3.5\n۴/۵\n4" << QStringList{"100/3.5", "100/۴/۵", "100/4", "100/3"};
        // Two tab-separated columns pasted at a weight box fill both the weight and the height of
        // each row: storey 3 gets 50/2.8 and storey 4 gets 60/3.2.
        QTest::newRow("weight and height side by side")
            << Weight(3) << "50\t2.8\n60\t3.2\n"
            << QStringList{"100/3", "100/3", "50/2.8", "60/3.2"};
        // A single line is not a block: it is inserted after the existing 100, giving 10075, and
        // its line end is dropped.
        QTest::newRow("one cell from a spreadsheet: a plain paste")
            << Weight(1) << "75\n"
            << QStringList{"10075/3", "100/3", "100/3", "100/3"};
        // Pasted at storey 34, two lines fill storeys 34 and 35 exactly, and storeys 1 to 4 stay
        // unchanged.
        QTest::newRow("the last box takes the last line")
            << Weight(kStoreys - 1) << "1\n2\n"
            << QStringList{"100/3", "100/3", "100/3", "100/3"};
    }

    void pastedColumnFillsDownward() {
        QFETCH(QString, at);
        QFETCH(QString, text);
        QFETCH(QStringList, storeys1to4);
        ui::Form_EQ window(nullptr);
        Paste(&window, at, text);
        // A paste that fits raises no refusal.
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QCOMPARE(Storeys(&window).mid(0, 4), storeys1to4);
        // For the last-box row, storeys 34 and 35 are also checked; their heights stay 0 because
        // only weights were pasted.
        if (at == Weight(kStoreys - 1)) {
            QCOMPARE(Storeys(&window).mid(kStoreys - 2), (QStringList{"1/0", "2/0"}));
        }
    }

    // Each row is a paste that must be refused whole, with a piece the refusal message must
    // contain.
    void pasteThatDoesNotFitChangesNothing_data() {
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // Three lines from storey 34 would need one box past storey 35, so the block does not fit,
        // and the message gives the line count.
        QTest::newRow("more lines than boxes below") << Weight(34) << "1\n2\n3\n"
                                                     << QStringLiteral("3 سطر");
        QTest::newRow("a cell that is not a number") << Height(1) << "3\n3 m\n3\n"
                                                     << QStringLiteral("«سطر 2 متن کپي شده»");
        QTest::newRow("an empty cell") << Weight(1) << "100\n\n100" << QStringLiteral("«سطر 2");
        QTest::newRow("a grouped number") << Weight(1) << "1,200\n100" << QStringLiteral("«سطر 1");
        QTest::newRow("two columns from the height column") << Height(1) << "100\t3\n"
                                                            << QStringLiteral("2 ستون");
        QTest::newRow("rows of different widths") << Weight(1) << "100\t3\n100\n"
                                                  << QStringLiteral("تعداد ستون");
        // 36 storey lines exceed the 35 rows, and the message gives 36.
        QTest::newRow("a storey table of 36 storeys")
            << Weight(1) << StoreyTable(36) << QStringLiteral("36 طبقه");
        // 1OO is written with capital letters O, so Story1's weight is not a number; the message
        // gives both the line number and the storey name.
        QTest::newRow("a storey whose weight is not a number")
            << Height(3) << "Story2\t200\t3\nStory1\t1OO\t3\nBase\t0\t0\n"
            << QStringLiteral("«سطر 2 متن کپي شده، Story1»");
        QTest::newRow("line numbers count the column titles")
            << Height(3) << "Story\tWeight\tHeight\nStory2\t200\t3\nStory1\t1OO\t3\n"
            << QStringLiteral("«سطر 3 متن کپي شده، Story1»");
        QTest::newRow("a storey table line without a name")
            << Weight(1) << "Story2\t200\t3\n100\t3\n"
            << QStringLiteral("سطر 2");
        // A named line may carry one or two numbers, as the accepted tables show, so three numbers
        // after the name are refused.
        QTest::newRow("three numbers after a storey name") << Weight(1) << "Story1\t200\t3\t9\n"
                                                           << QStringLiteral("3 ستون");
        // The message gives 32767, the default maximum length of a QLineEdit.
        QTest::newRow("a number longer than a box holds, in a column")
            << Weight(1) << "100\n" + testing_ui::TooLongNumber() + "\n"
            << QStringLiteral("32767");
        // On its own the too-long number is a single value, yet it is refused with the same
        // message.
        QTest::newRow("a number longer than a box holds, alone")
            << Weight(1) << testing_ui::TooLongNumber() << QStringLiteral("32767");
    }

    void pasteThatDoesNotFitChangesNothing() {
        QFETCH(QString, at);
        QFETCH(QString, text);
        QFETCH(QString, message);
        ui::Form_EQ window(nullptr);
        // The snapshot is taken before the paste, because a refused paste must leave every text as
        // the window opened.
        const QStringList before = testing_ui::AllTexts(&window);
        Paste(&window, at, text);
        // A box tells of a text too long for it once it has put its own back.
        QTRY_VERIFY(window.findChild<QMessageBox*>("refusalMessage") != nullptr);
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY2(refusal->text().contains(message), qPrintable(refusal->text()));
        delete refusal;
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }

    // A table whose lines begin with storey names is listed from the top storey down:
    // its last storey line is storey 1, whichever box has the focus, the storeys above
    // the table are emptied, and a line named "Base" is no storey. A column of bare
    // numbers fills from the focused box down. The note under the grid says which.
    void storeyTablePastesFromTheBottomUp_data() {
        // Each row gives the focused box, the pasted text, storeys 1 to 4 and 35 as expected
        // afterwards, and a piece of the note.
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("storeys1to4");
        QTest::addColumn<QString>("storey35");
        QTest::addColumn<QString>("note");
        // Note expected when a named table is placed from storey 1 up, whichever box has the
        // focus.
        const QString fromTable = QStringLiteral("آخرين سطر جدول طبقه 1 است");
        // Pasted at storey 9's height, StoreyTable(3) still fills storeys 1 to 3 from the bottom,
        // with Story1 becoming 10/3.1; storey 4 and above are emptied to 0/0, and Base is skipped.
        QTest::newRow("ETABS table, Story names and a Base line, focus in a height box")
            << Height(9) << StoreyTable(3) << QStringList{"10/3.1", "20/3.2", "30/3.3", "0/0"}
            << "0/0" << QStringLiteral("3 طبقه از جدول ETABS");
        // The heading line is recognised and not read as a storey.
        QTest::newRow("ETABS table copied with its column titles")
            << Weight(5) << "Story\tWeight (tonf)\tHeight (m)\n" + StoreyTable(3)
            << QStringList{"10/3.1", "20/3.2", "30/3.3", "0/0"} << "0/0"
            << QStringLiteral("3 طبقه از جدول ETABS");
        // With a TABLE: title line and headings before the 35 storey lines, storey 35 gets
        // Story35's 350/3.35.
        QTest::newRow("35 storeys as ETABS copies them, its title line and column titles")
            << Weight(1)
            << "TABLE:  Story Forces\nStory\tWeight (tonf)\tHeight (m)\n" + StoreyTable(35)
            << QStringList{"10/3.1", "20/3.2", "30/3.3", "40/3.4"} << "350/3.35"
            << QStringLiteral("35 طبقه از جدول ETABS");
        // Focus on the last box makes no difference for a named table: all 35 storeys still fill.
        QTest::newRow("35 storeys, focus on the last box")
            << Weight(35) << StoreyTable(35) << QStringList{"10/3.1", "20/3.2", "30/3.3", "40/3.4"}
            << "350/3.35" << fromTable;
        // Names match whatever their case, and a line may end in CRLF; with one number per line
        // pasted from a height box, only heights are set and the weights keep 100.
        QTest::newRow("mixed case, heights only: the focused column")
            << Height(7) << "STORY3\t3.3\nSTORY2\t3.2\nSTORY1\t3.1\r\n"
            << QStringList{"100/3.1", "100/3.2", "100/3.3", "0/0"} << "0/0" << fromTable;
        // Persian storey names and a Persian base line are recognised, and Persian digits are kept
        // as pasted.
        QTest::newRow("Persian names and digits, Persian base")
            << Weight(1) << QStringLiteral("طبقه ۲\t۱۲۰\t۳/۲\nطبقه ۱\t۱۱۰\t۳/۵\nپايه\t۰\t۰\n")
            << QStringList{QStringLiteral("۱۱۰/۳/۵"), QStringLiteral("۱۲۰/۳/۲"), "0/0", "0/0"}
            << "0/0" << QStringLiteral("2 طبقه از جدول ETABS");
        // A bare column fills from the focused box down, and the note names the storeys it filled,
        // here 2 to 3.
        QTest::newRow("plain column from a focused box")
            << Weight(2) << "210\n220\n"
            << QStringList{"100/3", "210/3", "220/3", "100/3"} << "0/0"
            << QStringLiteral("2 طبقه (طبقه 2 تا 3) از خانه انتخاب شده به پايين");
    }

    void storeyTablePastesFromTheBottomUp() {
        QFETCH(QString, at);
        QFETCH(QString, text);
        QFETCH(QStringList, storeys1to4);
        QFETCH(QString, storey35);
        QFETCH(QString, note);
        ui::Form_EQ window(nullptr);
        // A new window shows no paste note.
        QCOMPARE(PastedNote(&window), QString());
        Paste(&window, at, text);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QCOMPARE(Storeys(&window).mid(0, 4), storeys1to4);
        // back() is storey 35, to check that the top row was filled or emptied as the table
        // requires.
        QCOMPARE(Storeys(&window).back(), storey35);
        QVERIFY2(PastedNote(&window).contains(note), qPrintable(PastedNote(&window)));
        // What the note says is over once a storey box is typed in.
        QTest::keyClicks(Find<QLineEdit>(&window, Weight(1)), "5");
        // Typing a single key into storey 1's weight is enough to clear the note.
        QCOMPARE(PastedNote(&window), QString());
    }

    // Paste in a box's right-click menu does what Ctrl+V does: a block fills the grid,
    // a refused block changes nothing, a single value goes into the box.
    void menuPasteIsTheKeysPaste_data() {
        // Each text is pasted once by keys and once by menu into two separate windows.
        QTest::addColumn<QString>("text");
        QTest::newRow("a column") << "10011\n12\n13";
        QTest::newRow("an ETABS storey table") << StoreyTable(12);
        QTest::newRow("a single value") << "75";
        QTest::newRow("a refused block") << "12\nabc\n";
    }

    void menuPasteIsTheKeysPaste() {
        QFETCH(QString, text);
        ui::Form_EQ byKeys(nullptr);
        Paste(&byKeys, Weight(3), text);
        ui::Form_EQ byMenu(nullptr);
        PasteFromMenu(&byMenu, Weight(3), text);
        // Both windows receive the same text at storey 3, so any difference between the two paste
        // routes shows up in their texts or in a refusal.
        QCOMPARE(testing_ui::AllTexts(&byMenu), testing_ui::AllTexts(&byKeys));
        QCOMPARE(byMenu.findChild<QMessageBox*>("refusalMessage") != nullptr,
                 byKeys.findChild<QMessageBox*>("refusalMessage") != nullptr);
        // A column never lands in one box.
        for (const QString& storey : Storeys(&byMenu))
            QVERIFY2(!storey.contains(u'\n'), qPrintable(storey));
    }

    // The notes beside the grid cover no control and are read whole at every zoom:
    // storey 1 is named as the lowest storey above the grid, and the paste note sits
    // under its last row.
    void notesCoverNoControlAndFitAtEveryZoom() {
        // Both notes must lie inside the window, overlap no line edit, label or button, and fit
        // their text at every zoom share.
        ui::Form_EQ window(nullptr);
        QCOMPARE(TextOf(&window, "LabelStoreyOne"),
                 QStringLiteral("طبقه 1 (W1 و H1) پايين ترين طبقه ساختمان است"));
        // The longest note: a table that leaves storeys above it emptied.
        Paste(&window, Weight(1), StoreyTable(12));
        // A 12-storey table pasted at storey 1 empties storeys 13 to 35, which produces the
        // longest paste note.
        QVERIFY(PastedNote(&window).contains(QStringLiteral("طبقات بالاتر صفر شد")));
        for (const char* name : {"LabelStoreyOne", "LabelPasted"}) {
            auto* note = Find<QLabel>(&window, name);
            const QRect place = ui::DesignRectOf(note);
            // The note's design rectangle must lie wholly inside the window's design size.
            QVERIFY(QRect(QPoint(0, 0), ui::DesignSize(&window)).contains(place));
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                // Only line edits, labels and buttons count as controls; container widgets may
                // overlap the note.
                const bool isControl = qobject_cast<const QLineEdit*>(control) ||
                                       qobject_cast<const QLabel*>(control) ||
                                       qobject_cast<const QPushButton*>(control);
                if (!isControl || control == note) continue;
                QVERIFY2(
                    !ui::DesignRectOf(control).intersects(place),
                    qPrintable(QStringLiteral("%1 covers %2").arg(name, control->objectName())));
            }
            // Shares of the default zoom run from half to double, and the note must show whole
            // after each one.
            for (const double share : {0.5, 0.7, 1.0, 1.3, 2.0}) {
                // As a zoom key zooms it: the window grows back where its texts need it.
                ui::ApplyZoom(&window, ui::kDefaultZoom * share);
                // Growing follows each zoom, so the fit check sees the window as a zoom key leaves
                // it.
                ui::GrowForTexts(&window);
                QVERIFY2(ui::TextFits(note),
                         qPrintable(QStringLiteral("%1 at %2").arg(name).arg(share)));
            }
        }
    }
};

// Generates main(), which creates the application and runs every slot of FormEqTest.
QTEST_MAIN(FormEqTest)
#include "form_eq_test.moc"
