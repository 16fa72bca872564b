// Every window fits the screen it opens on and every text stays readable there: where
// the window at the engineer's zoom would be larger than the screen's free area, with
// its title bar, its zoom comes down until it fits, and it opens wholly inside that
// area, wider than its zoom where its texts need the room; its texts keep the size
// their window asks for (never below 11 logical pixels), none is cut by its box, and
// every list shows at least two whole rows. The screen is the platform's: the tests
// run this program on the screens engineers work on, each less a panel, at their
// device scales; each window is walked as it opens, on each of its pages and after a
// compute that writes long results.
#include <memory>

#include <QScreen>
#include <QtTest>

#include "window_test_support.h"
#include "zoom.h"

using Factory = testing_ui::WindowFactory;

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void everyWindowFitsItsScreen_data() { testing_ui::AddWalkRows(); }

    void everyWindowFitsItsScreen() {
        QFETCH(Factory, make);
        QFETCH(testing_ui::Entries, entries);
        QFETCH(bool, compute);
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen != nullptr);
        const QRect available = screen->availableGeometry();
        const std::unique_ptr<QWidget> window =
            testing_ui::OpenWalkRow(make, entries, compute, /*fitToScreen=*/true);
        QVERIFY(window != nullptr);

        const double zoom = ui::ZoomOf(window.get());
        QVERIFY(zoom <= ui::ChosenZoom());
        // The zoom comes down only as far as the screen needs.
        const QSize design = ui::DesignSize(window.get());
        if (zoom < ui::ChosenZoom()) {
            QCOMPARE(zoom, ui::FittingZoom(design, available.size()));
        }
        // Wider only where the screen brought the zoom down and left a text no room.
        const double widening = ui::WideningOf(window.get());
        QVERIFY(widening >= 1.0);
        if (widening > 1.0) QVERIFY(zoom < ui::ChosenZoom());
        QCOMPARE(window->size(), ui::Zoomed(QRect(QPoint(0, 0), design), zoom, widening).size());
        // With its frame and title bar, wholly inside the free area.
        const QRect frame = window->frameGeometry();
        const QRect withTitle(
            window->pos(),
            window->size() + QSize(16, std::max(40, frame.height() - window->height())));
        QVERIFY2(available.contains(withTitle), qPrintable(QStringLiteral("%1x%2 at %3,%4 on %5x%6")
                                                               .arg(withTitle.width())
                                                               .arg(withTitle.height())
                                                               .arg(withTitle.x())
                                                               .arg(withTitle.y())
                                                               .arg(available.width())
                                                               .arg(available.height())));
    }

    void everyTextReadable_data() { testing_ui::AddWalkRows(); }

    // Every text at its size and whole, every list with its rows, at the zoom the screen
    // left the window.
    void everyTextReadable() {
        QFETCH(Factory, make);
        QFETCH(testing_ui::Entries, entries);
        QFETCH(bool, compute);
        const std::unique_ptr<QWidget> window =
            testing_ui::OpenWalkRow(make, entries, compute, /*fitToScreen=*/true);
        QVERIFY(window != nullptr);
        const QStringList cut = testing_ui::CutTexts(window.get());
        // For the record of how each window reads on each screen.
        qInfo().noquote() << testing_ui::ReadingSummary(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
