// Every window fits the screen it opens on: where the window at the engineer's zoom
// would be larger than the screen's free area, with its title bar, its zoom comes down
// until it fits, and it opens wholly inside that area. The screen is the platform's:
// the tests run this program on screens of several sizes and device scales.
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QtTest>

#include "text_fit.h"
#include "window_test_support.h"
#include "zoom.h"

using Factory = testing_ui::WindowFactory;

class ScreenFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void everyWindowFitsItsScreen_data() {
        QTest::addColumn<Factory>("make");
        for (const testing_ui::NamedWindow& window : testing_ui::EveryWindow()) {
            QTest::newRow(window.name) << window.make;
        }
    }

    void everyWindowFitsItsScreen() {
        QFETCH(Factory, make);
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen != nullptr);
        const QRect available = screen->availableGeometry();
        const std::unique_ptr<QWidget> window = make();
        ui::FitToScreen(window.get());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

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
        // Texts still fit their boxes at the smaller zoom.
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible() || qobject_cast<const QListWidget*>(control)) continue;
            QVERIFY2(ui::TextFits(control), qPrintable(control->objectName()));
        }
    }
};

QTEST_MAIN(ScreenFitTest)
#include "screen_fit_test.moc"
