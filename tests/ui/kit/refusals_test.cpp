// A number refused for a character the engineer cannot see is told by the character's
// name and its place in the number, and the box keeps what was typed.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "form_tarvotahlili.h"
#include "window_test_support.h"

using testing_ui::Find;

class RefusalsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void hiddenCharacterIsNamedAndPlaced_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("told");
        QTest::newRow("half-space")
            << QStringLiteral("2\u200c0") << QStringLiteral("نيم\u200cفاصله در ميان عدد است");
        QTest::newRow("no-break space")
            << QStringLiteral("۲۰\u00a0") << QStringLiteral("فاصله نشکن در انتهاي عدد است");
        QTest::newRow("right-to-left override")
            << QStringLiteral("\u202e20")
            << QStringLiteral("نويسه نامرئي جهت متن در ابتداي عدد است");
        QTest::newRow("byte order mark alone")
            << QStringLiteral("\ufeff") << QStringLiteral("خانه جز نويسه نامرئي چيزي ندارد");
    }

    void hiddenCharacterIsNamedAndPlaced() {
        QFETCH(QString, typed);
        QFETCH(QString, told);
        ui::Form_Tarvotahlili window(nullptr);
        auto* period = Find<QLineEdit>(&window, "Text1");
        period->setText(typed);
        QTest::mouseClick(Find<QPushButton>(&window, "Command1"), Qt::LeftButton);
        const auto* refusal = window.findChild<QMessageBox*>("refusalMessage");
        QVERIFY(refusal != nullptr);
        QVERIFY2(refusal->text().contains(told), qPrintable(refusal->text()));
        QVERIFY2(refusal->text().contains(QStringLiteral("زمان تناوب")),
                 qPrintable(refusal->text()));
        QCOMPARE(period->text(), typed);
    }
};

QTEST_MAIN(RefusalsTest)
#include "refusals_test.moc"
