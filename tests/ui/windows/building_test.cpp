// The building file: every window's inputs saved and opened again, bad files refused
// with nothing changed, C and T carried into the storey window bit for bit, results
// computed again on opening, and the windows untouched while no building is open.
#include <bit>
#include <cstdint>
#include <cstring>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "building.h"
#include "building_commands.h"
#include "footer_band.h"
#include "form_eq.h"
#include "form_kontrol.h"
#include "form_mains.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "numbers.h"
#include "program_windows.h"
#include "window_test_support.h"

using testing_ui::Find;
using testing_ui::Make;
using testing_ui::WindowFactory;

namespace {

// A drift table as it is pasted into the checks window: a title line, a line of column names, a
// units line, then one tab-separated line per storey, two here. It is set into TextDrifts as one
// block of text.
const QString kDrifts = QStringLiteral(
    "TABLE:  Story Drifts\n"
    "Story\tOutput Case\tCase Type\tStep Type\tDirection\tDrift\tLabel\tX\tY\tZ\n"
    "\t\t\t\t\t\t\tm\tm\tm\n"
    "Story2\tEQX-Drift\tLinStatic\t\tX\t0.0042\t7\t0\t0\t6\n"
    "Story1\tEQX-Drift\tLinStatic\t\tX\t0.0029\t3\t0\t0\t3\n");
// A base-reaction table to paste into the checks window. The editable drop-downs of that row are
// set to EX and SPECX, which name cases that appear in this table's first column.
const QString kReactions = QStringLiteral(
    "TABLE:  Base Reactions\n"
    "Load Case/Combo\tFX\tFY\tFZ\tMX\tMY\tMZ\n"
    "EX\t-1523.4\t0\t0\t0\t-19000\t1500\n"
    "SPECX Max\t1187.25\t40.1\t0\t95\t7000\t1300\n"
    "SPECX Min\t-1187.25\t-40.1\t0\t-95\t-7000\t-1300\n");

// What is put into a window before it is saved: "name=value" pairs, each set the way
// the control takes it (a box's or table's text, a list's or drop-down's row, a
// switch's "true"/"false", an editable drop-down's text).
using Settings = QStringList;

// Applies each setting in order. The name is the text before the first '='. The value is
// everything after it, so later '=' signs stay in the value. The control's type decides how the
// value is set. A control of none of these five kinds is passed over without a word.
void Put(QWidget* window, const Settings& settings) {
    for (const QString& setting : settings) {
        const QString name = setting.section(u'=', 0, 0);
        const QString value = setting.section(u'=', 1);
        // Find stops the whole run with qFatal when no control has this name, so a misspelt
        // setting cannot pass as an untouched control.
        QWidget* control = Find<QWidget>(window, name);
        if (auto* box = qobject_cast<QLineEdit*>(control)) {
            box->setText(value);
        } else if (auto* paste = qobject_cast<QPlainTextEdit*>(control)) {
            paste->setPlainText(value);
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            // A value that is not a number reads as 0 through toInt(), choosing the first row.
            list->setCurrentRow(value.toInt());
        } else if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // An editable drop-down is given the text itself, such as "EX". A fixed one takes a
            // row index, such as "1".
            if (combo->isEditable()) {
                combo->setEditText(value);
            } else {
                combo->setCurrentIndex(value.toInt());
            }
        } else if (auto* option = qobject_cast<QAbstractButton*>(control)) {
            // Only the exact text "true" checks. Any other value, "false" included, unchecks.
            option->setChecked(value == "true");
        }
    }
}

// Presses the first control that ui::ControlsWithRole reports for the Compute role, by a real
// click, so the compute runs through the window's own handler.
void Compute(QWidget* window) {
    qobject_cast<QPushButton*>(ui::ControlsWithRole(window, ui::Role::Compute).front())->click();
}

