// Opening a window, filling it in and computing leave the toolkit nothing to warn
// about: a warning there is a fault of the window's own tables, such as a label left
// without a face, even where the window looks right.
#include <QFontDatabase>
#include <QRegularExpression>
#include <QtTest>

#include "window_test_support.h"

class QuietWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        testing_ui::ConfigureTestApplication();
        // The toolkit reads the system's font list once, at the first question about
        // fonts. On Windows its offscreen platform then warns that it has no font folder
        // of its own, which the program never uses (its fonts are bundled): asked here,
        // before the windows are watched.
        (void)QFontDatabase::families();
    }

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
