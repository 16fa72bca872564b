#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "form_mains.h"
#include "twips.h"
#include "window_test_support.h"

using testing_ui::Find;

class FormMainsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void hasTheCodeTitleAndItsFiveButtons() {
        ui::Form_MAINS window;
        QCOMPARE(
            window.windowTitle(),
            QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));
        QCOMPARE(window.size(), ui::TwipsSize(13320, 9000));
        QCOMPARE(Find<QPushButton>(&window, "Command7")->geometry(),
                 ui::TwipsRect(6120, 5160, 6975, 615));
        QCOMPARE(Find<QPushButton>(&window, "Command10")->text(), QStringLiteral("Bamdor"));
        QCOMPARE(Find<QLabel>(&window, "Label1(4)")->text(),
                 QStringLiteral("استاندارد 2800 ويرايش 4"));
        QCOMPARE(Find<QLabel>(&window, "Label1(0)")->text(),
                 QStringLiteral("IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS "
                                "  Standard No.2800 ( 4\" Edition )"));
        for (const char* name : {"Command1", "Command2", "Command7", "Command8", "Command10"}) {
            QVERIFY(Find<QPushButton>(&window, name)->toolTip().contains("لطفا کليک کنيد"));
        }
    }

    void analyticalButtonHoldsTheFocus() {
        ui::Form_MAINS window;
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), Find<QPushButton>(&window, "Command7"));
        QCOMPARE(Find<QPushButton>(&window, "Command7")->nextInFocusChain(),
                 Find<QPushButton>(&window, "Command2"));
    }

    void grabsAtItsClientSize() {
        ui::Form_MAINS window;
        const QImage image = window.grab().toImage();
        QCOMPARE(image.size() / image.devicePixelRatio(), ui::TwipsSize(13320, 9000));
    }
};

QTEST_MAIN(FormMainsTest)
#include "form_mains_test.moc"