// Fixed inputs, then 35 storeys. Storey n gets Text1(n) = 1000 + 10·n, from 1000 at row 0 to 1340
// at row 34, and 3.2 in Text2(n). This fills every row the tall-building walk writes.
Settings TallBuilding() {
    Settings settings{"Text3=0.1234", "Text4=1.25", "Text5=30", "Text13=5000"};
    for (int row = 0; row < 35; ++row) {
        settings << QStringLiteral("Text1(%1)=%2").arg(row).arg(1000 + 10 * row)
                 << QStringLiteral("Text2(%1)=3.2").arg(row);
    }
    return settings;
}

// The saves and opens of a test go to a folder of its own, with no dialog shown: the
// save dialog answers `savePath`, the question about unsaved changes `unsaved`.
struct Answers {
    // What the save-dialog hook installed in initTestCase returns as the chosen path.
    QString savePath;
    // What the unsaved-changes hook answers. Discard unless a test sets otherwise.
    ui::UnsavedAnswer unsaved = ui::UnsavedAnswer::Discard;
    // Raised by one each time the unsaved-changes hook runs, so a test can tell whether the
    // question was put.
    int asked = 0;
};

// The message box of `name` over `window`, closed; its text, or empty without one.
QString TakeMessage(QWidget* window, const QString& name) {
    // The box is looked up by object name among all of the window's descendants. It is deleted
    // once read, so a second call finds nothing. An empty result therefore means no such message
    // was left open.
    auto* box = window->findChild<QMessageBox*>(name);
    if (box == nullptr) return QString();
    const QString text = box->text();
    delete box;
    return text;
}

// A file that cannot be opened reads as empty bytes.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

