/*
 * Tests the Form_Kontrol window, which checks pasted ETABS result tables against seismic code
 * rules. Tables are set into plain-text boxes, Command1 runs the checks, and results appear in
 * table widgets and summary labels. A refused input shows a child QMessageBox named
 * refusalMessage, and the tests confirm that the window's texts and grids are left as they were.
 * Further slots cover page switching, copying results to the clipboard, printing to PDF through an
 * injected PrintChannel, and report pages built straight from the seismic readers and checks.
 */
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "code_rules.h"
#include "code_tables.h"
#include "direction_marks.h"
#include "form_kontrol.h"
#include "lateral_systems.h"
#include "print_actions.h"
#include "text_fit.h"
#include "utf8_text.h"
#include "window_test_support.h"

namespace lateral = testing_cases::lateral;

using testing_ui::Find;

namespace {

// Tables as ETABS's table viewer copies them, in the current column set (with a title
// line and a line of units) and in the older one (the direction inside "Item").
const QString kCurrentDrifts = QStringLiteral(
    "TABLE:  Story Drifts\n"
    "Story\tOutput Case\tCase Type\tStep Type\tDirection\tDrift\tLabel\tX\tY\tZ\n"
    "\t\t\t\t\t\t\tm\tm\tm\n"
    "Story3\tEQX-Drift\tLinStatic\t\tX\t0.0031\t12\t0\t0\t9\n"
    "Story3\tEQY-Drift\tLinStatic\t\tY\t0.0048\t12\t0\t0\t9\n"
    "Story2\tEQX-Drift\tLinStatic\t\tX\t0.0042\t7\t0\t0\t6\n"
    "Story2\tEQY-Drift\tLinStatic\t\tY\t0.0039\t7\t0\t0\t6\n"
    "Story1\tEQX-Drift\tLinStatic\t\tX\t0.0029\t3\t0\t0\t3\n"
    "Story1\tEQY-Drift\tLinStatic\t\tY\t0.0027\t3\t0\t0\t3\n");
// Older Max/Avg layout with no title or units line; the direction is the last word of Item, and
// Story2's 1.256 is the row the check marks torsionally irregular.
const QString kOlderTorsion = QStringLiteral(
    "Story\tLoad Case/Combo\tItem\tMax Drift\tAvg Drift\tRatio\n"
    "Story3\tEQX+Ecc\tDiaph D1 X\t3.10\t2.80\t1.107\n"
    "Story2\tEQX+Ecc\tDiaph D1 X\t4.90\t3.90\t1.256\n"
    "Story1\tEQY-Ecc\tDiaph D1 Y\t2.20\t2.10\t1.048\n");

// Base Reactions as ETABS 2015 copies them: the spectrum's steps after its name.
const QString kOlderReactions = QStringLiteral(
    "TABLE:  Base Reactions\n"
    "Load Case/Combo\tFX\tFY\tFZ\tMX\tMY\tMZ\n"
    "EX\t-1523.4\t0\t0\t0\t-19000\t1500\n"
    "EY\t0\t-1523.4\t0\t19000\t0\t-1200\n"
    "SPECX Max\t1187.25\t40.1\t0\t95\t7000\t1300\n"
    "SPECX Min\t-1187.25\t-40.1\t0\t-95\t-7000\t-1300\n"
    "SPECY Max\t38.2\t1601.9\t0\t95\t7000\t1300\n"
    "ZERO Max\t0\t0\t0\t0\t0\t0\n");
// The cumulative SumUX and SumUY both reach 0.9 at mode 3.
const QString kModal = QStringLiteral(
    "Case\tMode\tPeriod\tUX\tUY\tSumUX\tSumUY\n"
    "Modal\t1\t0.9\t0.7\t0.01\t0.7\t0.01\n"
    "Modal\t2\t0.5\t0.01\t0.8\t0.71\t0.81\n"
    "Modal\t3\t0.3\t0.19\t0.09\t0.9\t0.9\n");
// Story Stiffness as ETABS 22 copies it: Story2 of EX is 0.6 of Story3, soft.
const QString kStiffness = QStringLiteral(
    "TABLE:  Story Stiffness\n"
    "Story\tOutput Case\tCase Type\tStep Type\tShear X\tDrift X\tStiff X\tShear Y\tDrift Y\tStiff "
    "Y\tIrregular\n"
    "Story3\tEX\tLinStatic\t\t400\t1\t250000\t0\t0\t0\tNo\n"
    "Story2\tEX\tLinStatic\t\t700\t1\t150000\t0\t0\t0\tYes\n"
    "Story1\tEX\tLinStatic\t\t900\t1\t175000\t0\t0\t0\tNo\n");

// Picks a case by writing its name as the combo's edit text, not by index.
void Choose(const QWidget* window, const QString& list, const QString& name) {
    Find<QComboBox>(window, list)->setEditText(name);
}

// Sets the text directly, bypassing the clipboard path that pasteBeyondTheLargestTableIsRefused
// exercises.
void Paste(const QWidget* window, const QString& box, const QString& table) {
    Find<QPlainTextEdit>(window, box)->setPlainText(table);
}
void Press(const QWidget* window) {
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
}
// Direction marks are stripped so that a cell compares equal to the bare expected text.
QString Cell(const QWidget* window, const QString& table, int row, int column) {
    return desktop::WithoutDirectionMarks(
        Find<QTableWidget>(window, table)->item(row, column)->text());
}

// The first lateral system of the list whose Cd is `Cd`.
int SystemWithCd(float Cd) {
    // Scans LateralSystem in order and returns the first exact float match, or -1 when none
    // matches; the caller checks for -1.
    for (int row = 0; row < seismic::LateralSystem.size(); ++row) {
        if (seismic::LateralSystem.lookup(row).Cd == Cd) return row;
    }
    return -1;
}

// A current Story Drifts table of `storeys` storeys, each with the drift `drift` in X.
QString DriftTable(int storeys, const QString& drift) {
    // Carries only the Story, Output Case, Direction and Drift headings, so the reader has to find
    // its columns by heading rather than by position.
    QString table = QStringLiteral("Story\tOutput Case\tDirection\tDrift\n");
    // Storeys are listed from the top down, so grid row 0 is the top storey.
    for (int storey = storeys; storey >= 1; --storey) {
        table += QStringLiteral("Story%1\tEX\tX\t%2\n").arg(storey).arg(drift);
    }
    return table;
}

}  // namespace

