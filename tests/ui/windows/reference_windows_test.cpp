#include <functional>
#include <memory>

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

#include "form_c1.h"
#include "form_c3.h"
#include "form_des.h"
#include "form_eq.h"
#include "form_mains.h"
#include "form_pahnebandi.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "text_direction.h"
#include "twips.h"
#include "window_test_support.h"
#include "zoning_map.h"
#include "zoom.h"

using testing_ui::Find;
using testing_ui::Make;
using Factory = testing_ui::WindowFactory;

namespace {

QImage DrawnMap(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    ui::DrawZoningMap(painter, QRectF(QPointF(0, 0), size));
    return image;
}

// How many pixels of `area` in `image` have exactly one of `colours`.
int CountPixels(const QImage& image, const QRect& area, const QList<QColor>& colours) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (colours.contains(image.pixelColor(x, y))) ++count;
        }
    }
    return count;
}

const QList<QColor> kLegendColours{QColor(204, 32, 32), QColor(240, 128, 24), QColor(240, 216, 48),
                                   QColor(64, 168, 80)};

}  // namespace

class ReferenceWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    // Every window but the main one opens modally over the window that opened it.
    void eachWindowGrabsAtItsClientSize_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("modal");
        QTest::newRow("main") << Factory([] { return std::make_unique<ui::Form_MAINS>(); })
                              << "Form_MAINS" << ui::TwipsSize(13320, 9000) << false;
        QTest::newRow("empirical")
            << Make<ui::Form_Tarvo>() << "Form_Tarvo" << ui::TwipsSize(13185, 9480) << true;
        QTest::newRow("analytical") << Make<ui::Form_Tarvotahlili>() << "Form_Tarvotahlili"
                                    << ui::TwipsSize(13200, 9465) << true;
        QTest::newRow("spectral") << Make<ui::Form_Tarvozb>() << "Form_Tarvozb"
                                  << ui::TwipsSize(9360, 5220) << true;
        QTest::newRow("whole spectrum")
            << Make<ui::Form_Teif>() << "Form_Teif" << ui::TwipsSize(14400, 10200) << true;
        QTest::newRow("storeys") << Make<ui::Form_EQ>() << "Form_EQ" << ui::TwipsSize(13395, 9630)
                                 << true;
        QTest::newRow("map") << Make<ui::Form_PAHNEBANDI>() << "Form_PAHNEBANDI"
                             << ui::TwipsSize(14415, 10680) << true;
        QTest::newRow("note") << Make<ui::Form_C1>() << "Form_C1" << ui::TwipsSize(9585, 7980)
                              << true;
        QTest::newRow("appeal") << Make<ui::Form_C3>() << "Form_C3" << ui::TwipsSize(13965, 9165)
                                << true;
        QTest::newRow("companion")
            << Make<ui::Form_des>() << "Form_des" << ui::TwipsSize(7830, 9105) << true;
    }

    void eachWindowGrabsAtItsClientSize() {
        QFETCH(Factory, make);
        QFETCH(QString, name);
        QFETCH(QSize, client);
        QFETCH(bool, modal);
        const std::unique_ptr<QWidget> window = make();
        QCOMPARE(window->objectName(), name);
        QCOMPARE(window->isModal(), modal);
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QCOMPARE(ui::DesignSize(window.get()), client);
        const QImage image = window->grab().toImage();
        QCOMPARE(image.size() / image.devicePixelRatio(),
                 ui::Zoomed(QRect(QPoint(0, 0), client), ui::ZoomOf(window.get())).size());
    }

    void noteIsTheWholeTextWrappedRight() {
        ui::Form_C1 window(nullptr);
        auto* note = Find<QLabel>(&window, "Label7");
        QCOMPARE(note->text().size(), 510);
        QVERIFY(note->text().startsWith(QStringLiteral("تذکر مهم :    در ابتدا")));
        QVERIFY(note->text().endsWith(QStringLiteral("استفاده بفرماييد ")));
        QVERIFY(note->wordWrap());
        QCOMPARE(note->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
        QCOMPARE(ui::WithoutDirectionMarks(Find<QPushButton>(&window, "Command7")->text()),
                 QStringLiteral(" براساس زمان تناوب تحليلي   C,K  محاسبه"));
    }

    // The analytical window opens over the note, and the note is back on top after it.
    void noteOpensTheAnalyticalWindowOverItself() {
        ui::Form_C1 note(nullptr);
        note.show();
        QVERIFY(QTest::qWaitForWindowExposed(&note));
        QString opened;
        bool noteStillShown = false;
        testing_ui::WhenModalOpens([&](QWidget* modal) {
            opened = modal->objectName();
            noteStillShown = note.isVisible() && modal->parentWidget() == &note;
        });
        QTest::mouseClick(Find<QPushButton>(&note, "Command7"), Qt::LeftButton);
        QCOMPARE(opened, QStringLiteral("Form_Tarvotahlili"));
        QVERIFY(noteStillShown);
        QVERIFY(note.isVisible());
        QVERIFY(note.findChild<ui::Form_Tarvotahlili*>() == nullptr);
    }

    void mapIsTallerThanItsWindowWithoutScrolling() {
        ui::Form_PAHNEBANDI window(nullptr);
        auto* map = Find<QWidget>(&window, "Image1");
        QCOMPARE(ui::DesignRectOf(map), ui::TwipsRect(0, 0, 14325, 11025));
        QVERIFY(map->geometry().bottom() > window.rect().bottom());
        QVERIFY(window.findChildren<QScrollBar*>().isEmpty());
        QCOMPARE(ui::WithoutDirectionMarks(Find<QLabel>(&window, "Label5")->text()),
                 QStringLiteral("Made with Natural Earth"));
    }

    // The country is drawn in the outline colour; the zone colours appear in the legend
    // only, never on the map, which shows no zone boundaries.
    void mapDrawsTheCountryAndKeepsZoneColoursInTheLegend() {
        const QImage image = DrawnMap(QSize(955, 735));
        const QRect mapArea(0, 0, 670, 735);
        const QRect legend(670, 0, 955 - 670, 735);
        QVERIFY(CountPixels(image, mapArea, {ui::kMapOutline}) > 500);
        QVERIFY(CountPixels(image, mapArea, {ui::kMapLand}) > 50000);
        QCOMPARE(CountPixels(image, mapArea, kLegendColours), 0);
        for (const QColor& colour : kLegendColours) {
            QVERIFY(CountPixels(image, legend, {colour}) > 500);
        }
    }

    // The same routine fills a page of another shape, centred.
    void mapFitsAnyTarget() {
        const QImage wide = DrawnMap(QSize(1910, 735));
        QCOMPARE(wide.pixelColor(10, 360), ui::kMapBackground);
        QVERIFY(CountPixels(wide, QRect(477, 0, 955, 735), {ui::kMapOutline}) > 500);
    }

    // No phone, card or account number finds its way into the information windows.
    void informationWindowsCarryNoNumbers_data() {
        QTest::addColumn<Factory>("make");
        QTest::newRow("appeal") << Make<ui::Form_C3>();
        QTest::newRow("companion") << Make<ui::Form_des>();
    }

    void informationWindowsCarryNoNumbers() {
        QFETCH(Factory, make);
        const std::unique_ptr<QWidget> window = make();
        const QRegularExpression longNumber(QStringLiteral("(?:[0-9۰-۹٠-٩][ -]?){7,}"));
        for (const QString& text : testing_ui::AllTexts(window.get())) {
            QVERIFY2(!longNumber.match(text).hasMatch(), qPrintable(text));
        }
    }

    void companionHasItsOwnIcon() {
        ui::Form_des window(nullptr);
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().cacheKey() != QApplication::windowIcon().cacheKey());
    }
};

QTEST_MAIN(ReferenceWindowsTest)
#include "reference_windows_test.moc"
