/*
 * Tests ui::Form_Tarvozb and its two figure windows, ui::form_Z1 and ui::form_Z2, with Qt Test.
 * Compute types a period, picks a soil row in List3 and clicks Command1. The five result boxes in
 * kOutputs are then read back as text, and Outputs snapshots them to show that a refused input
 * leaves them as they were. The figure tests open a window through OpenFigure, check its chart's
 * geometry against the zoomed client size, and look for each soil curve's colour in a grabbed
 * image at its plateau. The last test checks ui::ShapeFactorCurve points directly, without a
 * window.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "chart.h"
#include "code_tables.h"
#include "form_tarvozb.h"
#include "form_z.h"
#include "shape_factor_charts.h"
#include "text_direction.h"
#include "twips.h"
#include "window_test_support.h"
#include "zoom.h"

using testing_ui::Find;

namespace {

// The result boxes in the order Outputs returns them; Text8 holds a fixed formula line rather than
// a number.
const char* const kOutputs[] = {"Text3", "Text2", "Text4", "Text8", "Text6"};

// The selection is cleared first, so a negative row leaves no soil chosen even if an earlier call
// picked one.
void SelectSoil(ui::Form_Tarvozb& window, int row) {
    auto* list = Find<QListWidget>(&window, "List3");
    list->clearSelection();
    if (row >= 0) list->setCurrentRow(row);
}

// Uses click(), which emits the button's signal without a mouse event.
void Compute(ui::Form_Tarvozb& window, const QString& period, int soilRow) {
    Find<QLineEdit>(&window, "Text1")->setText(period);
    SelectSoil(window, soilRow);
    Find<QPushButton>(&window, "Command1")->click();
}

QString Output(const ui::Form_Tarvozb& window, const char* name) {
    return Find<QLineEdit>(&window, name)->text();
}

QStringList Outputs(const ui::Form_Tarvozb& window) {
    QStringList texts;
    for (const char* name : kOutputs) texts << Output(window, name);
    return texts;
}

// Any name other than form_Z1 yields form_Z2; the returned pointer owns the window.
std::unique_ptr<ui::ShapeFactorWindow> OpenFigure(const QString& name) {
    if (name == "form_Z1") return std::make_unique<ui::form_Z1>(nullptr);
    return std::make_unique<ui::form_Z2>(nullptr);
}

}  // namespace

class FormTarvozbTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void opensWithThePeriodAndNoResults() {
        ui::Form_Tarvozb window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(ui::DesignSize(&window), ui::TwipsSize(9360, 5220));
        QCOMPARE(Find<QLineEdit>(&window, "Text1")->text(), QStringLiteral("0.1"));
        auto* soil = Find<QListWidget>(&window, "List3");
        QCOMPARE(soil->count(), 5);
        QCOMPARE(ui::WithoutDirectionMarks(soil->item(4)->text()),
                 QStringLiteral("خطر نسبي زياد وخيلي زياد - IV نوع"));
        QVERIFY(soil->selectedItems().isEmpty());
        for (const char* name : kOutputs) QCOMPARE(Output(window, name), QString());
        QCOMPARE(QApplication::focusWidget(), Find<QLineEdit>(&window, "Text1"));
        QCOMPARE(Find<QLineEdit>(&window, "Text1")->nextInFocusChain(),
                 Find<QPushButton>(&window, "Command1"));
        // The label's left edge is -720 twips, outside the client area; the check requires that
        // position to be kept exactly as designed.
        QCOMPARE(ui::DesignRectOf(Find<QLabel>(&window, "Label1(0)")),
                 ui::TwipsRect(-720, 2040, 4575, 375));
        // All three buttons must carry the same tooltip.
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            QCOMPARE(ui::WithoutDirectionMarks(Find<QPushButton>(&window, name)->toolTip()),
                     QStringLiteral("اجراء  برنامه"));
        }
    }

    // B1 and N are checked separately, and B must be their product. For T = 2 s, 1.625 × 1.23333 =
    // 2.00417, and for T = 4.5 s, 0.27778 × 1.7 = 0.47222. The expected texts carry at most five
    // decimals.
    void computesTheSpectralCoefficient_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("soilRow");
        QTest::addColumn<QString>("T");
        QTest::addColumn<QString>("B1");
        QTest::addColumn<QString>("N");
        QTest::addColumn<QString>("B");
        // With no soil row every spectrum parameter is 0, yet N still rises from 0 s.
        QTest::newRow("opening values, no soil") << "0.1" << -1 << "0.1"
                                                 << "0"
                                                 << "1.0175"
                                                 << "0";
        // Already at 0.1 s, just above T0, soil II stands on its plateau B1 = 2.5, with N = 1.
        QTest::newRow("T = 0.1 s just above T0, soil II") << "0.1" << 1 << "0.1"
                                                          << "2.5"
                                                          << "1"
                                                          << "2.5";
        QTest::newRow("T = 2 s, type IV medium and low hazard, fixed slope 0.7") << "2" << 3 << "2"
                                                                                 << "1.625"
                                                                                 << "1.23333"
                                                                                 << "2.00417";
        // At 4.5 s, N has reached its cap of 1.7 while B1 = 0.27778 lies on the falling part, so B
        // = 0.47222.
        QTest::newRow("T = 4.5 s, soil II, N at its cap") << "4.5" << 1 << "4.5"
                                                          << "0.27778"
                                                          << "1.7"
                                                          << "0.47222";
        // At T = 0 the spectrum starts at S0, which is 1 for soil I, and N is 1, so B = 1.
        QTest::newRow("T = 0, soil I, B1 = S0") << "0" << 0 << "0"
                                                << "1"
                                                << "1"
                                                << "1";
        // A typed 0.123456 is shown rounded to 0.1235 and still falls on the plateau B1 = 2.5.
        QTest::newRow("period rounded to 4 decimals") << "0.123456" << 0 << "0.1235"
                                                      << "2.5"
                                                      << "1"
                                                      << "2.5";
    }

    void computesTheSpectralCoefficient() {
        QFETCH(QString, period);
        QFETCH(int, soilRow);
        QFETCH(QString, T);
        QFETCH(QString, B1);
        QFETCH(QString, N);
        QFETCH(QString, B);
        ui::Form_Tarvozb window(nullptr);
        Compute(window, period, soilRow);
        // Each expected sentence wraps the number in the fixed wording, so a spacing change fails
        // the test just as a wrong value would.
        QCOMPARE(Output(window, "Text3"), " زمان تناوب  T = " + T + " ثانيه ");
        QCOMPARE(Output(window, "Text2"), " ضريب شکل طيف   B1 = " + B1);
        QCOMPARE(Output(window, "Text4"), " ضريب اصلاح طيف  N = " + N);
        QCOMPARE(Output(window, "Text8"), QStringLiteral("  B = N x B1 "));
        QCOMPARE(Output(window, "Text6"), " ضريب بازتاب ساختمان B = " + B);
        // A valid input must not leave a refusal box behind.
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
    }

    void refusalChangesNoOutput_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("soilRow");
        // With no soil row, T = 0 is refused, even though the opening case with no soil at 0.1 s
        // computes with zeros.
        QTest::newRow("no soil row at T = 0") << "0" << -1;
        QTest::newRow("period not a number") << "0.1s" << 1;
        QTest::newRow("period empty") << "" << 1;
    }

    void refusalChangesNoOutput() {
        QFETCH(QString, period);
        QFETCH(int, soilRow);
        ui::Form_Tarvozb window(nullptr);
        // A valid compute at 0.8 s on soil row 2 fills the outputs first, so the comparison is
        // made against real results.
        Compute(window, "0.8", 2);
        const QStringList before = Outputs(window);
        Compute(window, period, soilRow);
        QVERIFY(window.findChild<QMessageBox*>("refusalMessage") != nullptr);
        QCOMPARE(Outputs(window), before);
    }

    void figureWindowLeavesTheResults_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("figure");
        QTest::newRow("high and very high hazard") << "Command2"
                                                   << "form_Z1";
        QTest::newRow("low and medium hazard") << "Command3"
                                               << "form_Z2";
    }

    void figureWindowLeavesTheResults() {
        QFETCH(QString, button);
        QFETCH(QString, figure);
        ui::Form_Tarvozb window(nullptr);
        Compute(window, "2", 3);
        // The snapshot covers every text in the window, not only the five outputs.
        const QStringList before = testing_ui::AllTexts(&window);
        QString opened;
        // The hook is registered before the click because the figure opens as a modal window; it
        // records which window opened.
        testing_ui::WhenModalOpens([&](QWidget* modal) { opened = modal->objectName(); });
        Find<QPushButton>(&window, button)->click();
        QCOMPARE(opened, figure);
        QCOMPARE(testing_ui::AllTexts(&window), before);
    }

    void figureFillsItsClientArea_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        QTest::newRow("form_Z1") << "form_Z1"
                                 << "زمين هايي باخطر نسبي زياد و خيلي زياد"
                                 << ui::TwipsSize(11490, 7305);
        QTest::newRow("form_Z2") << "form_Z2"
                                 << "زمينهايي با خطرنسبي کم ومتوسط" << ui::TwipsSize(11115, 7500);
    }

    void figureFillsItsClientArea() {
        QFETCH(QString, figure);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        // The figure window is built directly rather than through the buttons, so its size is
        // checked on its own.
        const auto window = OpenFigure(figure);
        QCOMPARE(window->objectName(), figure);
        QCOMPARE(window->windowTitle(), caption);
        // The expected chart rectangle is the client area in twips, scaled by the window's own
        // zoom.
        const QRect zoomed = ui::Zoomed(QRect(QPoint(0, 0), client), ui::ZoomOf(window.get()));
        QCOMPARE(window->Chart()->geometry(), zoomed);
        const QImage image = window->grab().toImage();
        // Dividing by the device pixel ratio compares logical sizes, so the check does not depend
        // on screen density.
        QCOMPARE(image.size() / image.devicePixelRatio(), zoomed.size());
    }

    // Each soil's plateau S + 1 sampled where its line is on top: soils I and II share
    // theirs up to 0.4 s, and in the high-hazard chart III and IV up to 0.7 s.
    void figurePlateausStandAtSPlusOne_data() {
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("soil");
        QTest::addColumn<double>("T");
        QTest::addColumn<double>("plateau");
        QTest::newRow("Z1 I") << "form_Z1"
                              << "نوع I" << 0.3 << 2.5;
        QTest::newRow("Z1 II") << "form_Z1"
                               << "نوع II" << 0.45 << 2.5;
        QTest::newRow("Z1 III") << "form_Z1"
                                << "نوع III" << 0.5 << 2.75;
        QTest::newRow("Z1 IV (S = 1.75)") << "form_Z1"
                                          << "نوع IV" << 0.85 << 2.75;
        QTest::newRow("Z2 I") << "form_Z2"
                              << "نوع I" << 0.3 << 2.5;
        QTest::newRow("Z2 III") << "form_Z2"
                                << "نوع III" << 0.6 << 2.75;
        QTest::newRow("Z2 IV (S = 2.25)") << "form_Z2"
                                          << "نوع IV" << 0.3 << 3.25;
    }

    void figurePlateausStandAtSPlusOne() {
        QFETCH(QString, figure);
        QFETCH(QString, soil);
        QFETCH(double, T);
        QFETCH(double, plateau);
        const auto window = OpenFigure(figure);
        const ui::ChartWidget* chart = window->Chart();
        // The curve is found by its legend label; a missing label fails the test before any pixel
        // is read.
        const auto& curves = chart->Data().curves;
        const auto curve = std::find_if(curves.begin(), curves.end(),
                                        [&](const ui::ChartCurve& c) { return c.label == soil; });
        QVERIFY(curve != curves.end());
        QImage image = window->grab().toImage();
        image.setDevicePixelRatio(1);
        // Maps (T, height) to a pixel and scans two pixels above and below it for the curve's
        // exact colour, allowing for line width and rounding.
        const auto colourNear = [&](double height) {
            const QPoint at = chart->ToPixel({T, height}).toPoint();
            for (int y = at.y() - 2; y <= at.y() + 2; ++y) {
                if (image.pixelColor(at.x(), y) == curve->colour) return true;
            }
            return false;
        };
        QVERIFY(colourNear(plateau));
        // The colour must be absent 0.1 above and below the plateau, so a band that also covers
        // neighbouring levels fails.
        QVERIFY(!colourNear(plateau - 0.1));
        QVERIFY(!colourNear(plateau + 0.1));
    }

    // Soil III: the line rises from S0 = 1.1 at 0 s, turns onto S + 1 at T0 and off it
    // at Ts, and falls as (S + 1) Ts / T to 4.5 s.
    void shapeFactorCurveFollowsTheSpectrum() {
        // Points are sampled up to 4.5 s; the first x is only required to be near zero, not equal
        // to it.
        const auto points = ui::ShapeFactorCurve(seismic::SoilType.lookup(2), 4.5);
        QVERIFY(points.front().x() < 1e-30);
        QCOMPARE(points.front().y(), 1.1);
        // A point is found by exact x equality with the float sample widened to double, so the
        // expected x values must be the same float steps; -1 marks a sample that was not produced.
        const auto valueAt = [&](float T) {
            const auto at = std::find_if(points.begin(), points.end(),
                                         [&](const QPointF& p) { return p.x() == double(T); });
            return at == points.end() ? -1.0 : at->y();
        };
        QCOMPARE(valueAt(0.15f), 2.75);
        QCOMPARE(valueAt(0.7f), 2.75);
        // Just past Ts = 0.7 the value is 2.75 × 0.7 / 0.71 ≈ 2.711, computed with the same float
        // 0.71 as the sample.
        QCOMPARE(valueAt(0.71f), 2.75 * 0.7 / double(0.71f));
        // On the rise, 1.1 + 1.65 × 0.05 / 0.15 = 1.65, one third of the way from S0 to the
        // plateau.
        QCOMPARE(valueAt(0.05f), 1.1 + 1.65 * double(0.05f) / 0.15);
        QCOMPARE(points.back().x(), 4.5);
        // The last point is 2.75 × 0.7 / 4.5 ≈ 0.4278.
        QCOMPARE(points.back().y(), 2.75 * 0.7 / 4.5);
        // The points must be in order of x; with this comparator, equal x values would still pass.
        QVERIFY(std::is_sorted(points.begin(), points.end(),
                               [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); }));
    }
};

// Runs the private slots in declaration order, and each data-driven slot once per data row.
QTEST_MAIN(FormTarvozbTest)
#include "form_tarvozb_test.moc"