class FormKontrolTest : public QObject {
    Q_OBJECT

  private slots:
    // Applies the shared test setup once, before any slot runs.
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    // Both tables pasted as ETABS copies them: every row is checked against its rule,
    // with the lateral system's Cd and the storey count from the table.
    void checksBothPastedTables() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextDrifts", kCurrentDrifts);
        Paste(&window, "TextTorsion", kOlderTorsion);
        Find<QListWidget>(&window, "List6")
            ->setCurrentRow(lateral::kSpecialSteelMomentFrame);  // Cd 5.5
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);

        const auto* drifts = Find<QTableWidget>(&window, "GridDrifts");
        // There is one grid row per pasted data row; the title and units lines are not rows.
        QCOMPARE(drifts->rowCount(), 6);
        // Story3 in Y: 5.5 × 0.0048 = 0.0264 over the 0.025 of a building of 3 storeys.
        QCOMPARE(Cell(&window, "GridDrifts", 1, 0), QStringLiteral("Story3"));
        // The Y row of Story3 is grid row 1, so rows keep the pasted order rather than being
        // grouped by direction.
        QCOMPARE(Cell(&window, "GridDrifts", 1, 4), QStringLiteral("0.0264"));
        QCOMPARE(Cell(&window, "GridDrifts", 1, 5), QStringLiteral("0.025"));
        QCOMPARE(Cell(&window, "GridDrifts", 1, 7), QStringLiteral("غير مجاز"));
        QCOMPARE(Cell(&window, "GridDrifts", 0, 7), QStringLiteral("مجاز"));
        // The summary repeats the largest design drift, since 5.5 × 0.0042 = 0.0231 is below
        // 0.0264.
        QVERIFY(testing_ui::TextOf(&window, "LabelDriftSummary").contains("0.0264"));

        const auto* torsion = Find<QTableWidget>(&window, "GridTorsion");
        QCOMPARE(torsion->rowCount(), 3);
        // Direction X is taken from Item's Diaph D1 X in the older layout.
        QCOMPARE(Cell(&window, "GridTorsion", 1, 2), QStringLiteral("X"));
        QCOMPARE(Cell(&window, "GridTorsion", 1, 6), QStringLiteral("نامنظم پيچشي"));
        QCOMPARE(Cell(&window, "GridTorsion", 2, 2), QStringLiteral("Y"));
        // Story3's 1.107 is marked regular, while Story2's 1.256 above is marked irregular.
        QCOMPARE(Cell(&window, "GridTorsion", 0, 6), QStringLiteral("منظم"));
    }

    // A table without a needed column, or with a cell that is not a number, is refused
    // with its line and column named, and nothing on the window changes.
    void refusedTableChangesNothing_data() {
        // Each row names the box, the broken table, and a piece the refusal must contain.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("named");
        QString noDrift = kCurrentDrifts;
        // With the Drift heading renamed, no column holds the drifts, and the refusal names Drift.
        noDrift.replace("\tDrift\t", "\tDisplacement\t");
        QTest::newRow("no Drift column") << "TextDrifts" << noDrift << "Drift";
        QString badCell = kOlderTorsion;
        // A comma decimal makes Story2's max drift unreadable; the 3 in the message is its line,
        // counting the heading line.
        badCell.replace("4.90", "4,90");
        QTest::newRow("a cell that is not a number") << "TextTorsion" << badCell << "3";
        QString huge = kOlderTorsion;
        // 3e38 reads as a number but lies out of range, and the message carries 1000000.
        huge.replace("4.90", "3e38");
        QTest::newRow("a drift out of its range") << "TextTorsion" << huge << "1000000";
        QString twice = kCurrentDrifts;
        // The renamed Label heading also reads as a drift column, so the table has two, and the
        // refusal quotes that heading.
        twice.replace("\tLabel\t", "\tdrift (m/m)\t");
        QTest::newRow("a column named twice") << "TextDrifts" << twice << "drift (m/m)";
    }

    void refusedTableChangesNothing() {
        QFETCH(QString, box);
        QFETCH(QString, table);
        QFETCH(QString, named);
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextDrifts", kCurrentDrifts);
        Paste(&window, "TextTorsion", kOlderTorsion);
        Find<QListWidget>(&window, "List6")->setCurrentRow(lateral::kSpecialSteelMomentFrame);
        // An accepted first press fills both grids, so the snapshot shows whether the refused
        // press touches them.
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        const QStringList before = testing_ui::AllTexts(&window);
        // The drift grid's row count must also survive the refusal.
        const int driftRows = Find<QTableWidget>(&window, "GridDrifts")->rowCount();
        Paste(&window, box, table);
        Press(&window);
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(named), qPrintable(refusal->text()));
        delete refusal;
        QCOMPARE(testing_ui::AllTexts(&window), before);
        QCOMPARE(Find<QTableWidget>(&window, "GridDrifts")->rowCount(), driftRows);
    }

    // A drift or a ratio exactly at its limit is within it, as the rules' "more than"
    // says; one unit of the last pasted digit above is beyond it, and shows so.
    void limitsAreDecidedOnThePastedDigits_data() {
        // Each row gives Cd, the storey count, one drift, and the design drift, ratio and verdict
        // expected in row 0.
        QTest::addColumn<float>("Cd");
        QTest::addColumn<int>("storeys");
        QTest::addColumn<QString>("drift");
        QTest::addColumn<QString>("designDrift");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("verdict");
        const QString within = QStringLiteral("مجاز");
        const QString beyond = QStringLiteral("غير مجاز");
        // 0.004 × 5 = 0.02 equals the 6-storey limit exactly and is within it.
        QTest::newRow("0.004 × 5, 6 storeys") << 5.0f << 6 << "0.004"
                                              << "0.02"
                                              << "1" << within;
        // One more unit in the last digit gives 0.0200005 and a ratio of 1.000025, shown as
        // 1.00002, which is beyond the limit.
        QTest::newRow("0.0040001 × 5") << 5.0f << 6 << "0.0040001"
                                       << "0.0200005"
                                       << "1.00002" << beyond;
        // 0.0039999 × 5 = 0.0199995 shows rounded as 0.02 with a ratio of 1, while the verdict is
        // decided on the unrounded value.
        QTest::newRow("0.0039999 × 5") << 5.0f << 6 << "0.0039999"
                                       << "0.02"
                                       << "1" << within;
        // With 5 storeys the limit becomes 0.025.
        QTest::newRow("0.005 × 5, 5 storeys") << 5.0f << 5 << "0.005"
                                              << "0.025"
                                              << "1" << within;
        QTest::newRow("0.0050001 × 5") << 5.0f << 5 << "0.0050001"
                                       << "0.0250005"
                                       << "1.00002" << beyond;
        QTest::newRow("0.0045454 × 5.5") << 5.5f << 5 << "0.0045454"
                                         << "0.025"
                                         << "1" << within;
        // 0.0045455 × 5.5 = 0.02500025 is just beyond; the row above, 0.0045454 × 5.5 = 0.0249997,
        // shows as 0.025.
        QTest::newRow("0.0045455 × 5.5") << 5.5f << 5 << "0.0045455"
                                         << "0.0250002"
                                         << "1.00001" << beyond;
    }

    void limitsAreDecidedOnThePastedDigits() {
        QFETCH(float, Cd);
        QFETCH(int, storeys);
        QFETCH(QString, drift);
        ui::Form_Kontrol window(nullptr);
        // Picks whichever system has that Cd, so the test follows the list rather than a fixed
        // row.
        const int system = SystemWithCd(Cd);
        QVERIFY(system >= 0);
        Find<QListWidget>(&window, "List6")->setCurrentRow(system);
        Paste(&window, "TextDrifts", DriftTable(storeys, drift));
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QTEST(Cell(&window, "GridDrifts", 0, 4), "designDrift");
        QTEST(Cell(&window, "GridDrifts", 0, 6), "ratio");
        QTEST(Cell(&window, "GridDrifts", 0, 7), "verdict");
    }

    void torsionLimitsAreDecidedOnThePastedDigits_data() {
        QTest::addColumn<QString>("row");  // max, average and ETABS's ratio, tab-separated
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("verdict");
        const QString regular = QStringLiteral("منظم");
        const QString irregular = QStringLiteral("نامنظم پيچشي");
        const QString extreme = QStringLiteral("نامنظمي شديد پيچشي");
        // A ratio of exactly 1.2 is still regular, and 1.2000001 is irregular.
        QTest::newRow("1.2 / 1.0") << "1.2\t1.0\t"
                                   << "1.2" << regular;
        QTest::newRow("1.2000001 / 1") << "1.2000001\t1\t"
                                       << "1.2000001" << irregular;
        QTest::newRow("1.1999999 / 1") << "1.1999999\t1\t"
                                       << "1.2" << regular;
        QTest::newRow("0.006 / 0.005") << "0.006\t0.005\t"
                                       << "1.2" << regular;
        QTest::newRow("0.0060001 / 0.005") << "0.0060001\t0.005\t"
                                           << "1.20002" << irregular;
        QTest::newRow("12 / 10") << "12\t10\t"
                                 << "1.2" << regular;
        // Exactly 1.4 is irregular but not extreme; just above 1.4 is extreme.
        QTest::newRow("0.014 / 0.01") << "0.014\t0.01\t"
                                      << "1.4" << irregular;
        QTest::newRow("0.014001 / 0.01") << "0.014001\t0.01\t"
                                         << "1.4001" << extreme;
        // 0.014 / 0.010001 = 1.39986 shows as 1.4 yet stays only irregular.
        QTest::newRow("0.014 / 0.010001") << "0.014\t0.010001\t"
                                          << "1.4" << irregular;
        // ETABS's own ratio decides; where rounding cannot explain its difference from
        // max / avg, the window shows both.
        QTest::newRow("ETABS's ratio within rounding") << "0.001618\t0.000755\t2.145"
                                                       << "2.145" << extreme;
        // 0.0012001 / 0.001 = 1.2001 alone would be irregular, but ETABS's 1.2 decides and keeps
        // the row regular.
        QTest::newRow("ETABS's ratio at the limit") << "0.0012001\t0.001\t1.2"
                                                    << "1.2" << regular;
        // 1.1 / 1.0 = 1.1 is too far from ETABS's 1.3 to be rounding, so the cell shows 1.3 with
        // 1.1 in brackets, and the verdict follows 1.3.
        QTest::newRow("ETABS's ratio beyond rounding") << "1.1\t1.0\t1.3"
                                                       << "1.3 (1.1)" << irregular;
    }

    void torsionLimitsAreDecidedOnThePastedDigits() {
        QFETCH(QString, row);
        ui::Form_Kontrol window(nullptr);
        // Rows ending in a tab leave ETABS's Ratio cell empty, so the ratio comes from max over
        // average alone.
        Paste(&window, "TextTorsion",
              "Story\tOutput Case\tDirection\tMax Drift\tAvg Drift\tRatio\nStory1\tEX\tX\t" + row +
                  "\n");
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QTEST(Cell(&window, "GridTorsion", 0, 5), "ratio");
        QTEST(Cell(&window, "GridTorsion", 0, 6), "verdict");
    }

    // A storey name carrying a direction override is shown as typed, without it, and
    // cannot reorder the summary around it.
    void tableNamesKeepTheirOwnDirection() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextTorsion",
              QStringLiteral("Story\tOutput Case\tDirection\tMax Drift\tAvg Drift\n"
                             "Sto\u202Ery1\tEX\tX\t1.5\t1\n"));
        Press(&window);
        const QString shown = Find<QTableWidget>(&window, "GridTorsion")->item(0, 0)->text();
        QVERIFY(!shown.contains(QChar(0x202E)));
        QCOMPARE(desktop::WithoutDirectionMarks(shown), QStringLiteral("Story1"));
        const QString summary = testing_ui::TextOf(&window, "LabelTorsionSummary");
        // The summary must not carry the override either, so it cannot reverse the text around the
        // name.
        QVERIFY(!summary.contains(QChar(0x202E)));
        QVERIFY(desktop::WithoutDirectionMarks(summary).contains("Story1"));
    }

    // A paste longer than the largest table a check takes is refused before the box
    // holds any of it.
    void pasteBeyondTheLargestTableIsRefused() {
        ui::Form_Kontrol window(nullptr);
        auto* box = Find<QPlainTextEdit>(&window, "TextDrifts");
        QString huge = DriftTable(1, "0.001");
        // kMaxTableRows + 3 repeated rows plus DriftTable(1)'s own row go four rows past the
        // limit.
        huge += QString("Story1\tEX\tX\t0.001\n").repeated(seismic::kMaxTableRows + 3);
        QApplication::clipboard()->setText(huge);
        // paste() goes through the box's own paste path, where the size check runs before anything
        // is inserted.
        box->paste();
        auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        delete refusal;
        // Nothing of the refused paste is kept.
        QCOMPARE(box->toPlainText(), QString());
        // A small table pasted afterwards goes in normally, so a refusal does not block later
        // pastes.
        QApplication::clipboard()->setText(DriftTable(3, "0.001"));
        box->paste();
        QCOMPARE(box->toPlainText(), DriftTable(3, "0.001"));
    }

    // No lateral system means no Cd: the drift check is refused and says so.
    void driftNeedsALateralSystem() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextDrifts", kCurrentDrifts);
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") != nullptr);
        // The refused drift check leaves the grid without rows.
        QCOMPARE(Find<QTableWidget>(&window, "GridDrifts")->rowCount(), 0);
    }

    // The Base Reactions table offers its cases; each direction's spectrum case is raised
    // to the typed share of its static one, never lowered, with ETABS's scale factors.
    void scalesTheSpectralBaseShear() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextReactions", kOlderReactions);
        const auto* offered = Find<QComboBox>(&window, "ComboStaticX");
        QCOMPARE(offered->count(), 5);  // EX, EY, SPECX, SPECY, ZERO: a step is no case
        QCOMPARE(offered->itemText(2), QStringLiteral("SPECX"));
        Choose(&window, "ComboStaticX", "EX");
        Choose(&window, "ComboSpectralX", "SPECX");
        Choose(&window, "ComboStaticY", "EY");
        Choose(&window, "ComboSpectralY", "SPECY");
        Find<QLineEdit>(&window, "TextA")->setText("0.35");
        Find<QLineEdit>(&window, "TextI")->setText("1");
        Find<QLineEdit>(&window, "TextRu")->setText("7.5");
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        // 1523.4 / 1187.25 = 1.28313...: the factor is rounded up.
        QCOMPARE(Cell(&window, "GridScaling", 0, 5), QStringLiteral("1.283"));
        // Column 5 shows the factor to three decimals and column 6 to four, rounded up, so 1.28313
        // becomes 1.2832.
        QCOMPARE(Cell(&window, "GridScaling", 0, 6), QStringLiteral("1.2832"));
        QCOMPARE(Cell(&window, "GridScaling", 0, 7), QStringLiteral("افزايش"));
        // SPECY's 1601.9 already exceeds EY's 1523.4, so its factor stays 1 instead of going below
        // it.
        QCOMPARE(Cell(&window, "GridScaling", 1, 6), QStringLiteral("1"));
        QCOMPARE(Cell(&window, "GridScaling", 1, 7), QStringLiteral("بدون افزايش"));
        const QString summary =
            desktop::WithoutDirectionMarks(testing_ui::TextOf(&window, "LabelScalingSummary"));
        // Each piece must appear in the summary once direction marks are stripped.
        for (const char* expected : {"100 درصد", "مهندس وارد کرده", "12.5876", "0.5875"}) {
            QVERIFY2(summary.contains(QString::fromUtf8(expected)), expected);
        }
        // A typed share of 85 %: 0.85 × 1.28313 = 1.0906...
        Find<QLineEdit>(&window, "TextShare")->setText("85");
        Press(&window);
        // 1.09066 rounded up to four decimals is 1.0907.
        QCOMPARE(Cell(&window, "GridScaling", 0, 6), QStringLiteral("1.0907"));
    }

    // Each new table refused as the first two are: the case, line or column named.
    void furtherTablesAreRefusedByName_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("spectral");
        QTest::addColumn<QString>("named");
        // SPEC-X is not a case in the table, and the refusal says so.
        QTest::newRow("no such spectrum case")
            << "TextReactions" << kOlderReactions << "SPEC-X"
            << QStringLiteral("حالت بار طيفي انتخاب شده در جدول Base Reactions نيست");
        // ZERO's spectral shear is 0, so no factor can be formed.
        QTest::newRow("a spectral shear of 0")
            << "TextReactions" << kOlderReactions << "ZERO" << QStringLiteral("صفر است");
        QString massOver = kModal;
        // Only mode 3's line ends in 0.9 and 0.9, so its SumUX becomes 1.2 while SumUY stays 0.9.
        massOver.replace("\t0.9\t0.9\n", "\t1.2\t0.9\n");
        QTest::newRow("a mass sum above 1") << "TextModal" << massOver << ""
                                            << "SumUX";
        QString noStiffness = kStiffness;
        // Without a Stiff X heading the stiffness check is refused, and the refusal names the
        // column.
        noStiffness.replace("\tStiff X\t", "\tK X\t");
        QTest::newRow("no stiffness column") << "TextStiffness" << noStiffness << ""
                                             << "Stiff X";
    }

    void furtherTablesAreRefusedByName() {
        QFETCH(QString, box);
        QFETCH(QString, table);
        QFETCH(QString, spectral);
        QFETCH(QString, named);
        ui::Form_Kontrol window(nullptr);
        // The spectral combo is set even for the modal and stiffness rows, where the row's value
        // is an empty name.
        Paste(&window, box, table);
        Choose(&window, "ComboStaticX", "EX");
        Choose(&window, "ComboSpectralX", spectral);
        Press(&window);
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(named), qPrintable(refusal->text()));
        delete refusal;
    }

    // The modal mass is summed without a verdict; a soft storey is found and governs.
    void modalMassAndSoftStorey() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextModal", kModal);
        Paste(&window, "TextStiffness", kStiffness);
        Press(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QCOMPARE(Find<QTableWidget>(&window, "GridModal")->rowCount(), 3);
        // Mode 3 brings both sums to 0.9, and the cell names both X and Y.
        QCOMPARE(Cell(&window, "GridModal", 2, 5), QStringLiteral("X و Y"));
        QVERIFY(testing_ui::TextOf(&window, "LabelModalSummary").contains("بدون حکم"));
        QCOMPARE(Cell(&window, "GridStiffness", 1, 4), QStringLiteral("0.6"));
        QCOMPARE(Cell(&window, "GridStiffness", 1, 6), QStringLiteral("طبقه نرم"));
        // Story1's 175000 is above Story2's 150000, so it is marked regular.
        QCOMPARE(Cell(&window, "GridStiffness", 2, 6), QStringLiteral("منظم"));
        QVERIFY(desktop::WithoutDirectionMarks(testing_ui::TextOf(&window, "LabelSoftSummary"))
                    .contains("Story2"));
    }

    // Each page shows its own controls, the title and the commands on all three, and every
    // text of a page fits its box at the size asked.
    void pagesShowTheirOwnControlsWhole() {
        ui::Form_Kontrol window(nullptr);
        window.show();
        const QStringList grids{"GridDrifts", "GridScaling", "GridStiffness"};
        // Pages are visited from last to first, so each click has to switch away from the page
        // shown before.
        for (int page = 2; page >= 0; --page) {
            QTest::mouseClick(Find<QPushButton>(&window, ui::ArrayName("CommandPage", page)),
                              Qt::LeftButton);
            for (int k = 0; k < grids.size(); ++k) {
                // Grid k belongs to page k, and only the current page's grid is visible.
                QCOMPARE(Find<QTableWidget>(&window, grids[k])->isVisible(), k == page);
            }
            QVERIFY(Find<QPushButton>(&window, "Command1")->isVisible());
            QVERIFY(Find<QLabel>(&window, "LabelTitle")->isVisible());
            for (const QWidget* control : window.findChildren<QWidget*>()) {
                // Hidden widgets and combos are skipped; every other visible widget's text must
                // fit its box.
                if (!control->isVisible() || qobject_cast<const QComboBox*>(control) != nullptr)
                    continue;
                QVERIFY2(ui::TextFits(control), qPrintable(control->objectName()));
            }
        }
    }

    // Copy gives both tables as tab-separated lines, titles first.
    void copyGivesTheTablesToASpreadsheet() {
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextTorsion", kOlderTorsion);
        Press(&window);
        QTest::mouseClick(Find<QPushButton>(&window, "Command2"), Qt::LeftButton);
        // Clipboard lines are compared whole: 4.90 and 3.90 come out as 4.9 and 3.9, and the
        // direction comes out as X from the Item column.
        const QStringList lines = QApplication::clipboard()->text().split('\n');
        QVERIFY(
            lines.contains(QStringLiteral("Story2\tEQX+Ecc\tX\t4.9\t3.9\t1.256\tنامنظم پيچشي")));
        // The heading line equals report::kTorsionHeadings joined by tabs.
        QVERIFY(lines.contains(report::kTorsionHeadings.join('\t')));
    }

    // The printed pages state each rule with its clause and carry every checked row.
    void printsTheChecks() {
#ifdef Q_OS_WIN
        // The test reads the PDF's text through pdftotext, which is looked up on the path.
        QSKIP("poppler's pdftotext runs on Linux only");
#endif
        ui::Form_Kontrol window(nullptr);
        Paste(&window, "TextDrifts", kCurrentDrifts);
        Paste(&window, "TextTorsion", kOlderTorsion);
        Find<QListWidget>(&window, "List6")->setCurrentRow(lateral::kSpecialSteelMomentFrame);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("checks.pdf");
        // The channel has no printer, returns the temporary PDF path, accepts the remembered
        // settings without asking, keeps its settings in the temporary folder and uses a fixed
        // today; tell fails the test if anything is reported.
        const report::PrintChannel channel{
            .openPrinter = [] { return std::unique_ptr<QPrinter>(); },
            .whyNoPrinter = [] { return report::PrinterProblem{}; },
            .askPdfPath = [&pdf](QWidget*, const QString&, const QString&) { return pdf; },
            .tell = [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); },
            .askRequest =
                [](QWidget*, const report::PrintSettings& remembered, QDate, bool) {
                    return std::optional(report::PrintRequest{.settings = remembered});
                },
            .settings =
                [&folder] {
                    return std::make_unique<QSettings>(folder.filePath("s.ini"),
                                                       QSettings::IniFormat);
                },
            .today = [] { return QDate(2026, 12, 14); },
        };
        // Print before any check checks first.
        ui::PrintWindowReport(&window, report::Asking::Never, channel);
        // The grid holds the six drift rows even though Command1 was never pressed.
        QCOMPARE(Find<QTableWidget>(&window, "GridDrifts")->rowCount(), 6);
        QProcess text;
        text.start(QStandardPaths::findExecutable("pdftotext"), {"-enc", "UTF-8", pdf, "-"});
        text.waitForFinished();
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        // 1.056 is Story3's Y ratio, 0.0264 / 0.025, and 1.256 is Story2's torsion ratio.
        for (const char* expected : {"0.0264", "1.056", "1.256", "EQY-Drift", "Story2"}) {
            QVERIFY2(printed.contains(QString::fromUtf8(expected)), expected);
        }
    }

    // Each rule is stated on the page with its clause and the pages that quote it.
    void pagesStateTheRules() {
        // Calls the readers and checks directly, without a window; std::get throws if a reader
        // returned anything other than rows.
        const auto drifts = seismic::ReadStoryDrifts(kCurrentDrifts.toStdString());
        const auto& rows = std::get<std::vector<seismic::DriftRow>>(drifts);
        const auto torsion = seismic::ReadMaxOverAvgDrifts(kOlderTorsion.toStdString());
        // Uses the same Cd and storey count as the window tests, so the pages carry the same drift
        // results.
        const report::AnalysisChecks checks{
            .drift = *seismic::CheckStoreyDrifts({.rows = rows, .Cd = 5.5f, .storeys = 3}),
            .Cd = 5.5f,
            .storeys = 3,
            .lateralSystem = QString(),
            .torsion = *seismic::CheckTorsionalIrregularity(
                std::get<std::vector<seismic::TorsionRow>>(torsion))};
        QString all;
        int latinNames = 0;
        for (const report::ReportPage& page : report::AnalysisChecksPages(checks)) {
            for (const report::ReportLine& line : page.lines) {
                all += line.pieces.join("") + "\n";
                // A storey or case named in Latin keeps its Latin digits: the Persian face
                // would draw "Story2" as "Story۲".
                if (line.pieces.join("") == report::TableName("Story2")) {
                    QCOMPARE(line.face, desktop::Face::ReportArial);
                    ++latinNames;
                }
            }
        }
        // At least one storey-name line must be found, or the face check above never ran.
        QVERIFY(latinNames > 0);
        all = desktop::WithoutDirectionMarks(all);
        // The clause of each rule and every one of its source addresses must appear somewhere in
        // the pages' text.
        for (const seismic::CodeRule* rule : {&seismic::kDriftRule, &seismic::kTorsionRule}) {
            QVERIFY(all.contains(desktop::Utf8(rule->clause)));
            for (const seismic::RuleSource& source : rule->sources) {
                QVERIFY(all.contains(desktop::Utf8(source.address)));
            }
        }
    }
};

// Generates main(), which creates the application and runs every slot of FormKontrolTest.
QTEST_MAIN(FormKontrolTest)
#include "form_kontrol_test.moc"
