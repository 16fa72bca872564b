#include <QDir>
#include <QtTest>

#include "application.h"

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

class ApplicationTest : public QObject {
    Q_OBJECT

  private slots:
    // Started without HOME, the program still keeps its settings and offers its files
    // in the account's own folder, not in "/".
    void homeFolderWithoutHome() {
#ifdef Q_OS_UNIX
        const passwd* account = getpwuid(getuid());
        QVERIFY(account != nullptr);
        qunsetenv("HOME");
        ui::PrepareWindowSystem();
        QCOMPARE(qEnvironmentVariable("HOME"), QString::fromLocal8Bit(account->pw_dir));
        QCOMPARE(QDir::homePath(), QDir::cleanPath(QString::fromLocal8Bit(account->pw_dir)));
        // A HOME that is set is the engineer's choice and stays.
        qputenv("HOME", "/tmp");
        ui::PrepareWindowSystem();
        QCOMPARE(qEnvironmentVariable("HOME"), QStringLiteral("/tmp"));
#else
        QSKIP("Windows has no HOME to miss");
#endif
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
