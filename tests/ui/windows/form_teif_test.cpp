/*
 * Drives the whole-spectrum window through its widgets, found by object name, and checks what it
 * shows and exports. The helpers below pick rows in the five lists and set the last period and
 * step. They read back the table model, the chart's curves and markers, the fault label and the
 * stale marking. Each test builds a fresh window, sets inputs through these helpers and expects
 * the window to redraw as each input changes. Exports are checked through the clipboard after
 * Copy, and through a save dialog replaced by a lambda that returns a path, or an empty name to
 * cancel.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "chart.h"
#include "form_teif.h"
#include "lateral_systems.h"
#include "numbers.h"
#include "refusals.h"
#include "small_disk.h"
#include "spectrum_chart.h"
#include "twips.h"
#include "window_test_support.h"

namespace lateral = testing_cases::lateral;

using testing_ui::Find;

namespace {

// The code choices of one table: soil, hazard level, zone, importance, lateral system.
struct Choices {
    // A value of -1 leaves that list with no selection, because Select clears it instead of
    // setting a row. Fields not named in a designated initializer keep -1.
    int soil = -1, level = -1, zone = -1, importance = -1, lateral = -1;
};

// A negative row clears the selection so a test can take a choice back; any other row goes to
// setCurrentRow, which is the change the window reacts to.
void Select(ui::Form_Teif& window, const char* list, int row) {
    auto* box = Find<QListWidget>(&window, list);
    if (row >= 0) {
        box->setCurrentRow(row);
    } else {
        box->clearSelection();
    }
}

// Lists are set one by one in the order soil, level, zone, importance, system, so the window
// passes through partial choices before the last list is set.
void Choose(ui::Form_Teif& window, const Choices& c) {
    Select(window, "List1", c.soil);
    Select(window, "List2", c.level);
    Select(window, "List3", c.zone);
    Select(window, "List4", c.importance);
    Select(window, "List5", c.lateral);
}

// The step is set before the last period. Combo1 rows as the tests use them: 0 for 0.01 s, 1 for
// 0.02 s, 2 for 0.05 s and 3 for 0.1 s.
void SetRange(ui::Form_Teif& window, const QString& lastPeriod, int stepRow) {
    Find<QComboBox>(&window, "Combo1")->setCurrentIndex(stepRow);
    Find<QLineEdit>(&window, "Text1")->setText(lastPeriod);
}

const QAbstractItemModel* Table(const ui::Form_Teif& window) {
    return Find<QTableView>(&window, "Grid1")->model();
}

// Reads every column of one model row as display text, hidden columns included, so a hidden
// A·B·I/Ru column comes back as an empty string.
QStringList Cells(const QAbstractItemModel* model, int row) {
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column) {
        cells << model->index(row, column).data().toString();
    }
    return cells;
}

// Every cell of the table, line by line.
QStringList AllCells(const ui::Form_Teif& window) {
    QStringList lines;
    const QAbstractItemModel* model = Table(window);
    for (int row = 0; row < model->rowCount(); ++row) lines << Cells(model, row).join(' ');
    return lines;
}

// The cells of the row whose period reads `period`; empty when there is none.
QStringList RowAt(const ui::Form_Teif& window, const QString& period) {
    const QAbstractItemModel* model = Table(window);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Matches on the exact text of column 0, so the period must be written as the table writes
        // it, e.g. "0.1", not "0.10".
        if (model->index(row, 0).data().toString() == period) return Cells(model, row);
    }
    return {};
}

ui::ChartWidget* Chart(const ui::Form_Teif& window) {
    return Find<ui::ChartWidget>(&window, "Picture1");
}

// Curves are told apart only by colour. The result is null when no curve has that colour, as for
// the acceleration curve while it is not drawn.
const ui::ChartCurve* CurveOf(const ui::Form_Teif& window, const QColor& colour) {
    for (const ui::ChartCurve& curve : Chart(window)->Data().curves) {
        if (curve.colour == colour) return &curve;
    }
    return nullptr;
}

// The label where the window says why an input was refused, and what the A·B·I/Ru curve still
// waits for; it is empty while nothing is refused or waiting.
QString Fault(const ui::Form_Teif& window) {
    return Find<QLabel>(&window, "Label1(10)")->text();
}

// The small case of the exports: soil II, very high hazard, A = 0.30, I = 1.2,
// Ru = 3.5, from 0 to 0.6 s by 0.1 s, through Ts = 0.5 s onto the falling branch.
void SmallCase(ui::Form_Teif& window) {
    // With step row 3 (0.1 s) and a last period of 0.6, the table has 0.6 / 0.1 + 1 = 7 rows.
    Choose(window, {.soil = 1,
                    .level = 0,
                    .zone = 1,
                    .importance = 1,
                    .lateral = lateral::kOrdinarySteelConcentricBraces});
    SetRange(window, "0.6", 3);
}

// Replaces the save dialog with one that always answers `path`, then presses Save. The path is
// returned so the caller can open the written file.
QString SaveTo(ui::Form_Teif& window, const QString& path) {
    window.SetSaveDialog([path](QWidget*, const QString&) { return path; });
    Find<QPushButton>(&window, "Command2")->click();
    return path;
}

// The name the save dialog is offered; empty when it was not asked.
QString OfferedName(ui::Form_Teif& window) {
    QString offered;
    // The replacement dialog records the suggested name and returns an empty path, which the
    // window takes as a cancel, so nothing is written.
    window.SetSaveDialog([&offered](QWidget*, const QString& name) {
        offered = name;
        return QString();
    });
    Find<QPushButton>(&window, "Command2")->click();
    return offered;
}

// Every list chosen: soil II, very high hazard, A = 0.30, I = 1.2 and a system of
// Ru = 3.5; the lists named in `unchosen` are left with no row.
Choices AllChosenBut(const QStringList& unchosen) {
    Choices c{.soil = 1,
              .level = 0,
              .zone = 1,
              .importance = 1,
              .lateral = lateral::kOrdinarySteelConcentricBraces};
    if (unchosen.contains("List1")) c.soil = -1;
    if (unchosen.contains("List2")) c.level = -1;
    if (unchosen.contains("List3")) c.zone = -1;
    if (unchosen.contains("List4")) c.importance = -1;
    if (unchosen.contains("List5")) c.lateral = -1;
    return c;
}

// Whether the table and the chart are shown as belonging to earlier inputs, and the
// ways out of the window closed (they are also closed while the table is empty).
bool MarkedStale(const ui::Form_Teif& window) {
    // Both exports must be off whenever the stale note shows; one export still on fails the check
    // below.
    const bool exportsOff = !Find<QPushButton>(&window, "Command1")->isEnabled() &&
                            !Find<QPushButton>(&window, "Command2")->isEnabled();
    // Counts as dimmed only when the chart's graphics effect is enabled and the table text is no
    // longer black.
    const bool dimmed =
        Chart(window)->graphicsEffect()->isEnabled() &&
        Find<QTableView>(&window, "Grid1")->palette().color(QPalette::Text) != Qt::black;
    const bool noted = !Find<QLabel>(&window, "staleNote")->isHidden();
    // Dimming without the note, the note without dimming, or the note with an export still on
    // stops the whole run, because the window would then be marked only in part.
    if (dimmed != noted || (noted && !exportsOff)) qFatal("the window is half marked");
    return noted;
}

bool RefusalShown(const ui::Form_Teif& window) {
    // Looks only for a child message box with this object name.
    return window.findChild<QMessageBox*>("refusalMessage") != nullptr;
}

}  // namespace

class FormTeifTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before every test in this class, to set up the application the widget checks need.
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    // Nothing is chosen yet: the table and the chart are empty and nothing can leave
    // the window (a file of the lists' "no row" values would begin "0 0").
    void opensEmptyWithNothingToExport() {
        // A parentless window owned on the stack, so each test starts from the window's defaults.
        ui::Form_Teif window(nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("Form_Teif"));
        // Twips are 1440 to the inch, so the design size is 10 by about 7.08 inches.
        QCOMPARE(ui::DesignSize(&window), ui::TwipsSize(14400, 10200));
        QCOMPARE(Find<QLineEdit>(&window, "Text1")->text(), QStringLiteral("4.5"));
        QCOMPARE(Find<QComboBox>(&window, "Combo1")->currentText(), QStringLiteral("0.01"));
        // The expected row count of each list. The system list has one row per entry of
        // seismic::LateralSystem.
        const std::pair<const char*, int> lists[] = {{"List1", 5},
                                                     {"List2", 2},
                                                     {"List3", 4},
                                                     {"List4", 4},
                                                     {"List5", seismic::LateralSystem.size()}};
        for (auto [name, rows] : lists) {
            auto* list = Find<QListWidget>(&window, name);
            QCOMPARE(list->count(), rows);
            QVERIFY(list->selectedItems().isEmpty());
        }
        QCOMPARE(Table(window)->rowCount(), 0);
        // The spectrum curve is present from the start but holds no points.
        QVERIFY(CurveOf(window, ui::kSpectrumColour)->points.empty());
        QVERIFY(Chart(window)->Data().markers.empty());
        QVERIFY(!Find<QPushButton>(&window, "Command1")->isEnabled());
        QVERIFY(!Find<QPushButton>(&window, "Command2")->isEnabled());
        QVERIFY(!Find<QLabel>(&window, "choiceNote")->isHidden());
        QCOMPARE(Fault(window), QString());
        QVERIFY(!MarkedStale(window));
    }

    // Each list the exported value rests on, left unchosen in turn: the table and the
    // chart stay empty, the note names what is still to choose, and Copy and Save stay
    // off. B rests on the soil and the hazard level; with B in the file the table
    // shows without its A·B·I/Ru column until the other three are chosen.
    void exportsWaitForTheirLists_data() {
        // Each row gives the exported value by radio button, the lists left unchosen, the quoted
        // captions the note must name, and the first line Copy must put on the clipboard, which is
        // empty when Copy must do nothing.
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("unchosen");
        QTest::addColumn<QStringList>("named");  // the lists the note names; none: shown
        QTest::addColumn<QString>("copiedHeader");
        const QString soil = QStringLiteral("«نوع زمين»");
        const QString level = QStringLiteral("«سطح خطر نسبي»");
        const QString zone = QStringLiteral("«نسبت شتاب مبناي طرح A»");
        const QString importance = QStringLiteral("«گروه اهميت ساختمان I»");
        const QString system = QStringLiteral("«سيستم مقاوم در برابر نيروهاي جانبي Ru»");
        // Copied headers are tab-separated. The A·B·I/Ru column is added only when that value can
        // be computed.
        const QString withoutSa = "T\tB1\tN\tB";
        const QString withSa = withoutSa + "\tABI/Ru";
        QTest::newRow("B, no soil")
            << "Option1" << QStringList{"List1"} << QStringList{soil} << QString();
        QTest::newRow("B, no hazard level")
            << "Option1" << QStringList{"List2"} << QStringList{level} << QString();
        QTest::newRow("B, neither")
            << "Option1" << QStringList{"List1", "List2"} << QStringList{soil, level} << QString();
        // B needs only soil and level. Leaving the other three out still shows B, but without the
        // A·B·I/Ru column and its curve.
        QTest::newRow("B, no zone, importance or system: shown without A·B·I/Ru")
            << "Option1" << QStringList{"List3", "List4", "List5"} << QStringList() << withoutSa;
        QTest::newRow("B, all chosen") << "Option1" << QStringList() << QStringList() << withSa;
        QTest::newRow("A·B·I/Ru, no soil")
            << "Option2" << QStringList{"List1"} << QStringList{soil} << QString();
        QTest::newRow("A·B·I/Ru, no zone")
            << "Option2" << QStringList{"List3"} << QStringList{zone} << QString();
        QTest::newRow("A·B·I/Ru, no importance group")
            << "Option2" << QStringList{"List4"} << QStringList{importance} << QString();
        QTest::newRow("A·B·I/Ru, no lateral system")
            << "Option2" << QStringList{"List5"} << QStringList{system} << QString();
        QTest::newRow("A·B·I/Ru, none of the three")
            << "Option2" << QStringList{"List3", "List4", "List5"}
            << QStringList{zone, importance, system} << QString();
        QTest::newRow("A·B·I/Ru, all chosen")
            << "Option2" << QStringList() << QStringList() << withSa;
    }

    void exportsWaitForTheirLists() {
        QFETCH(QString, option);
        QFETCH(QStringList, unchosen);
        QFETCH(QStringList, named);
        QFETCH(QString, copiedHeader);
        ui::Form_Teif window(nullptr);
        // Check1 asks for the acceleration curve. Whether that curve then appears depends only on
        // the lists chosen.
        Find<QRadioButton>(&window, option)->setChecked(true);
        Find<QCheckBox>(&window, "Check1")->setChecked(true);
        Choose(window, AllChosenBut(unchosen));
        SetRange(window, "0.6", 3);
        // Text2 is emptied so that no marker period is set and no marker refusal mixes into the
        // fault label checked below.
        Find<QLineEdit>(&window, "Text2")->clear();
        auto* note = Find<QLabel>(&window, "choiceNote");
        // An empty `named` means every list the value needs is chosen, so the note must be hidden
        // and both exports on.
        const bool shown = named.isEmpty();
        QCOMPARE(note->isHidden(), shown);
        for (const QString& list :
             QStringList{"نوع زمين", "سطح خطر نسبي", "نسبت شتاب مبناي طرح A",
                         "گروه اهميت ساختمان I", "سيستم مقاوم در برابر نيروهاي جانبي Ru"}) {
            // Each of the five captions must appear in the visible note exactly when this row
            // names it. A hidden note counts as naming none.
            const bool inNote = !note->isHidden() && note->text().contains("«" + list + "»");
            QVERIFY2(inNote == named.contains("«" + list + "»"), qPrintable(list));
        }
        QCOMPARE(Find<QPushButton>(&window, "Command1")->isEnabled(), shown);
        QCOMPARE(Find<QPushButton>(&window, "Command2")->isEnabled(), shown);
        // 7 rows: 0 to 0.6 s by 0.1 s, both for the table and for the spectrum curve.
        QCOMPARE(Table(window)->rowCount(), shown ? 7 : 0);
        QCOMPARE(CurveOf(window, ui::kSpectrumColour)->points.size(), std::size_t(shown ? 7 : 0));
        const bool withSa = copiedHeader.endsWith("ABI/Ru");
        QCOMPARE(CurveOf(window, ui::kAccelerationColour) != nullptr, withSa);
        if (shown) {
            // At 0.1 s, B1 = 2.5 and N = 1 give B = 2.5. A·B·I/Ru = 0.30·2.5·1.2/3.5 = 0.25714, or
            // an empty cell while that column is hidden.
            QCOMPARE(RowAt(window, "0.1"),
                     QStringList({"0.1", "2.5", "1", "2.5", withSa ? "0.25714" : ""}));
        }
        // With B shown alone, the window says what the A·B·I/Ru curve waits for.
        QCOMPARE(Fault(window).contains(QStringLiteral("«سيستم مقاوم")), shown && !withSa);
        // With B shown alone, the fault label names the system list and column 4 is hidden.
        QCOMPARE(Find<QTableView>(&window, "Grid1")->isColumnHidden(4), !withSa);

        // A known clipboard text shows whether Copy wrote anything: it stays "before" while Copy
        // is off.
        QGuiApplication::clipboard()->setText("before");
        Find<QPushButton>(&window, "Command1")->click();
        QCOMPARE(QGuiApplication::clipboard()->text().section(u'\n', 0, 0),
                 shown ? copiedHeader : QStringLiteral("before"));
        // OfferedName is empty only when Save never asked the dialog, that is, when Save did
        // nothing.
        QCOMPARE(OfferedName(window).isEmpty(), !shown);
    }

    // Rows at T = 0 and the corners T0, Ts and 4 s, as the spectral window writes them.
    void rowsAreTheEngineValues_data() {
        QTest::addColumn<int>("soil");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("importance");
        QTest::addColumn<int>("lateral");
        QTest::addColumn<QStringList>("row");
        // Flattens a Choices into the five int columns that the test fetches back.
        const auto add = [](const char* name, Choices c, QStringList row) {
            QTest::newRow(name) << c.soil << c.level << c.zone << c.importance << c.lateral << row;
        };
        const Choices typeIII{.soil = 2,
                              .level = 0,
                              .zone = 0,
                              .importance = 2,
                              .lateral = lateral::kSpecialConcreteMomentFrame};
        add("III, T = 0: B = S0", typeIII, {"0", "1.1", "1", "1.1", "0.05133"});
        add("III, T0", typeIII, {"0.15", "2.75", "1", "2.75", "0.12833"});
        add("III, Ts", typeIII, {"0.7", "2.75", "1", "2.75", "0.12833"});
        // Past Ts the branch falls, and N stops at its cap of 1.7: B = 0.48125·1.7 = 0.818125,
        // shown to five places as 0.81813.
        add("III, 4 s: N at its cap", typeIII, {"4", "0.48125", "1.7", "0.81813", "0.03818"});
        const Choices typeIV{.soil = 3,
                             .level = 1,
                             .zone = 2,
                             .importance = 0,
                             .lateral = lateral::kSpecialConcreteBearingWall};
        add("IV medium and low, T = 0", typeIV, {"0", "1.3", "1", "1.3", "0.091"});
        add("IV medium and low, Ts", typeIV, {"1", "3.25", "1", "3.25", "0.2275"});
        // At 2 s, B = B1·N = 1.625·1.13333 = 1.84167.
        add("IV medium and low, 2 s", typeIV, {"2", "1.625", "1.13333", "1.84167", "0.12892"});
        add("IV medium and low, 4 s", typeIV, {"4", "0.8125", "1.4", "1.1375", "0.07963"});
    }

    void rowsAreTheEngineValues() {
        QFETCH(int, soil);
        QFETCH(int, level);
        QFETCH(int, zone);
        QFETCH(int, importance);
        QFETCH(int, lateral);
        QFETCH(QStringList, row);
        ui::Form_Teif window(nullptr);
        // Positional braces follow the field order soil, level, zone, importance, lateral. The
        // default range of 0 to 4.5 s by 0.01 s holds every period looked up here.
        Choose(window, {soil, level, zone, importance, lateral});
        QCOMPARE(RowAt(window, row.front()), row);
    }

    void changingTheRangeRedraws_data() {
        QTest::addColumn<QString>("lastPeriod");
        QTest::addColumn<int>("stepRow");
        QTest::addColumn<int>("rows");
        // Rows are last / step + 1, counting T = 0: 4.5/0.02 + 1 = 226, 4.5/0.05 + 1 = 91, and
        // 10/0.01 + 1 = 1001.
        QTest::newRow("by 0.02 s") << "4.5" << 1 << 226;
        QTest::newRow("by 0.05 s") << "4.5" << 2 << 91;
        QTest::newRow("by 0.1 s") << "4.5" << 3 << 46;
        QTest::newRow("to 10 s by 0.01 s") << "10" << 0 << 1001;
        QTest::newRow("to 10 s by 0.1 s") << "10" << 3 << 101;
        // 0.3 falls on a step of 0.1, so it is itself the last row: 0, 0.1, 0.2, 0.3.
        QTest::newRow("typed 0.3 is a row") << "0.3" << 3 << 4;
        QTest::newRow("only T = 0") << "0" << 0 << 1;
    }

    void changingTheRangeRedraws() {
        QFETCH(QString, lastPeriod);
        QFETCH(int, stepRow);
        QFETCH(int, rows);
        ui::Form_Teif window(nullptr);
        Choose(window, AllChosenBut({}));
        SetRange(window, lastPeriod, stepRow);
        QCOMPARE(Table(window)->rowCount(), rows);
        const ui::ChartCurve* curve = CurveOf(window, ui::kSpectrumColour);
        QCOMPARE(curve->points.size(), std::size_t(rows));
        // The last period cell must equal the curve's last x as QString::number writes it, so the
        // table and the chart end at the same point.
        QCOMPARE(Table(window)->index(rows - 1, 0).data().toString(),
                 QString::number(curve->points.back().x()));
        // The period axis reaches the last period.
        QVERIFY(Chart(window)->Data().x.to >= curve->points.back().x());
    }

    void changingAChoiceRedraws() {
        ui::Form_Teif window(nullptr);
        Choose(window, {.soil = 2,
                        .level = 0,
                        .zone = 0,
                        .importance = 2,
                        .lateral = lateral::kSpecialConcreteBearingWall});
        // Soil moves from row 2 to row 0 once the rest is chosen; at T = 0 the table now reads B =
        // 1.
        Select(window, "List1", 0);
        QCOMPARE(RowAt(window, "0"), QStringList({"0", "1", "1", "1", "0.07"}));
        QCOMPARE(CurveOf(window, ui::kSpectrumColour)->points.front(), QPointF(0, 1));
        Select(window, "List5", lateral::kCantilever);  // Ru = 2
        // Only Ru changed, so A·B·I/Ru at T = 0 scales from 0.07 to 0.175 by the old Ru over 2.
        QCOMPARE(RowAt(window, "0"), QStringList({"0", "1", "1", "1", "0.175"}));
        Find<QCheckBox>(&window, "Check1")->setChecked(true);
        const ui::ChartCurve* acceleration = CurveOf(window, ui::kAccelerationColour);
        QVERIFY(acceleration != nullptr);
        // 451 points cover the default range of 0 to 4.5 s by 0.01 s. Turning the check on after
        // the choices draws the curve at once.
        QCOMPARE(acceleration->points.size(), std::size_t(451));
        // Compared as float, so a double-precision remainder does not fail an exact comparison.
        QCOMPARE(float(acceleration->points.front().y()), 0.175f);
    }

    // An input that cannot be taken keeps the table and the chart it had and says why,
    // without a message box, until it is put right.
    void unusableRangeKeepsThePreviousTable_data() {
        QTest::addColumn<QString>("lastPeriod");
        QTest::addColumn<QString>("reason");
        // Empty or non-numeric text is refused with the box's caption named; values out of range
        // get the range refusal alone.
        QTest::newRow("empty") << ""
                               << ui::BoxRefusalText("آخرين زمان تناوب",
                                                     seismic::Refusal::EmptyText);
        QTest::newRow("not a number")
            << "4.5s" << ui::BoxRefusalText("آخرين زمان تناوب", seismic::Refusal::NotANumber);
        // A last period of 10 s is accepted elsewhere in these tests; 10.5 and -1 fail the range
        // check.
        QTest::newRow("beyond 10 s")
            << "10.5" << ui::RefusalText(seismic::Refusal::LastPeriodOutOfRange);
        QTest::newRow("negative") << "-1"
                                  << ui::RefusalText(seismic::Refusal::LastPeriodOutOfRange);
    }

    void unusableRangeKeepsThePreviousTable() {
        QFETCH(QString, lastPeriod);
        QFETCH(QString, reason);
        ui::Form_Teif window(nullptr);
        Choose(window, AllChosenBut({}));
        // A known table first: 0 to 2 s by 0.05 s, which is 41 rows.
        SetRange(window, "2", 2);
        const QStringList table = AllCells(window);
        const std::vector<QPointF> curve = CurveOf(window, ui::kSpectrumColour)->points;
        Find<QLineEdit>(&window, "Text1")->setText(lastPeriod);
        QCOMPARE(Fault(window), reason);
        // Changing the step and a list while the last period is refused must not rebuild the table
        // or the curve from the new inputs.
        Find<QComboBox>(&window, "Combo1")->setCurrentIndex(0);
        Select(window, "List1", 2);
        QCOMPARE(AllCells(window), table);
        QCOMPARE(CurveOf(window, ui::kSpectrumColour)->points, curve);
        QVERIFY(!RefusalShown(window));

        // Once the period is put right, the inputs changed meanwhile apply: 0 to 1 s by the new
        // step of 0.01 s gives 101 rows.
        Find<QLineEdit>(&window, "Text1")->setText("1");
        QCOMPARE(Fault(window), QString());
        QCOMPARE(Table(window)->rowCount(), 101);
    }

    // Typing "11" passes through "1": the 0 to 1 s table stays while "11" is refused,
    // and it cannot be copied or saved, nor be taken for the table of "11".
    void refusedRangeMarksTheTableAndStopsTheExports() {
        ui::Form_Teif window(nullptr);
        Choose(window, AllChosenBut({}));
        QVERIFY(!MarkedStale(window));
        auto* last = Find<QLineEdit>(&window, "Text1");
        // After selectAll, the first "1" replaces the default 4.5. That is a usable period, so the
        // table redraws to 0 to 1 s by 0.01 s (101 rows) before the second key makes the text 11.
        last->selectAll();
        QTest::keyClicks(last, "11");
        QCOMPARE(Table(window)->rowCount(), 101);
        QVERIFY(MarkedStale(window));
        // The stale note must name the last period of the kept table.
        QVERIFY(Find<QLabel>(&window, "staleNote")->text().contains(QStringLiteral("تا 1 ثانيه")));
        QCOMPARE(Fault(window), ui::RefusalText(seismic::Refusal::LastPeriodOutOfRange));
        // The clipboard is cleared first, so it shows that Copy, though clicked, put nothing
        // there.
        QGuiApplication::clipboard()->clear();
        Find<QPushButton>(&window, "Command1")->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());

        // Backspace returns the text to "1", the range of the table already shown, so the marking
        // goes while the table keeps its 101 rows.
        QTest::keyClick(last, Qt::Key_Backspace);
        QVERIFY(!MarkedStale(window));
        QCOMPARE(Table(window)->rowCount(), 101);
        last->setText("10");
        QVERIFY(!MarkedStale(window));
        QCOMPARE(Table(window)->rowCount(), 1001);
    }

    // One set of column names for the table on the screen and for the copy.
    void tableAndCopyShareTheirHeaders() {
        ui::Form_Teif window(nullptr);
        Choose(window, AllChosenBut({}));
        Find<QPushButton>(&window, "Command1")->click();
        const QString firstLine = QGuiApplication::clipboard()->text().section(u'\n', 0, 0);
        QStringList headers;
        // Header texts come from the model, hidden columns included, and are joined with tabs the
        // way Copy joins them.
        for (int column = 0; column < Table(window)->columnCount(); ++column) {
            headers << Table(window)->headerData(column, Qt::Horizontal).toString();
        }
        QCOMPARE(headers.join(u'\t'), firstLine);
    }

    void markerStandsAtTheTypedPeriod_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<double>("T");
        QTest::addColumn<QString>("B");  // empty for no marker
        QTest::addColumn<QString>("reason");
        const QString caption = QStringLiteral("زمان تناوب نقطه نشانه");
        // Soil II, very high hazard; between rows the marker takes the exact spectrum.
        QTest::newRow("on the falling branch") << "2" << 2.0 << "0.8125" << QString();
        // The marker's period is held at float precision, so the expected x is 0.505 as a float
        // widened to double.
        QTest::newRow("between table rows") << "0.505" << double(0.505f) << "2.47772" << QString();
        QTest::newRow("T = 0") << "0" << 0.0 << "1" << QString();
        QTest::newRow("empty: no marker") << "" << 0.0 << QString() << QString();
        // 4.6 lies past the default last period of 4.5 s, so the marker is refused with its own
        // message.
        QTest::newRow("beyond the table")
            << "4.6" << 0.0 << QString()
            << QStringLiteral("زمان تناوب نقطه نشانه از آخرين زمان تناوب جدول بيشتر است.");
        QTest::newRow("negative") << "-1" << 0.0 << QString()
                                  << ui::BoxRefusalText(caption, seismic::Refusal::NegativePeriod);
        QTest::newRow("not a number")
            << "x" << 0.0 << QString() << ui::BoxRefusalText(caption, seismic::Refusal::NotANumber);
    }

    void markerStandsAtTheTypedPeriod() {
        QFETCH(QString, period);
        QFETCH(double, T);
        QFETCH(QString, B);
        QFETCH(QString, reason);
        ui::Form_Teif window(nullptr);
        // Only soil and level are chosen, which is enough for B. The other lists stay at -1, and
        // the default range of 0 to 4.5 s holds.
        Choose(window, {.soil = 1, .level = 0});
        Find<QLineEdit>(&window, "Text2")->setText(period);
        const auto& markers = Chart(window)->Data().markers;
        QCOMPARE(Fault(window), reason);
        if (B.isEmpty()) {
            QVERIFY(markers.empty());
            return;
        }
        QCOMPARE(markers.size(), std::size_t(1));
        QCOMPARE(markers.front().point.x(), T);
        // The y value is compared as float text rounded to five places, the way the label writes
        // B.
        QCOMPARE(ui::Rounded(float(markers.front().point.y()), 5), B);
        // The label repeats the typed period text as given, then three spaces, then B.
        QCOMPARE(markers.front().label, "T = " + period + "   B = " + B);
    }

    // Over the plot the marker takes the table row nearest the pointer; off the plot it
    // goes back to the typed period.
    void markerFollowsTheMouse() {
        ui::Form_Teif window(nullptr);
        Choose(
            window,
            {.soil = 1, .level = 0, .zone = 0, .importance = 0, .lateral = lateral::kCantilever});
        // With Check1 on, a second marker for A·B·I/Ru follows the first.
        Find<QCheckBox>(&window, "Check1")->setChecked(true);
        // The window is shown and exposed so that the chart has its on-screen size before a point
        // is mapped to a pixel and the mouse is moved.
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        ui::ChartWidget* chart = Chart(window);
        QTest::mouseMove(chart, chart->ToPixel({3.0, 1.0}).toPoint());
        const auto& markers = chart->Data().markers;
        QCOMPARE(markers.size(), std::size_t(2));
        const double T = markers.front().point.x();
        // The pointer lands on a whole pixel, not on 3.0 exactly, so the nearest row of the 0.01 s
        // step is allowed to sit slightly more than one step away.
        QVERIFY2(qAbs(T - 3.0) < 0.011, qPrintable(QString::number(T)));
        // Read back through float, so the text matches the period column as the table writes it.
        const QString period = QString::number(float(T));
        const QStringList row = RowAt(window, period);
        QCOMPARE(markers.front().label, "T = " + period + "   B = " + row[3]);
        QCOMPARE(markers.back().label, "A·B·I/Ru = " + row[4]);

        // (1, 1) is the widget's corner, outside the plot, so the marker returns to the typed
        // period, which this window starts at 1.
        QTest::mouseMove(chart, QPoint(1, 1));
        QCOMPARE(chart->Data().markers.front().point.x(), 1.0);
    }

    void copiesTheTableAsTabSeparatedText() {
        ui::Form_Teif window(nullptr);
        SmallCase(window);
        Find<QPushButton>(&window, "Command1")->click();
        // Rows 0.1 to 0.5 lie on the plateau B1 = 2.5. At 0.6, past Ts = 0.5: B1 = 2.5·0.5/0.6 =
        // 2.08333, B = 2.08333·1.02 = 2.125, and A·B·I/Ru = 0.36·2.125/3.5 = 0.21857. Every line
        // ends with a newline.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("T\tB1\tN\tB\tABI/Ru\n"
                                "0\t1\t1\t1\t0.10286\n"
                                "0.1\t2.5\t1\t2.5\t0.25714\n"
                                "0.2\t2.5\t1\t2.5\t0.25714\n"
                                "0.3\t2.5\t1\t2.5\t0.25714\n"
                                "0.4\t2.5\t1\t2.5\t0.25714\n"
                                "0.5\t2.5\t1\t2.5\t0.25714\n"
                                "0.6\t2.08333\t1.02\t2.125\t0.21857\n"));
    }

    void savesTheEtabsFile_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("text");
        // The file holds T and the chosen value, tab-separated, with no header line. A·B·I/Ru is
        // written to four places, e.g. 0.10286 as 0.1029.
        QTest::newRow("B")
            << "Option1"
            << "0\t1\n0.1\t2.5\n0.2\t2.5\n0.3\t2.5\n0.4\t2.5\n0.5\t2.5\n0.6\t2.125\n";
        QTest::newRow("A·B·I/Ru") << "Option2"
                                  << "0\t0.1029\n0.1\t0.2571\n0.2\t0.2571\n0.3\t0.2571\n"
                                     "0.4\t0.2571\n0.5\t0.2571\n0.6\t0.2186\n";
    }

    void savesTheEtabsFile() {
        QFETCH(QString, option);
        QFETCH(QString, text);
        ui::Form_Teif window(nullptr);
        SmallCase(window);
        Find<QRadioButton>(&window, option)->setChecked(true);
        QTemporaryDir dir;
        QFile file(SaveTo(window, dir.filePath("spectrum.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), text);
        QVERIFY(!RefusalShown(window));
        // Hidden files are listed too, so no temporary or partial file may be left beside the
        // saved one.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"spectrum.txt"});
    }

    void unwritablePathIsToldAndLeavesNothing_data() {
        QTest::addColumn<QString>("target");
        QTest::newRow("in a folder that does not exist") << "missing/spectrum.txt";
        // "folder" is created below as a directory, so saving onto its name must fail.
        QTest::newRow("a folder's own name") << "folder";
    }

    void unwritablePathIsToldAndLeavesNothing() {
        QFETCH(QString, target);
        ui::Form_Teif window(nullptr);
        SmallCase(window);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // A snapshot of every text in the window, to show that a failed save changes none of them.
        const QStringList before = testing_ui::AllTexts(&window);
        SaveTo(window, dir.filePath(target));
        QVERIFY(RefusalShown(window));
        // Only the prepared folder may remain: no file, partial or hidden, in the directory or
        // inside the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"folder"});
        QVERIFY(QDir(dir.filePath("folder"))
                    .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }

    void cancelledDialogSavesNothing() {
        ui::Form_Teif window(nullptr);
        SmallCase(window);
        // The dialog was asked, and its empty answer is taken as a cancel rather than refused as a
        // bad path.
        QVERIFY(!OfferedName(window).isEmpty());
        QVERIFY(!RefusalShown(window));
    }

    // The name offered for the file says what it holds: the value, the choices it was
    // computed from, and for A·B·I/Ru the values of the zone, the importance group
    // and the system, whole at the end however long the system's name.
    void offeredNameSaysWhatTheFileHolds_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("soil");
        QTest::addColumn<int>("lateral");
        QTest::addColumn<QString>("name");
        QTest::newRow("B") << "Option1" << 1 << lateral::kOrdinarySteelConcentricBraces
                           << QStringLiteral("طيف B زمين II خطر نسبي خيلي زياد و زياد.txt");
        QTest::newRow("A·B·I/Ru")
            << "Option2" << 1 << lateral::kOrdinarySteelConcentricBraces
            << QStringLiteral(
                   "طيف A·B·I÷Ru زمين II خطر نسبي خيلي زياد و زياد قاب ساختماني، "
                   "مهاربندي همگراي معمولي فولادي A=0.30 I=1.2 Ru=3.5.txt");
        // Too long for a name: the system is shortened at a word, the values kept whole.
        QTest::newRow("A·B·I/Ru, soil IV and a long system name")
            << "Option2" << 4 << lateral::kIntermediateConcreteFrameAndSpecialWall
            << QStringLiteral(
                   "طيف A·B·I÷Ru زمين IV (خطر زياد و خيلي زياد) خطر نسبي خيلي زياد و "
                   "زياد دوگانه يا ترکيبي، قاب خمشي بتني A=0.30 I=1.2 Ru=6.5.txt");
    }

    void offeredNameSaysWhatTheFileHolds() {
        QFETCH(QString, option);
        QFETCH(int, soil);
        QFETCH(int, lateral);
        QFETCH(QString, name);
        ui::Form_Teif window(nullptr);
        Find<QRadioButton>(&window, option)->setChecked(true);
        // Zone row 1 and importance row 1 give A = 0.30 and I = 1.2 in every row, as the ends of
        // the expected names show.
        Choose(window, {.soil = soil, .level = 0, .zone = 1, .importance = 1, .lateral = lateral});
        const QString offered = OfferedName(window);
        QCOMPARE(offered, name);
        // Persian letters take two bytes each in UTF-8, so the limit counts bytes, not characters.
        QVERIFY(offered.toUtf8().size() <= 200);
    }

    // The measured case: the 1,001 rows of 0 to 10 s do not fit on a disk of 8 KB. The
    // engineer is told where and why, and the good file saved before stays whole.
    void fullDiskKeepsTheOldFile() {
        // An 8 KB disk; the test is skipped where one cannot be made.
        testing_disk::SmallDisk disk(8);
        SKIP_WITHOUT_SMALL_DISK(disk);
        ui::Form_Teif window(nullptr);
        // First a small file of 7 rows, which fits on the disk.
        SmallCase(window);
        QFile file(SaveTo(window, disk.filePath("spectrum.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray good = file.readAll();
        file.close();
        QVERIFY(!good.isEmpty());

        // 0 to 10 s by 0.01 s is 1001 rows, more than the disk holds.
        SetRange(window, "10", 0);
        // Saved onto the same path, over the good file.
        SaveTo(window, file.fileName());

        const auto* told = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(told != nullptr);
        QVERIFY2(told->text().contains(file.fileName()) &&
                     told->text().contains("جاي خالي روي ديسک کافي نيست"),
                 qPrintable(told->text()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The old content must be unchanged, and no leftover file may sit beside it.
        QCOMPARE(file.readAll(), good);
        QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"spectrum.txt"});
    }

    void chartIsDrawn() {
        ui::Form_Teif window(nullptr);
        Choose(
            window,
            {.soil = 2, .level = 0, .zone = 0, .importance = 0, .lateral = lateral::kCantilever});
        Find<QCheckBox>(&window, "Check1")->setChecked(true);
        // grab paints the widget off screen, so the window does not need to be shown.
        QImage image = Chart(window)->grab().toImage();
        int spectrum = 0, acceleration = 0, marker = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor colour = image.pixelColor(x, y);
                // Only pixels of exactly each colour count; antialiased edges in blended colours
                // do not.
                spectrum += colour == ui::kSpectrumColour;
                acceleration += colour == ui::kAccelerationColour;
                marker += colour == ui::kMarkerColour;
            }
        }
        // The lower bounds ask for visible lines, not for exact lengths.
        QVERIFY(spectrum > 200);
        QVERIFY(acceleration > 200);
        QVERIFY(marker > 10);
    }
};

QTEST_MAIN(FormTeifTest)
#include "form_teif_test.moc"
