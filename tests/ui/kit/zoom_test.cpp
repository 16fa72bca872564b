// The window zoom: one factor scales a window's size, its controls' rectangles and
// faces; Ctrl+= and Ctrl+- step it for every open window, Ctrl+0 returns to the
// default, and the choice is remembered for the next run.
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

#include "controls.h"
#include "text_fit.h"
#include "user_settings.h"
#include "window_test_support.h"
#include "zoom.h"

namespace {

constexpr double kTolerance = 1e-9;

// A small window, which fits any screen at any zoom the engineer can choose, with one
// caption.
std::unique_ptr<QWidget> SmallWindow() {
    auto window = std::make_unique<QWidget>();
    ui::SetClientSize(window.get(), QSize(100, 60));
    ui::AddZoomKeys(window.get());
    ui::AddLabel(window.get(), {"Label1",
                                {150, 150, 900, 300},
                                {desktop::Face::ArialUnicode, 9},
                                Qt::white,
                                QColor(),
                                QStringLiteral("پهنه")});
    ui::FitToScreen(window.get());
    window->show();
    if (!QTest::qWaitForWindowActive(window.get())) qFatal("the window did not become active");
    return window;
}

// A window `design` pixels large whose one box, as wide as the window, holds `text`
// in a 12-point face.
std::unique_ptr<QWidget> WindowWithBox(QSize design, const QString& text) {
    auto window = std::make_unique<QWidget>();
    ui::SetClientSize(window.get(), design);
    ui::AddZoomKeys(window.get());
    auto* box = new QLineEdit(text, window.get());
    ui::PlaceControl(box, QStringLiteral("Text1"), {0, 150, design.width() * 15, 300},
                     {desktop::Face::ArialUnicode, 12, true});
    ui::KeepTextFitted(box);
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { ui::RefitText(box); });
    return window;
}

double RememberedShare() {
    return desktop::UserSettings()->value(QStringLiteral("window/zoom"), 1.0).toDouble();
}

}  // namespace

class ZoomTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void init() {
        // Every case starts from the default.
        QTest::keyClick(SmallWindow().get(), Qt::Key_0, Qt::ControlModifier);
    }

    // Edges scale to their nearest pixels, so that boxes that touch keep touching.
    void rectanglesScaleByTheirEdges() {
        const QRect left(0, 0, 7, 10);
        const QRect right(7, 0, 7, 10);
        for (double zoom : {0.75, 1.0, 1.35, 1.5, 2.0}) {
            const QRect a = ui::Zoomed(left, zoom);
            const QRect b = ui::Zoomed(right, zoom);
            QCOMPARE(a.right() + 1, b.left());
            QCOMPARE(b.right() + 1, qRound(14 * zoom));
        }
    }

    void aWindowOpensAtTheDefaultZoom() {
        const auto window = SmallWindow();
        QCOMPARE(ui::ZoomOf(window.get()), ui::kDefaultZoom);
        QCOMPARE(window->size(), ui::Zoomed(QRect(0, 0, 100, 60), ui::kDefaultZoom).size());
        const auto* label = window->findChild<QLabel*>("Label1");
        QCOMPARE(ui::DesignRectOf(label), QRect(10, 10, 60, 20));
        QCOMPARE(label->geometry(), ui::Zoomed(QRect(10, 10, 60, 20), ui::kDefaultZoom));
        // At the default zoom a text has the size its window asks for.
        QCOMPARE(label->font().pointSizeF(), 9.0);
    }

    // Each key steps the zoom of every open window, and the choice is kept.
    void keysStepEveryWindowAndAreRemembered_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<double>("share");
        QTest::newRow("in") << QList<int>{Qt::Key_Equal} << 1.1;
        QTest::newRow("in, by the plus key") << QList<int>{Qt::Key_Plus, Qt::Key_Plus} << 1.2;
        QTest::newRow("out") << QList<int>{Qt::Key_Minus} << 0.9;
        QTest::newRow("in and out again") << QList<int>{Qt::Key_Equal, Qt::Key_Minus} << 1.0;
        QTest::newRow("in, then back to the default")
            << QList<int>{Qt::Key_Equal, Qt::Key_Equal, Qt::Key_0} << 1.0;
        QTest::newRow("not past the largest") << QList<int>(14, Qt::Key_Equal) << ui::kLargestShare;
        QTest::newRow("not past the smallest")
            << QList<int>(9, Qt::Key_Minus) << ui::kSmallestShare;
    }

    void keysStepEveryWindowAndAreRemembered() {
        QFETCH(QList<int>, keys);
        QFETCH(double, share);
        const auto first = SmallWindow();
        const auto second = SmallWindow();
        for (int key : keys) {
            QTest::keyClick(second.get(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        }
        const double zoom = ui::kDefaultZoom * share;
        QVERIFY(std::abs(ui::ChosenZoom() - zoom) < kTolerance);
        QVERIFY(std::abs(RememberedShare() - share) < kTolerance);
        for (const QWidget* window : {first.get(), second.get()}) {
            QVERIFY(std::abs(ui::ZoomOf(window) - zoom) < kTolerance);
            QCOMPARE(window->size(), ui::Zoomed(QRect(0, 0, 100, 60), zoom).size());
            const auto* label = window->findChild<QLabel*>("Label1");
            QCOMPARE(label->geometry(), ui::Zoomed(QRect(10, 10, 60, 20), zoom));
            // Texts grow with a zoom above the default, and keep their size below it.
            QVERIFY(std::abs(label->font().pointSizeF() - 9.0 * std::max(1.0, share)) < kTolerance);
        }
    }

    // A window too high for the screen at the engineer's zoom comes down to fit it; where
    // its text then finds no room, it widens into the screen's spare width as little as
    // lets the text fit, and again for a longer text written later, never past the
    // screen.
    void aWindowTooHighWidensForItsText() {
        const auto window = WindowWithBox(QSize(60, 1200), QStringLiteral("123.4"));
        ui::FitToScreen(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const double zoom = ui::ZoomOf(window.get());
        QCOMPARE(zoom, ui::FittingZoom(QSize(60, 1200), available.size()));
        auto* box = window->findChild<QLineEdit*>("Text1");
        const double widening = ui::WideningOf(window.get());
        QVERIFY(widening > 1.0);
        QVERIFY(ui::TextFits(box));
        // A hundredth narrower at most would cut it.
        ui::ApplyZoom(window.get(), zoom, widening * 0.98);
        QVERIFY(!ui::TextFits(box));
        ui::ApplyZoom(window.get(), zoom, widening);
        box->setText(QStringLiteral("1234.56"));
        QVERIFY(ui::TextFits(box));
        QVERIFY(ui::WideningOf(window.get()) > widening);
        QCOMPARE(ui::ZoomOf(window.get()), zoom);
        QVERIFY(window->width() + 16 <= available.width());
    }

    // Below the default zoom, where the screen has room, a window whose text would be cut
    // comes back toward the default zoom in its own proportions, as far as the text
    // needs.
    void aWindowBelowTheDefaultGrowsBackForItsText() {
        const auto window = WindowWithBox(QSize(100, 60), QStringLiteral("12345.678"));
        ui::FitToScreen(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        for (int step = 0; step < 5; ++step) {
            QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
        }
        const double zoom = ui::ZoomOf(window.get());
        QVERIFY2(zoom > ui::ChosenZoom() && zoom < ui::kDefaultZoom,
                 qPrintable(QString::number(zoom)));
        QCOMPARE(ui::WideningOf(window.get()), 1.0);
        QVERIFY(ui::TextFits(window->findChild<QLineEdit*>("Text1")));
    }

    // After a step of the zoom a window opened over another is centred over it again,
    // whatever the window under it did; one opened over none keeps its own centre.
    void aStepCentresEachWindowOverItsOpener() {
        const auto opener = SmallWindow();
        opener->move(40, 30);
        auto opened = std::make_unique<QWidget>();
        ui::SetClientSize(opened.get(), QSize(60, 40));
        ui::FitToScreen(opened.get(), opener.get());
        opened->show();
        QVERIFY(QTest::qWaitForWindowExposed(opened.get()));
        const auto apart = [&] {
            return opened->frameGeometry().center() - opener->frameGeometry().center();
        };
        // As it was centred when it opened (the platform may draw no frame round it).
        const QPoint opening = apart();
        const QPoint openerCentre = opener->frameGeometry().center();
        QTest::keyClick(opener.get(), Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(opener.get(), Qt::Key_Minus, Qt::ControlModifier);
        const QPoint off = apart() - opening;
        QVERIFY2(off.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2 off").arg(off.x()).arg(off.y())));
        QVERIFY((opener->frameGeometry().center() - openerCentre).manhattanLength() <= 2);
    }
};

QTEST_MAIN(ZoomTest)
#include "zoom_test.moc"
