/*
 * Checks the main menu window of the seismic code program: its title, design size, button
 * placement, captions, tooltips and which button holds the focus when it is shown. Each menu
 * button is then clicked and must open one named window modally, with nothing left modal or kept
 * as a child once it closes. The last test follows one chain of nested modal windows from the menu
 * through the empirical window and its note to the analytical window. It checks that closing each
 * one returns control to the window beneath.
 */
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "form_mains.h"
#include "text_direction.h"
#include "twips.h"
#include "window_test_support.h"
#include "zoom.h"

using testing_ui::Find;

class FormMainsTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before any test, so every window below is built under the same application setup.
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void hasTheCodeTitleAndItsButtons() {
        ui::Form_MAINS window;
        QCOMPARE(
            window.windowTitle(),
            QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));
        // Sizes and rectangles are compared in twips as designed, through the DesignSize and
        // DesignRectOf conversions, not in pixels.
        QCOMPARE(ui::DesignSize(&window), ui::TwipsSize(13320, 9000));
        QCOMPARE(ui::DesignRectOf(Find<QPushButton>(&window, "Command7")),
                 ui::TwipsRect(6120, 5160, 6975, 615));
        QCOMPARE(ui::WithoutDirectionMarks(Find<QPushButton>(&window, "Command10")->text()),
                 QStringLiteral("Bamdor"));
        QCOMPARE(Find<QLabel>(&window, "Label1(4)")->text(),
                 QStringLiteral("استاندارد 2800 ويرايش 4"));
        QCOMPARE(ui::WithoutDirectionMarks(Find<QLabel>(&window, "Label1(0)")->text()),
                 QStringLiteral("IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS "
                                "  Standard No.2800 ( 4\" Edition )"));
        QCOMPARE(ui::DesignRectOf(Find<QPushButton>(&window, "Command3")),
                 ui::TwipsRect(6120, 6600, 6975, 615));
        // Every menu button except Command10's companion is checked for the same tooltip prompt,
        // Command10 included.
        for (const char* name :
             {"Command1", "Command2", "Command3", "Command7", "Command8", "Command10"}) {
            QVERIFY(Find<QPushButton>(&window, name)->toolTip().contains("لطفا کليک کنيد"));
        }
    }

    void analyticalButtonHoldsTheFocus() {
        ui::Form_MAINS window;
        window.show();
        // The focus widget is only set once the window is active, so the check waits for
        // activation before reading it.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(&window, "Command7"));
        // The tab order runs from the analytical button straight to the empirical one.
        QCOMPARE(Find<QPushButton>(&window, "Command7")->nextInFocusChain(),
                 Find<QPushButton>(&window, "Command2"));
    }

    // Each row pairs a menu button's object name with the object name of the window it must open.
    void opensEachWindowModallyAndReturns_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("window");
        QTest::newRow("empirical") << "Command2"
                                   << "Form_Tarvo";
        QTest::newRow("analytical") << "Command7"
                                    << "Form_Tarvotahlili";
        QTest::newRow("spectral") << "Command8"
                                  << "Form_Tarvozb";
        QTest::newRow("appeal") << "Command1"
                                << "Form_C3";
        QTest::newRow("companion") << "Command10"
                                   << "Form_des";
    }

    void opensEachWindowModallyAndReturns() {
        QFETCH(QString, button);
        QFETCH(QString, window);
        ui::Form_MAINS mains;
        mains.show();
        QString opened;
        // The handler records the name of the modal that opens, and the click returns only after
        // that modal has closed.
        testing_ui::WhenModalOpens([&](QWidget* modal) { opened = modal->objectName(); });
        Find<QPushButton>(&mains, button)->click();
        QCOMPARE(opened, window);
        // No modal may remain once the click returns, so the opened window must have closed.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        // Each opening is a fresh window, discarded on close.
        QCOMPARE(mains.findChildren<QDialog*>().size(), 0);
    }

    // Main window, the empirical window, the note on the period increase, then the
    // analytical window over the note; closing each returns to the one beneath.
    void chainThroughTheNoteToTheAnalyticalWindow() {
        ui::Form_MAINS mains;
        mains.show();
        QStringList steps;
        // Reports the object name of the active modal, or "none" when nothing modal is up, for the
        // return steps below.
        const auto modalName = [] {
            QWidget* modal = QApplication::activeModalWidget();
            return modal ? modal->objectName() : QStringLiteral("none");
        };
        // Each handler registers the next one, so the nested handler applies to the modal opened
        // from inside the current one; the clicks within a handler block until the inner modal
        // closes.
        testing_ui::WhenModalOpens([&](QWidget* empirical) {
            steps << empirical->objectName();
            testing_ui::WhenModalOpens([&](QWidget* note) {
                steps << note->objectName();
                testing_ui::WhenModalOpens([&](QWidget* analytical) {
                    steps << analytical->objectName();
                    // Prints 1 when the empirical window no longer takes input while the
                    // analytical one is up, either because it is disabled or because it is not the
                    // active modal.
                    steps << QString("empirical blocked: %1")
                                 .arg(!empirical->isEnabled() || modalName() != "Form_Tarvo");
                });
                // The note's Command7 opens the analytical window; the step after it records which
                // modal is active once that window has closed.
                Find<QPushButton>(note, "Command7")->click();
                steps << "back to " + modalName();
            });
            Find<QPushButton>(empirical, "Command5")->click();
            steps << "back to " + modalName();
        });
        Find<QPushButton>(&mains, "Command2")->click();
        QCOMPARE(steps,
                 QStringList({"Form_Tarvo", "Form_C1", "Form_Tarvotahlili", "empirical blocked: 1",
                              "back to Form_C1", "back to Form_Tarvo"}));
        // After the whole chain unwinds, no modal is active.
        QCOMPARE(modalName(), QStringLiteral("none"));
    }
};

// Generates main with its application object. The moc include is needed because the Q_OBJECT test
// class is defined in this source file.
QTEST_MAIN(FormMainsTest)
#include "form_mains_test.moc"
