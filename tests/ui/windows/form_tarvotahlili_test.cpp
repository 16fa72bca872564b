/*
 * Drives ui::Form_Tarvotahlili through Qt Test. Each test builds a fresh window, fills the two
 * typed fields and five list rows through Enter, presses Command1 through Compute, and reads
 * result boxes and labels by object name. An Inputs value carries one case, and a row of -1 leaves
 * that list with nothing selected. Data-driven slots pair an Inputs value with a map from object
 * name to the exact sentence expected. Refusal and no-effect cases compare a snapshot of every
 * text taken before and after the press.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "form_tarvotahlili.h"
#include "lateral_systems.h"
#include "lower_bound_text.h"
#include "refusals.h"
#include "text_direction.h"
#include "twips.h"
#include "window_test_support.h"

namespace lateral = testing_cases::lateral;

using testing_ui::Find;
using testing_ui::TextOf;

namespace {

using Texts = QMap<QString, QString>;

// The code's lower bound of C for the rows chosen, as the window writes it.
QString LowerBound(int zone, int importance) {
    // Takes the value from the shared case table, so the expected sentences follow that table; -1
    // for both rows is the case with nothing selected.
    return QString::fromStdString(testing_cases::LowerBoundText(zone, importance));
}

// The typed numbers and the rows of the five lists that feed the calculation.
struct Inputs {
    // These defaults equal the texts the window opens with, so Inputs{} reproduces the opening
    // state.
    QString period = QStringLiteral("2");
    QString weight = QStringLiteral("2500");
    // Each row index below is handed straight to Select, where -1 means the list keeps no
    // selection.
    int zone = -1;        // List2
    int soil = -1;        // List3
    int importance = -1;  // List4
    int lateral = -1;     // List7
    int hazard = -1;      // List8
};

// Clearing instead of choosing a row lets a case run the calculation with an empty list.
void Select(QWidget* window, const char* list, int row) {
    auto* box = Find<QListWidget>(window, QString::fromLatin1(list));
    if (row < 0) {
        box->clearSelection();
    } else {
        box->setCurrentRow(row);
    }
}

// Every field of the case is written, so each call fully replaces what an earlier Enter set; List1
// and List6 are never touched here.
void Enter(QWidget* window, const Inputs& in) {
    Find<QLineEdit>(window, "Text1")->setText(in.period);
    Find<QLineEdit>(window, "Text2")->setText(in.weight);
    Select(window, "List2", in.zone);
    Select(window, "List3", in.soil);
    Select(window, "List4", in.importance);
    Select(window, "List7", in.lateral);
    Select(window, "List8", in.hazard);
}

// Sends a real left mouse click, so the press takes the same event path a user's click would.
void Compute(QWidget* window) {
    QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
}

}  // namespace

// Needed so Inputs can be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Inputs)

class FormTarvotahliliTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void opensWithTheTypedDefaultsAndNoResults() {
        ui::Form_Tarvotahlili window(nullptr);
        QCOMPARE(window.objectName(), QStringLiteral("Form_Tarvotahlili"));
        // The expected client size is given in twips and converted by TwipsSize before comparing.
        QCOMPARE(ui::DesignSize(&window), ui::TwipsSize(13200, 9465));
        QCOMPARE(TextOf(&window, "Text1"), QStringLiteral("2"));
        QCOMPARE(TextOf(&window, "Text2"), QStringLiteral("2500"));
        for (const char* list : {"List1", "List2", "List3", "List4", "List6", "List7", "List8"}) {
            QCOMPARE(Find<QListWidget>(&window, list)->selectedItems().size(), 0);
        }
        // Every result box and label starts empty; only Label1(19) starts with a single space,
        // checked after the loop.
        for (const char* result :
             {"Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11",
              "Text12", "Label1(1)", "Label18(0)", "Label18(1)"}) {
            QVERIFY2(TextOf(&window, result).isEmpty(), result);
        }
        QCOMPARE(TextOf(&window, "Label1(19)"), QStringLiteral(" "));
    }

    void focusStartsInThePeriodWithComputeNext() {
        ui::Form_Tarvotahlili window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // Focus must land on the period field, and the next widget in the focus chain must be the
        // compute button.
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "Text1"));
        QCOMPARE(Find<QLineEdit>(&window, "Text1")->nextInFocusChain(),
                 Find<QPushButton>(&window, "Command1"));
    }

    // The rows this window words differently from the code tables.
    void listsShowTheirOwnWording() {
        ui::Form_Tarvotahlili window(nullptr);
        auto rowText = [&](const char* list, int row) {
            // Direction marks are stripped first, so the comparison sees only the visible wording.
            return ui::WithoutDirectionMarks(Find<QListWidget>(&window, list)->item(row)->text());
        };
        QCOMPARE(rowText("List2", 1), QStringLiteral("A=0.30  پهنه با خطر نسبي زياد"));
        QCOMPARE(rowText("List2", 2), QStringLiteral("A=0.25   پهنه با خطر نسبي متوسط"));
        QCOMPARE(rowText("List2", 3), QStringLiteral("A=0.20   پهنه با خطر نسبي کم"));
        QCOMPARE(rowText("List3", 0), QStringLiteral("I  نوع"));
        QCOMPARE(rowText("List3", 4), QStringLiteral("خطر نسبي زياد وخيلي زياد - IV نوع"));
        QCOMPARE(rowText("List4", 0), QStringLiteral("گروه 1- ضريب اهميت 1/4"));
        QCOMPARE(rowText("List4", 1), QStringLiteral("گروه 2 - ضريب اهميت 1/2"));
        QCOMPARE(rowText("List4", 2), QStringLiteral("گروه 3 - ضريب اهميت 1"));
        // List7 and List6 take their rows from the code tables, so only their counts are compared.
        QCOMPARE(Find<QListWidget>(&window, "List7")->count(), seismic::LateralSystem.size());
        QCOMPARE(Find<QListWidget>(&window, "List6")->count(), seismic::PeriodSystem.size());
    }

    void computeWritesTheSentences_data() {
        QTest::addColumn<Inputs>("inputs");
        QTest::addColumn<Texts>("expected");

        // With no row chosen the window still computes: C = 0.0474 and W = 2500 give V = 0.0474 ×
        // 2500 = 118.5 ton, as the map expects.
        QTest::newRow("opening values, no rows")
            << Inputs{}
            << Texts{
                   {"Text10", "    ضريب زلزله حداقل C= " + LowerBound(-1, -1)},
                   {"Text3", "  زمان تحليلي T(Etabs ) = 2 ثانيه "},
                   {"Text4", " برش پايه  V = 118.5    ton "},
                   {"Text8", "ضريب زلزله C =  0.0474"},
                   {"Text9", "ETABS براي استفاده در "},
                   {"Text6", " ضريب بازتاب ساختمان B = 0.812"},
                   {"Text5", "  ETABS براي استفاده در  K = 1.75"},
                   {"Text7", "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر"},
                   {"Text12", "باشد براي طراحي المان استفاده ميشود"},
                   {"Text11", "1.25T>T(Etabs) "},
                   {"Label1(1)", ""},
                   {"Label1(14)", "ضريب رفتار سازه"},
                   {"Label1(15)", " ضريب اضافه مقاومت سازه"},
                   {"Label1(16)", "ضريب بزرگنمايي تغيير مکان جانبي سازه"},
                   {"Label1(17)", " حداکثر ارتفاع مجاز ساختمان"},
                   {"Label1(19)", "6"},
                   {"Label1(22)", "0"},
                   {"Label1(21)", "0"},
                   {"Label1(20)", "0m"},
               };
        // V = 13.75 exactly: a tie at one decimal goes to the even digit.
        QTest::newRow("base shear tie")
            << Inputs{"0.05", "100", 2, 2, 2, lateral::kBuildingFrameMasonryWall, 0}
            << Texts{{"Text4", " برش پايه  V = 13.8    ton "},
                     {"Text8", "ضريب زلزله C =  0.1375"},
                     {"Text6", " ضريب بازتاب ساختمان B = 1.65"},
                     {"Text3", "  زمان تحليلي T(Etabs ) = 0.05 ثانيه "}};
        // Designated initialisers keep every other field at its default (period 2, weight 2500, no
        // rows in the other lists); only the frame's own labels are checked.
        QTest::newRow("special concrete moment frame")
            << Inputs{.lateral = lateral::kSpecialConcreteMomentFrame}
            << Texts{{"Label1(1)", "سيستم قاب خمشي :  -  بتن مسلح ويژه"},
                     {"Label1(19)", "7.5"},
                     {"Label1(22)", "3"},
                     {"Label1(21)", "5.5"},
                     {"Label1(20)", "200m"}};
        // Cmin governs; the long period holds K at 2.
        QTest::newRow("lower bound and long period")
            << Inputs{"4.5", "3000", 3, 0, 3, lateral::kSpecialConcreteMomentFrame, 1}
            << Texts{{"Text8", "ضريب زلزله C =  " + LowerBound(3, 3)},
                     {"Text10", "    ضريب زلزله حداقل C= " + LowerBound(3, 3)},
                     {"Text4", " برش پايه  V = 57.6    ton "},
                     {"Text5", "  ETABS براي استفاده در  K = 2"}};
    }

    // Only the widgets named in a row's map are compared, so each row lists just the texts its
    // case is about. In the lower-bound row, V = 57.6 on W = 3000 matches C = 0.0192, the same V =
    // C × W link as 0.1375 × 100 = 13.75 in the tie row.
    void computeWritesTheSentences() {
        QFETCH(Inputs, inputs);
        QFETCH(Texts, expected);
        ui::Form_Tarvotahlili window(nullptr);
        Enter(&window, inputs);
        Compute(&window);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(TextOf(&window, it.key()), it.value());
        }
    }

    // List1 and List6 are outside Inputs; choosing any row in either and computing again must
    // leave every text equal to the first result.
    void infillAndBuildingTypeChangeNothing() {
        ui::Form_Tarvotahlili window(nullptr);
        Enter(&window, Inputs{"0.3", "1500", 0, 0, 2, lateral::kSpecialConcreteMomentFrame, 0});
        Compute(&window);
        // The snapshot is taken after a successful compute, so there are results that a change
        // could disturb.
        const QStringList before = testing_ui::AllTexts(&window);
        Select(&window, "List1", 0);
        Select(&window, "List6", 3);
        Compute(&window);
        QCOMPARE(testing_ui::AllTexts(&window), before);
        Select(&window, "List1", 1);
        Select(&window, "List6", 0);
        Compute(&window);
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }

    // Each row pairs one bad field with the refusal text the window must show; zero and negative
    // periods share one refusal.
    void refusedInputChangesNothing_data() {
        using seismic::Refusal;
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("message");
        QTest::newRow("unreadable period") << "2s"
                                           << "2500" << ui::RefusalText(Refusal::NotANumber);
        QTest::newRow("empty weight") << "2"
                                      << "" << ui::RefusalText(Refusal::EmptyText);
        QTest::newRow("zero period") << "0"
                                     << "2500" << ui::RefusalText(Refusal::NonPositivePeriod);
        QTest::newRow("negative period") << "-1"
                                         << "2500" << ui::RefusalText(Refusal::NonPositivePeriod);
    }

    void refusedInputChangesNothing() {
        QFETCH(QString, period);
        QFETCH(QString, weight);
        QFETCH(QString, message);
        ui::Form_Tarvotahlili window(nullptr);
        // A valid compute first fills the results, and no refusal box may appear for it.
        Enter(&window, Inputs{.lateral = lateral::kSpecialConcreteMomentFrame});
        Compute(&window);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);

        // The bad input and different rows are entered before the snapshot, so the comparison
        // shows that pressing compute changed no text, not that typing changed none.
        Enter(&window, Inputs{period, weight, 1, 1, 1, 3, 1});
        const QStringList before = testing_ui::AllTexts(&window);
        Compute(&window);
        // The refusal box is looked up as a child named refusalMessage after the click returns.
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(message), qPrintable(refusal->text()));
        delete refusal;  // its own labels are not the window's texts
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }
};

// QTEST_MAIN builds the application and runs the private slots; the .moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(FormTarvotahliliTest)
#include "form_tarvotahlili_test.moc"