// True only when the file opened for writing and every byte was written. WriteOnly replaces any
// earlier content.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class BuildingTest : public QObject {
    Q_OBJECT

  private:
    // Holds the saved buildings and the settings file. It is removed with the test object.
    QTemporaryDir folder_;
    // Shared with the dialog hooks through the captured `this`, so a test steers them by changing
    // these fields. It is reset before each test.
    Answers answers_;

    // A path inside the test's own folder. A file of that name need not exist.
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // A building saved from `window` as it stands, under `name`.
    QString SaveFrom(QWidget* window, const QString& name) {
        // The window's inputs are recorded into the open building before the save, so the file
        // holds them as they stand. The save hook is then aimed at `name`. The result is empty
        // when SaveBuildingAs reports failure.
        ui::RecordInputs(window);
        answers_.savePath = PathOf(name);
        if (!ui::SaveBuildingAs(window)) return QString();
        return answers_.savePath;
    }

  private slots:
    // The settings path is set first, so anything stored in INI settings at user scope goes to the
    // temporary folder, not the user's own.
    void initTestCase() {
        QVERIFY(folder_.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.filePath("config"));
        testing_ui::ConfigureTestApplication();
        ui::InstallBuildingCommands();
        // The open hook always answers empty. The save and unsaved hooks read answers_ at the
        // moment they run, and the unsaved hook counts each call.
        ui::SetBuildingDialogs(
            {.openPath = [](QWidget*) { return QString(); },
             .savePath = [this](QWidget*, const QString&) { return answers_.savePath; },
             .unsaved =
                 [this](QWidget*) {
                     ++answers_.asked;
                     return answers_.unsaved;
                 }});
    }
    void init() {
        // Each test starts with no building open, no save path, a Discard answer and no question
        // counted.
        ui::CurrentBuilding().reset();
        answers_ = Answers{};
    }

    // Every window's inputs come back as they were saved, with the results of its
    // compute, whatever is chosen or left unchosen.
    void roundTrip_data() {
        // `settings` is applied with Put. `compute` says whether a compute runs before the save.
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<Settings>("settings");
        QTest::addColumn<bool>("compute");
        // Every list has a row chosen, so nothing is left at its default.
        QTest::newRow("empirical, every list chosen")
            << Make<ui::Form_Tarvo>()
            << Settings{"Text1=31.5", "Text2=4321.5", "List1=1", "List5=2", "List7=0",
                        "List2=1",    "List8=0",      "List4=2", "List3=3", "List6=7"}
            << true;
        // A non-numeric box and no rows chosen. These inputs are saved as typed, without results.
        QTest::newRow("empirical, no row chosen")
            << Make<ui::Form_Tarvo>() << Settings{"Text1=12", "Text2=abc"} << false;
        QTest::newRow("analytical")
            << Make<ui::Form_Tarvotahlili>()
            << Settings{"Text1=0.85", "Text2=9000", "List1=0", "List6=1", "List2=2",
                        "List8=1",    "List4=1",    "List3=1", "List7=3"}
            << true;
        // The spectral window, computed.
        QTest::newRow("spectral") << Make<ui::Form_Tarvozb>() << Settings{"Text1=0.73", "List3=2"}
                                  << true;
        // The 35-storey building, computed, with the longest results.
        QTest::newRow("storeys, 35 storeys") << Make<ui::Form_EQ>() << TallBuilding() << true;
        // Switches, an option button and a fixed drop-down are saved without any compute.
        QTest::newRow("whole spectrum choices")
            << Make<ui::Form_Teif>()
            << Settings{"List1=2", "List2=1",  "List3=0",    "List4=3",     "List5=4",
                        "Text1=6", "Combo1=1", "Text2=0.75", "Check1=true", "Option2=true"}
            << false;
        // Pasted tables, editable drop-downs set by text and a fixed one set by row, then
        // computed.
        QTest::newRow("checks, pasted tables")
            << Make<ui::Form_Kontrol>()
            << Settings{"List6=4",         "TextDrifts=" + kDrifts, "TextReactions=" + kReactions,
                        "ComboStaticX=EX", "ComboSpectralX=SPECX",  "TextShare=90",
                        "ComboUnit=1"}
            << true;
    }
    // Fills a window, saves it and opens the file with no building open. A fresh window must then
    // show the very same state and texts.
    void roundTrip() {
        QFETCH(WindowFactory, make);
        QFETCH(Settings, settings);
        QFETCH(bool, compute);
        QVERIFY(ui::NewBuilding(nullptr));
        // The identity mixes right-to-left text with Latin letters and digits, so the comparison
        // after opening covers that text as well.
        ui::CurrentBuilding()->building.identity = {
            QStringLiteral("برج مسکوني ياس — Block B"), QStringLiteral("تهران، خيابان آزادي"),
            QStringLiteral("Sara Ahmadi"), QStringLiteral("1-23-45678"),
            QStringLiteral("ويرايش 2")};
        const std::unique_ptr<QWidget> window = make();
        Put(window.get(), settings);
        if (compute) {
            Compute(window.get());
            // A refused compute leaves a refusalMessage box, and taking it empties the window of
            // it. An empty text means the compute was taken.
            QVERIFY2(TakeMessage(window.get(), "refusalMessage").isEmpty(), "compute refused");
        }
        const desktop::WindowState saved = ui::CaptureWindow(window.get());
        // Results are stored exactly when a compute ran. With no compute, the result list must be
        // empty.
        QCOMPARE(saved.results.empty(), !compute);
        const desktop::Building before = ui::CurrentBuilding()->building;
        const QString path = SaveFrom(window.get(), "round trip.s2800");
        QVERIFY(!path.isEmpty());
        // A successful save leaves the building unmodified.
        QVERIFY(!ui::CurrentBuilding()->modified);

        // Dropping the building before the open ensures every value seen afterwards comes from the
        // file.
        ui::CurrentBuilding().reset();
        QVERIFY(ui::OpenBuildingFile(nullptr, path));
        const desktop::Building& opened = ui::CurrentBuilding()->building;
        QCOMPARE(opened.identity, before.identity);
        // No differences means each stored result matched what this version computes from the
        // stored inputs.
        QVERIFY(ui::CurrentBuilding()->differences.empty());
        const std::unique_ptr<QWidget> again = make();
        ui::ApplyBuilding(again.get());
        // A second window from the same factory, given the opened building, must capture equal to
        // the saved state.
        QVERIFY(ui::CaptureWindow(again.get()) == saved);
        // The drawn texts, results included, match the window that was saved.
        QCOMPARE(testing_ui::AllTexts(again.get()), testing_ui::AllTexts(window.get()));
        // Opening the window as it was saved changes nothing in the building.
        ui::RecordInputs(again.get());
        // Recording the inputs as they were opened must not mark the building changed.
        QVERIFY(!ui::CurrentBuilding()->modified);
    }

    // A file this program cannot take is refused whole, naming what is wrong; the
    // building open and the window on the screen stay as they were, and the file is
    // not written.
    void badFile_data() {
        // `told` is a piece of text the refusal message must contain.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("told");
        // JSON written with ' for ", which the file has.
        const auto json = [](const QByteArray& text) {
            // Every ' becomes ". In the identification row, the engineer's value opens with ' and
            // closes with an escaped ", so both end up as ".
            return QByteArray(text).replace('\'', '"');
        };
        // A well-formed header: the expected format name and formatVersion 1. Then `extra`
        // members, then the given windows. Each row below breaks one rule.
        const auto file = [json](const char* windows, const char* extra = "") {
            return json(QByteArray("{'format': 'Seismic 2800 building', 'formatVersion': 1, ") +
                        extra + "'windows': {" + windows + "}}");
        };
        QTest::newRow("not this program's")
            << QByteArray("TABLE: Story Drifts\n1\t2\n") << QStringLiteral("Seismic 2800 نيست");
        QTest::newRow("another program's JSON")
            << json("{'name': 'a', 'version': 1}") << QStringLiteral("Seismic 2800 نيست");
        QTest::newRow("empty") << QByteArray() << QStringLiteral("خالي");
        QTest::newRow("newer format version")
            << json("{'format': 'Seismic 2800 building', 'formatVersion': 2}")
            << QStringLiteral("نسخه 2");
        // The header is 56 characters and "'windows': {" adds 12. So the first 70 bytes end two
        // characters into the window's name, inside an unclosed object.
        QTest::newRow("cut short") << file("'Form_Tarvozb': {'inputs': {'Text1': '0.5'}}").left(70)
                                   << QStringLiteral("ناتمام");
        QTest::newRow("wrong type: number for a box")
            << file("'Form_Tarvo': {'inputs': {'Text1': 20}}")
            << QStringLiteral("Form_Tarvo › inputs › Text1");
        QTest::newRow("wrong type: text for a row")
            << file("'Form_Tarvo': {'inputs': {'List6': '3'}}")
            << QStringLiteral("Form_Tarvo › inputs › List6");
        // The list exists, but the row index is past its rows.
        QTest::newRow("row that does not exist") << file("'Form_Tarvo': {'inputs': {'List6': 99}}")
                                                 << QStringLiteral("رديف 99 وجود ندارد");
        QTest::newRow("negative row") << file("'Form_Tarvozb': {'inputs': {'List3': -1}}")
                                      << QStringLiteral("رديف -1 وجود ندارد");
        QTest::newRow("drop-down row that does not exist")
            << file("'Form_Teif': {'inputs': {'Combo1': 40}}")
            << QStringLiteral("Form_Teif › inputs › Combo1");
        // 1.5 is not a whole number.
        QTest::newRow("lateral system out of range")
            << file("", "'lateralSystem': 1.5, ") << QStringLiteral("lateralSystem");
        // A negative carried value is expected to be told as out of range.
        QTest::newRow("carried value out of range")
            << file("'Form_EQ': {'inputs': {'Text3': '0.1'}, 'carried': {'Text3': -0.1}}")
            << QStringLiteral("خارج از محدوده");
        QTest::newRow("carried value not a float")
            << file("'Form_EQ': {'inputs': {'Text3': '0.1'}, 'carried': {'Text3': 0.1}}")
            << QStringLiteral("Form_EQ › carried › Text3");
        // Index 35 is one past the last storey row that TallBuilding fills (0 to 34).
        QTest::newRow("a control the window does not have")
            << file("'Form_EQ': {'inputs': {'Text1(35)': '100'}}")
            << QStringLiteral("Form_EQ › inputs › Text1(35)");
        QTest::newRow("a window the program does not have")
            << file("'Form_Nothing': {}") << QStringLiteral("windows › Form_Nothing");
        // An engineer's name of 41 characters.
        QTest::newRow("identification too long")
            << file(
                   "",
                   ("'identification': {'engineer': '" + QByteArray(41, 'a') + "\"}, ").constData())
            << QStringLiteral("identification › engineer");
        // In the C source, "1\\n" is a 1, a backslash and an n. JSON reads that as "1" and a
        // newline, so the table holds 16,100 lines.
        QTest::newRow("a table longer than a check takes")
            << file(("'Form_Kontrol': {'inputs': {'TextDrifts': '" +
                     QByteArray("1\\n").repeated(16100) + "\"}}")
                        .constData())
            << QStringLiteral("Form_Kontrol › inputs › TextDrifts");
    }
    // A good building is saved and shown first. A refused open must then change neither that
    // building, nor the window, nor the bad file.
    void badFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        // A building is open and a window shows its values.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvozb window(nullptr);
        Put(&window, {"Text1=0.4", "List3=1"});
        Compute(&window);
        const QString good = SaveFrom(&window, "good.s2800");
        QVERIFY(!good.isEmpty());
        const desktop::Building building = ui::CurrentBuilding()->building;
        const QStringList shown = testing_ui::AllTexts(&window);

        const QString path = PathOf("bad.s2800");
        // The bad bytes go to a file of their own, so the good save is left as it was.
        QVERIFY(WriteAll(path, bytes));
        // The modification time shows later whether the open rewrote the file.
        const QDateTime written = QFileInfo(path).lastModified();
        QVERIFY(!ui::OpenBuildingFile(&window, path));
        const QString message = TakeMessage(&window, "buildingNotOpened");
        QVERIFY2(message.contains(told), qPrintable(message));
        // The building was just saved, so no unsaved-changes question is expected before the
        // refusal.
        QCOMPARE(answers_.asked, 0);
        QVERIFY(ui::CurrentBuilding()->building == building);
        QCOMPARE(ui::CurrentBuilding()->path, good);
        QCOMPARE(testing_ui::AllTexts(&window), shown);
        // Both the bytes and the time stay the same: the refused file was not written back.
        QCOMPARE(ReadAll(path), bytes);
        QCOMPARE(QFileInfo(path).lastModified(), written);
    }

    // C and T go from the coefficient window into the storey window exactly as computed,
    // shown rounded; typing over one replaces it; both survive a save and an open.
    void carriedCoefficients() {
        // Computed with no building open. The values are carried by reading the opener window
        // directly.
        ui::Form_Tarvo coefficients(nullptr);
        Put(&coefficients, {"Text1=23.7", "Text2=3333", "List1=0", "List5=1", "List7=1", "List2=0",
                            "List8=0", "List4=1", "List3=2", "List6=5"});
        Compute(&coefficients);
        const auto carried = coefficients.CarriedCT();
        QVERIFY(carried);
        // Unrounded: the numbers differ from what four decimals show.
        QVERIFY(QString::number(double(carried->C), 'g', 9).size() > 6);

        QVERIFY(ui::NewBuilding(nullptr));
        // Opened with the computed coefficient window as its opener, so a take button is offered.
        ui::Form_EQ storeys(&coefficients);
        Find<QPushButton>(&storeys, "CommandTakeCT")->click();
        QCOMPARE(testing_ui::TextOf(&storeys, "Text3"), ui::Rounded(carried->C, 4));
        QVERIFY(!testing_ui::TextOf(&storeys, "LabelCarried").isEmpty());
        Compute(&storeys);
        // bit_cast to std::uint32_t only compiles for a four-byte type. C and T are therefore
        // compared bit for bit, not within a tolerance.
        QCOMPARE(std::bit_cast<std::uint32_t>(storeys.Last()->in.C),
                 std::bit_cast<std::uint32_t>(carried->C));
        QCOMPARE(std::bit_cast<std::uint32_t>(storeys.Last()->in.T),
                 std::bit_cast<std::uint32_t>(carried->T));

        const QString path = SaveFrom(&storeys, "carried.s2800");
        QVERIFY(!path.isEmpty());
        // The reopened window has no opener, so the carried C and T can only come from the file.
        ui::CurrentBuilding().reset();
        QVERIFY(ui::OpenBuildingFile(nullptr, path));
        QVERIFY(ui::CurrentBuilding()->differences.empty());
        ui::Form_EQ reopened(nullptr);
        ui::ApplyBuilding(&reopened);
        QCOMPARE(std::bit_cast<std::uint32_t>(reopened.Last()->in.C),
                 std::bit_cast<std::uint32_t>(carried->C));
        QVERIFY(!testing_ui::TextOf(&reopened, "LabelCarried").isEmpty());

        // Backspace removes the box's last character and "7" takes its place. A box showing 0.1234
        // then reads 0.1237.
        QTest::keyClick(Find<QLineEdit>(&reopened, "Text3"), Qt::Key_Backspace);
        QTest::keyClicks(Find<QLineEdit>(&reopened, "Text3"), "7");
        Compute(&reopened);
        // The typed C is the rounded text with its last digit turned into 7, read as a float. T
        // stays carried bit for bit.
        QCOMPARE(reopened.Last()->in.C,
                 ui::Rounded(carried->C, 4).chopped(1).append(u'7').toFloat());
        QCOMPARE(std::bit_cast<std::uint32_t>(reopened.Last()->in.T),
                 std::bit_cast<std::uint32_t>(carried->T));
        // Only T remains carried, and the carried label is expected to begin with T.
        QVERIFY(testing_ui::TextOf(&reopened, "LabelCarried").startsWith(u'T'));
    }

    // The storey window offers nothing to take when its opener has no current result.
    void nothingToTakeBeforeACompute() {
        // The opener has no result yet, so the storey window creates no take button at all, not
        // even a disabled one.
        ui::Form_Tarvo coefficients(nullptr);
        ui::Form_EQ storeys(&coefficients);
        QVERIFY(storeys.findChild<QPushButton*>("CommandTakeCT") == nullptr);
    }

    // A stored result this version computes differently is told when its window opens,
    // with both texts; the window shows this version's.
    void differentResultTold() {
        // The stored result is replaced with one this version does not compute. The message must
        // give both the stored text and this version's.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvozb window(nullptr);
        Put(&window, {"Text1=0.6", "List3=3"});
        Compute(&window);
        // The result this version computes for these inputs.
        const QString now = Find<QLineEdit>(&window, "Text6")->text();
        const QString path = SaveFrom(&window, "older.s2800");
        // QJsonObject members are values, not references. Each nested object is therefore changed
        // and written back up through windows and file, or the edit would be lost.
        QJsonObject file = QJsonDocument::fromJson(ReadAll(path)).object();
        QJsonObject windows = file["windows"].toObject();
        QJsonObject spectral = windows["Form_Tarvozb"].toObject();
        QJsonObject results = spectral["results"].toObject();
        results["Text6"] = QStringLiteral("B = 2.71828");
        spectral["results"] = results;
        windows["Form_Tarvozb"] = spectral;
        file["windows"] = windows;
        QVERIFY(WriteAll(path, QJsonDocument(file).toJson()));

        QVERIFY(ui::OpenBuildingFile(nullptr, path));
        ui::Form_Tarvozb reopened(nullptr);
        ui::ApplyBuilding(&reopened);
        // The message may only appear once events have been processed, so it is polled instead of
        // looked for once.
        QTRY_VERIFY(reopened.findChild<QMessageBox*>("differentResults") != nullptr);
        const QString told = TakeMessage(&reopened, "differentResults");
        QVERIFY2(told.contains("2.71828") && told.contains(now), qPrintable(told));
        // The window shows this version's result, not the stored one.
        QCOMPARE(testing_ui::TextOf(&reopened, "Text6"), testing_ui::TextOf(&window, "Text6"));
        // This version's result is now the building's.
        QVERIFY(ui::CurrentBuilding()->modified);
    }

    // The checks window takes the building's lateral system, as the last coefficient
    // compute chose it.
    void checksTakeTheLateralSystem() {
        // An analytical compute with List7 at row 6 is expected to set the building's lateral
        // system to 6.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvotahlili coefficients(nullptr);
        Put(&coefficients,
            {"Text1=0.85", "Text2=9000", "List2=2", "List8=1", "List4=1", "List3=1", "List7=6"});
        Compute(&coefficients);
        QCOMPARE(ui::CurrentBuilding()->building.lateralSystem, 6);
        ui::Form_Kontrol checks(nullptr);
        ui::ApplyBuilding(&checks);
        // The checks window's List6 takes that system as its current row.
        QCOMPARE(Find<QListWidget>(&checks, "List6")->currentRow(), 6);
        // Applied again (a building opened over the open window), it says so once.
        ui::ApplyBuilding(&checks);
        // A second apply must not add the marker text again: it appears exactly once.
        QCOMPARE(testing_ui::TextOf(&checks, "LabelSystem").count("از ساختمان"), 1);
    }

    // Unsaved changes show in the title and are asked about before the building closes.
    void unsavedChanges() {
        // The title carries the modified mark. Each path that would close the building asks first,
        // and a Cancel answer keeps the building open.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvozb window(nullptr);
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("ساختمان جديد")));
        QVERIFY(!window.isWindowModified());
        Put(&window, {"Text1=0.6", "List3=3"});
        Compute(&window);
        QVERIFY(window.isWindowModified());
        // With Cancel, closing the building and starting a new one both return false.
        answers_.unsaved = ui::UnsavedAnswer::Cancel;
        QVERIFY(!ui::MayCloseBuilding(&window));
        QVERIFY(!ui::NewBuilding(&window));
        QVERIFY(ui::CurrentBuilding()->modified);
        // Quitting asks too; cancelled, the main window stays.
        ui::Form_MAINS main;
        main.show();
        const int asked = answers_.asked;
        // Closing the main window asks exactly once more and is refused, so the window stays
        // visible.
        QVERIFY(!main.close());
        QCOMPARE(answers_.asked, asked + 1);
        QVERIFY(main.isVisible());
        // With Save, the save hook's path is written. The mark clears, the title begins with the
        // file's base name, and the file heads the recent list.
        answers_.unsaved = ui::UnsavedAnswer::Save;
        answers_.savePath = PathOf("asked.s2800");
        QVERIFY(ui::MayCloseBuilding(&window));
        QVERIFY(QFile::exists(answers_.savePath));
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.windowTitle().startsWith(QStringLiteral("asked")));
        QCOMPARE(ui::RecentBuildings().value(0), answers_.savePath);
    }

    // A save that cannot be written is told, and the building stays unsaved.
    void failedSaveTold() {
        // A path inside a folder that does not exist cannot be written.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvozb window(nullptr);
        Put(&window, {"List3=1"});
        Compute(&window);
        answers_.savePath = PathOf("no such folder/x.s2800");
        QVERIFY(!ui::SaveBuildingAs(&window));
        // The failed save leaves a buildingNotSaved message. The building stays modified and keeps
        // no path.
        QVERIFY(!TakeMessage(&window, "buildingNotSaved").isEmpty());
        QVERIFY(ui::CurrentBuilding()->modified);
        QVERIFY(ui::CurrentBuilding()->path.isEmpty());
    }

    // Without a building every window opens and closes as it always has.
    void noBuildingLeavesWindowsAlone() {
        // init left no building open. For each window, one copy is left alone and one is given the
        // building. Both must read the same, and the title has no "[*]" placeholder.
        for (const testing_ui::NamedWindow& named : testing_ui::EveryWindow()) {
            const std::unique_ptr<QWidget> fresh = named.make();
            const std::unique_ptr<QWidget> window = named.make();
            ui::ApplyBuilding(window.get());
            QCOMPARE(testing_ui::AllTexts(window.get()), testing_ui::AllTexts(fresh.get()));
            QCOMPARE(window->windowTitle(), fresh->windowTitle());
            QVERIFY(!window->windowTitle().contains("[*]"));
            ui::RecordInputs(window.get());
            // Recording inputs with no building open does not create one.
            QVERIFY(!ui::CurrentBuilding());
        }
    }

    // The dossier: each coefficient report with its sheet, then the storey page, the
    // windows without a page left out, one footer counting the pages across it.
    void dossier() {
        // Builds a building with a computed coefficient report, a spectral result and a storey
        // compute. The dossier is then checked page by page.
        QVERIFY(ui::NewBuilding(nullptr));
        ui::Form_Tarvo coefficients(nullptr);
        Put(&coefficients, {"Text1=23.7", "Text2=3333", "List1=0", "List5=1", "List7=1", "List2=0",
                            "List8=0", "List4=1", "List3=2", "List6=5"});
        Compute(&coefficients);
        ui::Form_Tarvozb spectral(nullptr);
        Put(&spectral, {"List3=1"});
        Compute(&spectral);
        ui::Form_EQ storeys(nullptr);
        // The storey window is computed as it opens, with no opener and no inputs set.
        Compute(&storeys);
        const auto dossier = ui::BuildingDossier(ui::CurrentBuilding()->building);
        QVERIFY(dossier);
        QVERIFY(dossier->sheet.empty());
        QStringList identities;
        // The pages' identities, in the order printed.
        for (const report::ReportPage& page : dossier->pages) identities << page.identity;
        const QString storeyPage = identities.back();
        // At least three pages, the last being the storey page, which appears once and is not the
        // first.
        QVERIFY2(identities.size() >= 3, qPrintable(identities.join(" | ")));
        QVERIFY(identities.front() != storeyPage);
        QCOMPARE(identities.count(storeyPage), 1);

        const report::PrintedDocument printed{.title = "dossier",
                                              .pages = dossier->pages,
                                              .identification = {},
                                              .date = QDate(2026, 12, 13)};
        // Footer index 1 is the second page: indices start at 0 and page numbers at 1. The total
        // counts every page of the dossier.
        const auto footer = report::PageFooter(printed, 1);
        QVERIFY(footer);
        QCOMPARE(footer->page, 2);
        QCOMPARE(footer->pages, int(identities.size()));

        ui::CurrentBuilding().reset();
        // An empty building, with none open, gives no dossier.
        QVERIFY(!ui::BuildingDossier(desktop::Building{}));
    }

    // The file's rules come from the windows: every building window has its inputs,
    // and every window of the program with inputs is a building window.
    void everyWindowHasItsRules() {
        // The schema has one rule per building window, each with inputs, and at least one lateral
        // system.
        const desktop::BuildingSchema& schema = ui::ProgramSchema();
        QCOMPARE(schema.windows.size(), ui::BuildingWindows().size());
        for (const desktop::WindowRule& rule : schema.windows) {
            QVERIFY2(!rule.inputs.empty(), qPrintable(rule.name));
        }
        QVERIFY(schema.lateralSystems > 0);
        for (const ui::ProgramWindow& entry : ui::ProgramWindows()) {
            const std::unique_ptr<QWidget> window = entry.make();
            // A window has rule inputs exactly when it is marked as kept in the building. A
            // mismatch names the window.
            QVERIFY2(ui::RuleOfWindow(window.get()).inputs.empty() != entry.keptInBuilding,
                     qPrintable(window->objectName()));
        }
    }
};

// Creates the application and runs the slots in order: initTestCase once, then init before each
// test.
QTEST_MAIN(BuildingTest)
#include "building_test.moc"
