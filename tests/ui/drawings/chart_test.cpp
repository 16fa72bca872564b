#include <QImage>
#include <QPainter>
#include <QtTest>

#include "chart.h"
#include "window_test_support.h"
#include "zoom.h"

namespace {

const QColor kLevel(255, 0, 0);
const QColor kSteep(0, 0, 255);
const QColor kMarker(0, 160, 0);

// Axes 0..10 both ways; a level line at 4 and a steep line that leaves the top.
ui::ChartData SampleChart() {
    ui::ChartData data;
    data.x = {.from = 0, .to = 10, .step = 2, .decimals = 0, .title = QStringLiteral("x")};
    data.y = {.from = 0, .to = 10, .step = 2, .decimals = 0, .title = QStringLiteral("y")};
    data.curves.push_back({.label = QStringLiteral("level"),
                           .colour = kLevel,
                           .points = {{0, 4}, {10, 4}},
                           .labelAt = 8});
    data.curves.push_back({.label = QString(), .colour = kSteep, .points = {{0, 0}, {10, 30}}});
    data.caption = QStringLiteral("ضريب شکل طيف");
    data.markers.push_back({.point = {2, 8}, .label = QStringLiteral("8"), .colour = kMarker});
    return data;
}

QImage Canvas(QSize size, const QColor& fill) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(fill);
    return image;
}

// Whether `colour` lies within `reach` pixels above or below `at`.
bool ColourNear(const QImage& image, QPointF at, const QColor& colour, int reach = 2) {
    const int x = qRound(at.x());
    for (int y = qRound(at.y()) - reach; y <= qRound(at.y()) + reach; ++y) {
        if (image.pixelColor(x, y) == colour) return true;
    }
    return false;
}

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void mapsValuesIntoThePlotAndBack() {
        const ui::ChartData data = SampleChart();
        const QRectF plot(40, 20, 300, 200);
        QCOMPARE(ui::ToPixel(data, plot, {0, 0}), plot.bottomLeft());
        QCOMPARE(ui::ToPixel(data, plot, {10, 10}), plot.topRight());
        QCOMPARE(ui::ToPixel(data, plot, {5, 2.5}), QPointF(190, 170));
        const QPointF value(3.7, 6.1);
        const QPointF back = ui::ToValue(data, plot, ui::ToPixel(data, plot, value));
        QVERIFY(qAbs(back.x() - value.x()) < 1e-9 && qAbs(back.y() - value.y()) < 1e-9);
    }

    void paintsCurvesAndMarkersAtTheirValues() {
        const ui::ChartData data = SampleChart();
        QImage image = Canvas({480, 360}, Qt::white);
        const QRectF target(0, 0, 480, 360);
        {
            QPainter painter(&image);
            ui::PaintChart(painter, target, data);
        }
        const QRectF plot = ui::PlotArea(data, target, &image);
        QVERIFY(plot.width() > 240 && plot.height() > 180);
        QVERIFY(ColourNear(image, ui::ToPixel(data, plot, {3, 4}), kLevel));
        QVERIFY(!ColourNear(image, ui::ToPixel(data, plot, {3, 5}), kLevel));
        QVERIFY(ColourNear(image, ui::ToPixel(data, plot, {2, 8}), kMarker, 0));
        // The steep line is cut at the top of the plot.
        for (int y = 0; y < qFloor(plot.top()) - 1; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(image.pixelColor(x, y) != kSteep, "curve drawn above the plot");
            }
        }
        // Tick labels and the caption are drawn below the plot.
        const QRect below(0, qCeil(plot.bottom()) + 2, image.width(),
                          image.height() - qCeil(plot.bottom()) - 2);
        QVERIFY(image.copy(below) != Canvas(below.size(), Qt::white));
    }

    void paintsNothingOutsideItsTarget() {
        QImage image = Canvas({500, 400}, Qt::gray);
        const QRect target(60, 50, 320, 240);
        {
            QPainter painter(&image);
            ui::PaintChart(painter, target, SampleChart());
        }
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (target.contains(x, y)) continue;
                QVERIFY2(image.pixelColor(x, y) == QColor(Qt::gray),
                         qPrintable(QStringLiteral("painted at %1,%2").arg(x).arg(y)));
            }
        }
    }

    // In a window the chart's texts keep the size they ask for at every zoom up to the
    // default and grow with a zoom above it: the room made for them round the plot is
    // the same in pixels at half the default zoom as at the default, and larger at twice.
    void textsKeepTheirSizeAtEveryZoom() {
        QWidget window;
        ui::SetClientSize(&window, QSize(400, 300));
        auto* chart = new ui::ChartWidget(&window, SampleChart());
        ui::PlaceAt(chart, QRect(0, 0, 400, 300));
        const auto room = [&](double zoom) {
            ui::ApplyZoom(&window, zoom);
            const QRectF plot = chart->PlotRect();
            return QSizeF(chart->width() - plot.width(), chart->height() - plot.height());
        };
        const QSizeF atDefault = room(ui::kDefaultZoom);
        QCOMPARE(room(ui::kDefaultZoom / 2), atDefault);
        const QSizeF larger = room(ui::kDefaultZoom * 2);
        QVERIFY(larger.width() > atDefault.width() && larger.height() > atDefault.height());
    }

    // A printed page has many more dots to the inch than a screen: the texts and the
    // room made for them grow with it, so the chart keeps its proportions.
    void marginsFollowTheDeviceResolution() {
        const ui::ChartData data = SampleChart();
        QImage screen = Canvas({100, 100}, Qt::white);
        QImage page = Canvas({100, 100}, Qt::white);
        page.setDotsPerMeterX(qRound(600 / 0.0254));
        page.setDotsPerMeterY(qRound(600 / 0.0254));
        const QRectF target(0, 0, 5000, 4000);
        const QRectF onScreen = ui::PlotArea(data, target, &screen);
        const QRectF onPage = ui::PlotArea(data, target, &page);
        const double ratio =
            (target.height() - onPage.height()) / (target.height() - onScreen.height());
        QVERIFY2(ratio > 5 && ratio < 7.5, qPrintable(QString::number(ratio)));
    }
};

QTEST_MAIN(ChartTest)
#include "chart_test.moc"
