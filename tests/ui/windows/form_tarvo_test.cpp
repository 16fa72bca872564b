/*
 * Checks the empirical period and seismic coefficient window, driving it as a user would: typing
 * into the height and weight boxes, selecting rows in its eight lists, then clicking compute.
 * Choices names the list rows to select and Choose applies them. Compute clicks the button, and
 * Outputs reads the 17 result boxes and factor labels in a fixed order so whole snapshots can be
 * compared. The tests cover the opening state, the results for chosen cases, and refusals that
 * must leave every text unchanged. They also cover the Persian decimal slash, and the child
 * windows the buttons open modally.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "form_tarvo.h"
#include "lateral_systems.h"
#include "lower_bound_text.h"
#include "refusals.h"
#include "twips.h"
#include "window_test_support.h"

namespace lateral = testing_cases::lateral;

using testing_ui::AllTexts;
using testing_ui::Find;
using testing_ui::TextOf;

namespace {

// The code's lower bound of C for the rows chosen, as the window writes it.
QString LowerBound(int zone, int importance) {
    // Passing -1 for zone and importance gives the bound for lists with no selected row, as the
    // window shows it on opening.
    return QString::fromStdString(testing_cases::LowerBoundText(zone, importance));
}

// The list rows to select, -1 leaving a list without a selected row.
struct Choices {
    // Each field defaults to -1, so designated initializers such as Choices{.periodSystem = 1}
    // select only the lists they name.
    int infill = -1;         // List1
    int periodSystem = -1;   // List5
    int increase = -1;       // List7
    int zone = -1;           // List2
    int hazardLevel = -1;    // List8
    int importance = -1;     // List4
    int soil = -1;           // List3
    int lateralSystem = -1;  // List6
};

// Lists given a negative row are skipped, not cleared, so they keep any row selected before; this
// lets a second Choose change one list and leave the rest.
void Choose(const QWidget* window, const Choices& choices) {
    const std::pair<const char*, int> rows[] = {
        {"List1", choices.infill}, {"List5", choices.periodSystem},  {"List7", choices.increase},
        {"List2", choices.zone},   {"List8", choices.hazardLevel},   {"List4", choices.importance},
        {"List3", choices.soil},   {"List6", choices.lateralSystem},
    };
    for (auto [name, row] : rows) {
        if (row >= 0) Find<QListWidget>(window, name)->setCurrentRow(row);
    }
}

// A real mouse click, so compute runs through the button's signal; results or a refusal message
// are in place when it returns.
void Compute(const QWidget* window) {
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
}

// The result boxes and the factor labels, in the order the compute button writes them.
const char* const kOutputs[] = {
    "Text7",      "Text3",      "Text4",      "Text8",      "Text9",      "Text6",
    "Text11",     "Text5",      "Label1(5)",  "Label1(14)", "Label1(17)", "Label1(16)",
    "Label1(15)", "Label1(19)", "Label1(20)", "Label1(21)", "Label1(22)"};

// Returns 17 strings in kOutputs order: the 8 result boxes, Label1(5), then the 8 factor labels.
QStringList Outputs(const QWidget* window) {
    QStringList texts;
    for (const char* name : kOutputs) texts << TextOf(window, name);
    return texts;
}

}  // namespace

// Lets Choices and Refusal travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Choices)
Q_DECLARE_METATYPE(seismic::Refusal)

class FormTarvoTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void opensWithItsOpeningValues() {
        // A null parent, so the window stands alone as a top-level widget owned by the test.
        ui::Form_Tarvo window(nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("Form_Tarvo"));
        QCOMPARE(window.windowTitle(),
                 QStringLiteral("محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4"));
        QCOMPARE(ui::DesignSize(&window), ui::TwipsSize(13185, 9480));
        QCOMPARE(TextOf(&window, "Text1"), QStringLiteral("20"));
        QCOMPARE(TextOf(&window, "Text2"), QStringLiteral("2500"));
        // No list starts with a selected row, which is why a compute right after opening works
        // from defaults.
        for (const char* name :
             {"List1", "List2", "List3", "List4", "List5", "List6", "List7", "List8"}) {
            QVERIFY2(Find<QListWidget>(&window, name)->selectedItems().isEmpty(), name);
        }
        // The lateral system list holds every entry of seismic::LateralSystem, in the order the
        // lateral row constants index.
        QCOMPARE(Find<QListWidget>(&window, "List6")->count(), seismic::LateralSystem.size());
        QCOMPARE(
            Find<QListWidget>(&window, "List6")->item(lateral::kSpecialSteelMomentFrame)->text(),
            QStringLiteral("سيستم قاب خمشي:  - فولادي ويژه"));
        // Results empty, the eight factor labels a single space.
        QStringList opening(9, QString());
        // 9 empty strings plus 8 single spaces make the 17 opening outputs.
        opening << QStringList(8, QStringLiteral(" "));
        QCOMPARE(Outputs(&window), opening);
        QCOMPARE(TextOf(&window, "credit1"), QString());
        QCOMPARE(TextOf(&window, "credit2"), QString());
    }

    // With only the opening height 20 and weight 2500, compute still succeeds: V = C x W, and
    // 0.1083 x 2500 = 270.75 shows as 270.8. Label1(5) stays empty because no lateral system is
    // chosen.
    void computesRightAfterOpening() {
        ui::Form_Tarvo window(nullptr);
        Compute(&window);
        QCOMPARE(Outputs(&window), (QStringList{
                                       "    ضريب زلزله حداقل C= " + LowerBound(-1, -1),
                                       QStringLiteral(" زمان تناوب تجربي  T = 0.7 ثانيه "),
                                       QStringLiteral(" برش پايه  V = 270.8    ton "),
                                       QStringLiteral(" ضريب زلزله C = 0.1083"),
                                       QStringLiteral("ETABS براي استفاده در "),
                                       QStringLiteral(" ضريب بازتاب ساختمان B = 1.857"),
                                       QStringLiteral("  H =  20 m "),
                                       QStringLiteral("  ETABS براي استفاده در  K = 1.1"),
                                       QString(),
                                       QStringLiteral("ضريب رفتار سازه"),
                                       QStringLiteral(" حداکثر ارتفاع مجاز ساختمان"),
                                       QStringLiteral("ضريب بزرگنمايي تغيير مکان جانبي سازه"),
                                       QStringLiteral(" ضريب اضافه مقاومت سازه"),
                                       QStringLiteral("6"),
                                       QStringLiteral("0m"),
                                       QStringLiteral("0"),
                                       QStringLiteral("0"),
                                   }));
        // Opening defaults give no refusal, so no message child exists.
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
    }

    // Each row selects rows in every list it names, so a list wired to the wrong input
    // shows in the numbers.
    void computesTheChosenCase_data() {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<Choices>("choices");
        QTest::addColumn<QStringList>("numbers");  // Cmin, T, V, C, B, H, K
        QTest::addColumn<QStringList>("factors");  // Ru, Omega0, Cd, Hmax

        // V = 0.0984 x 2500 = 246, consistent with the chosen rows.
        Choices steelFrame;
        steelFrame.infill = 0;
        steelFrame.zone = 0;
        steelFrame.soil = 1;
        steelFrame.importance = 2;
        steelFrame.periodSystem = 0;
        steelFrame.lateralSystem = lateral::kSpecialSteelMomentFrame;
        steelFrame.increase = 0;
        steelFrame.hazardLevel = 0;
        QTest::newRow("special steel moment frame")
            << "20"
            << "2500" << steelFrame
            << QStringList{LowerBound(steelFrame.zone, steelFrame.importance),
                           "0.6053",
                           "246",
                           "0.0984",
                           "2.109",
                           "20",
                           "1.053"}
            << QStringList{"7.5", "3", "5.5", "200m"};

        // Only the lateral system is chosen, so the other inputs fall back to their defaults:
        // 0.1857 x 2500 = 464.25 shows as 464.3, and H 12.3456 is written as 12.346.
        Choices noHeightLimit;
        noHeightLimit.lateralSystem = lateral::kOrdinaryConcreteBearingWall;
        QTest::newRow("Hmax 0, typed height kept to 3 decimals")
            << "12.3456"
            << "2500" << noHeightLimit
            << QStringList{LowerBound(-1, -1), "0.7", "464.3", "0.1857", "1.857", "12.346", "1.1"}
            << QStringList{"3.5", "2.5", "3.5", "0m"};

        // The chosen rows put the increased period at 0.5, where B is 2.5 and K is 1; 0.1786 x
        // 1000 = 178.6.
        Choices increasedToTs;
        increasedToTs.zone = 2;
        increasedToTs.soil = 1;
        increasedToTs.importance = 2;
        increasedToTs.periodSystem = 3;
        increasedToTs.lateralSystem = lateral::kOrdinarySteelConcentricBraces;
        increasedToTs.increase = 1;
        increasedToTs.hazardLevel = 1;
        QTest::newRow("increased period lands on Ts: B 2.5, K 1")
            << "16"
            << "1000" << increasedToTs
            << QStringList{LowerBound(increasedToTs.zone, increasedToTs.importance),
                           "0.5",
                           "178.6",
                           "0.1786",
                           "2.5",
                           "16",
                           "1"}
            << QStringList{"3.5", "2", "3.5", "15m"};

        // For a 200 m building, the computed coefficient falls under the lower bound, so C is
        // written as the bound itself and V is that bound times 20000.
        Choices tallConcrete;
        tallConcrete.infill = 1;
        tallConcrete.zone = 0;
        tallConcrete.soil = 0;
        tallConcrete.importance = 2;
        tallConcrete.periodSystem = 1;
        tallConcrete.lateralSystem = lateral::kSpecialConcreteMomentFrame;
        tallConcrete.hazardLevel = 0;
        const QString tallLowerBound = LowerBound(tallConcrete.zone, tallConcrete.importance);
        QTest::newRow("lower bound governs C: V 840, K 2")
            << "200"
            << "20000" << tallConcrete
            << QStringList{tallLowerBound, "5.887", "840", tallLowerBound, "0.289", "200", "2"}
            << QStringList{"7.5", "3", "5.5", "200m"};
    }

    void computesTheChosenCase() {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(Choices, choices);
        QFETCH(QStringList, numbers);
        QFETCH(QStringList, factors);

        ui::Form_Tarvo window(nullptr);
        Find<QLineEdit>(&window, "Text1")->setText(height);
        Find<QLineEdit>(&window, "Text2")->setText(weight);
        Choose(&window, choices);
        Compute(&window);

        // Each result is compared with its fixed caption wrapped around the expected number.
        // Text9's constant note is left out here.
        QCOMPARE(TextOf(&window, "Text7"), "    ضريب زلزله حداقل C= " + numbers[0]);
        QCOMPARE(TextOf(&window, "Text3"), " زمان تناوب تجربي  T = " + numbers[1] + " ثانيه ");
        QCOMPARE(TextOf(&window, "Text4"), " برش پايه  V = " + numbers[2] + "    ton ");
        QCOMPARE(TextOf(&window, "Text8"), " ضريب زلزله C = " + numbers[3]);
        QCOMPARE(TextOf(&window, "Text6"), " ضريب بازتاب ساختمان B = " + numbers[4]);
        QCOMPARE(TextOf(&window, "Text11"), "  H =  " + numbers[5] + " m ");
        QCOMPARE(TextOf(&window, "Text5"), "  ETABS براي استفاده در  K = " + numbers[6]);
        // Label1(5) echoes the text of the chosen lateral system row.
        QCOMPARE(TextOf(&window, "Label1(5)"),
                 Find<QListWidget>(&window, "List6")->item(choices.lateralSystem)->text());
        // The labels are read in the order 19, 22, 21, 20 to match the Ru, Omega0, Cd, Hmax
        // column.
        QCOMPARE((QStringList{TextOf(&window, "Label1(19)"), TextOf(&window, "Label1(22)"),
                              TextOf(&window, "Label1(21)"), TextOf(&window, "Label1(20)")}),
                 factors);
    }

    // No typed weight can push V out of the single range: C stays below 1 (at most
    // 3.25 x 0.35 x 1.4 / 2), so V = C x W is smaller than the largest readable W.
    void refusesAndChangesNothing_data() {
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<int>("periodSystem");
        QTest::addColumn<QString>("box");  // the caption named in the message, if any
        QTest::addColumn<seismic::Refusal>("reason");

        // Each row puts one invalid entry in a box; the box column holds the caption the message
        // must name.
        QTest::newRow("empty height")
            << ""
            << "2500" << -1 << "ارتفاع ساختمان" << seismic::Refusal::EmptyText;
        QTest::newRow("weight not a number")
            << "20"
            << "2500 ton" << -1 << "وزن ساختمان" << seismic::Refusal::NotANumber;
        QTest::newRow("weight with its thousands grouped")
            << "20"
            << "2,500" << -1 << "وزن ساختمان" << seismic::Refusal::NotANumber;
        // 1e39 exceeds the largest finite float, about 3.4e38, so it is refused as out of range,
        // not as a malformed number.
        QTest::newRow("height beyond the single range")
            << "1e39"
            << "2500" << -1 << "ارتفاع ساختمان" << seismic::Refusal::NumberOutOfRange;
        // These rows select a period system, so the height enters the formula and a non-positive
        // value is refused. Their empty caption makes the caption check pass for any message,
        // leaving only the reason text checked.
        QTest::newRow("zero height with a building type")
            << "0"
            << "2500" << 0 << "" << seismic::Refusal::NonPositiveHeight;
        QTest::newRow("negative height with a building type")
            << "-3"
            << "2500" << 4 << "" << seismic::Refusal::NonPositiveHeight;
    }

    void refusesAndChangesNothing() {
        QFETCH(QString, height);
        QFETCH(QString, weight);
        QFETCH(int, periodSystem);
        QFETCH(QString, box);
        QFETCH(seismic::Refusal, reason);

        ui::Form_Tarvo window(nullptr);
        // A first successful compute fills every output, so a refused compute that overwrote any
        // of them would be caught.
        Choose(&window, Choices{.lateralSystem = lateral::kSpecialSteelMomentFrame});
        Compute(&window);  // results on show, so a stray write would be seen
        Find<QLineEdit>(&window, "Text1")->setText(height);
        Find<QLineEdit>(&window, "Text2")->setText(weight);
        // Switching the lateral system changes what Label1(5) and the factors would show, so a
        // partial write before the refusal would differ from the snapshot.
        Choose(&window, Choices{.periodSystem = periodSystem,
                                .lateralSystem = lateral::kReinforcedMasonryBearingWall});
        // AllTexts covers every text in the window, inputs included, not only the outputs.
        const QStringList before = AllTexts(&window);

        Compute(&window);

        auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY(refusal->isVisible());
        QVERIFY(refusal->text().contains(box));
        QVERIFY(refusal->text().contains(ui::RefusalText(reason)));
        delete refusal;  // its own labels are no texts of the window
        QCOMPARE(AllTexts(&window), before);
    }

    // "/" separates the decimals, as Persian writing does: typed as "۲۰/۵" the height
    // is 20.5.
    void typedSlashIsTheDecimalSeparator() {
        // Clearing first removes the opening 20, so the box holds only the typed keys.
        ui::Form_Tarvo typed(nullptr);
        auto* height = Find<QLineEdit>(&typed, "Text1");
        height->clear();
        // Typed key by key, as a Persian keyboard sends them.
        for (QChar key : QStringLiteral("۲۰/۵")) {
            // Each Persian digit and the slash arrive as text with no key code, the way such a
            // layout delivers them.
            QTest::sendKeyEvent(QTest::Click, height, Qt::Key_unknown, QString(key),
                                Qt::NoModifier);
        }
        QCOMPARE(height->text(), QStringLiteral("۲۰/۵"));
        // A period system is selected so the typed height enters the computation and the two
        // windows can be compared on results.
        Choose(&typed, Choices{.periodSystem = 1});
        Compute(&typed);

        ui::Form_Tarvo written(nullptr);
        Find<QLineEdit>(&written, "Text1")->setText("20.5");
        Choose(&written, Choices{.periodSystem = 1});
        Compute(&written);
        QVERIFY(typed.findChild<QMessageBox*>("refusalMessage") == nullptr);
        QCOMPARE(TextOf(&typed, "Text11"), QStringLiteral("  H =  20.5 m "));
        QCOMPARE(Outputs(&typed), Outputs(&written));
    }

    // Changing the height and list rows without clicking compute must leave the outputs as they
    // were; results come only from the compute button.
    void typingWithoutComputingKeepsTheResults() {
        ui::Form_Tarvo window(nullptr);
        Compute(&window);
        const QStringList results = Outputs(&window);
        Find<QLineEdit>(&window, "Text1")->setText("35");
        Choose(&window,
               Choices{.periodSystem = 1, .lateralSystem = lateral::kSpecialSteelMomentFrame});
        QCOMPARE(Outputs(&window), results);
    }

    // Each row pairs a button's object name with the object name of the window it must open.
    void opensItsWindowsModally_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("distribution") << "Command2"
                                      << "Form_EQ";
        QTest::newRow("zoning map") << "Command4"
                                    << "Form_PAHNEBANDI";
        QTest::newRow("increase note") << "Command5"
                                       << "Form_C1";
    }

    void opensItsWindowsModally() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        ui::Form_Tarvo tarvo(nullptr);
        tarvo.show();
        // Computing first fills the outputs, so opening a child window that overwrote them would
        // show in the snapshot.
        Compute(&tarvo);
        const QStringList before = testing_ui::AllTexts(&tarvo);
        QString opened;
        // The handler records the modal's name; the click returns after that modal has closed.
        testing_ui::WhenModalOpens([&](QWidget* modal) { opened = modal->objectName(); });
        Find<QPushButton>(&tarvo, button)->click();
        QCOMPARE(opened, window);
        // Opening and closing the child window leaves every text of this window unchanged.
        QCOMPARE(testing_ui::AllTexts(&tarvo), before);
    }
};

// Generates main with its application object; the moc include is needed for the Q_OBJECT class
// defined here.
QTEST_MAIN(FormTarvoTest)
#include "form_tarvo_test.moc"
