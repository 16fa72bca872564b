// Opening a window, filling it in and computing leave the toolkit nothing to warn
// about: a warning there is a fault of the window's own tables, such as a label left
// without a face, even where the window looks right.
#include <QRegularExpression>
#include <QtTest>

#include "window_test_support.h"

class QuietWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*"))); }

    void opensWithoutAWarning_data() { testing_ui::AddWalkRows(); }

    void opensWithoutAWarning() {
        QFETCH(testing_ui::WindowFactory, make);
        QFETCH(testing_ui::Entries, entries);
        QFETCH(bool, compute);
        QVERIFY(testing_ui::OpenWalkRow(make, entries, compute) != nullptr);
    }
};

QTEST_MAIN(QuietWindowsTest)
#include "quiet_windows_test.moc"
