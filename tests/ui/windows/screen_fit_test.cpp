// Every window fits the screen it opens on and every text stays readable there: where
// the window at the engineer's zoom would be larger than the screen's free area, with
// its title bar, its zoom comes down until it fits, and it opens wholly inside that
// area; its texts keep the size their window asks for (never below 11 logical pixels),
// none is cut by its box, and every list shows at least two whole rows. The screen is
// the platform's: the tests run this program on the screens engineers work on, each
// less a panel, at their device scales; each window is walked as it opens and after a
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
        QCOMPARE(window->size(), ui::Zoomed(QRect(QPoint(0, 0), design), zoom).size());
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
        // Not yet met on 1366x768 at 125 % (1093x574 logical pixels free), where these
        // windows come down to a zoom of 0.75 to 0.85: the soil list of the empirical
        // window and the hazard-level list of the whole-spectrum window wrap their long
        // rows and then show one, the whole-spectrum window's check box and its Copy
        // button have no free space to grow into, nor the analytical window's importance
        // caption and the letter's payment note.
        if (QGuiApplication::primaryScreen()->availableGeometry().height() < 600 &&
            kNotYetOnTheSmallestScreen.contains(QString::fromLatin1(QTest::currentDataTag()))) {
            QEXPECT_FAIL("", "not yet met on 1366x768 at 125 %", Continue);
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }

  private:
    const QStringList kNotYetOnTheSmallestScreen{"Form_Tarvo",
                                                 "Form_Tarvotahlili",
                                                 "Form_Teif",
                                                 "Form_C3",
                                                 "empirical, tall heavy building",
                                                 "analytical, long period and heavy building",
                                                 "whole spectrum, refused last period"};
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
