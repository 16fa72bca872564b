#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "safe_file.h"
#include "small_disk.h"

namespace {

// Where a save is sent in each failing case.
enum class Place { FullDisk, ReadOnlyDisk, MissingFolder, FolderName, Device };

const QString kName = QStringLiteral("spectrum.txt");
const QByteArray kGoodFile = "0\t1\n0.1\t2.5\n";

// Far more than the small disk holds: 64 KiB of spectrum rows.
QByteArray LargeText() {
    QByteArray text;
    while (text.size() < 64 * 1024) text += "0.123\t2.08333\n";
    return text;
}

QStringList Listing(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                  QDir::System);
}

// The bytes of the plain file at `path`; empty when there is none.
QByteArray Contents(const QString& path) {
    if (!QFileInfo(path).isFile()) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteGoodFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kGoodFile) == kGoodFile.size();
}

}  // namespace

Q_DECLARE_METATYPE(Place)

class SafeFileTest : public QObject {
    Q_OBJECT

  private slots:
    void writesTheWholeFileAndReplacesTheOne() {
        QTemporaryDir folder;
        const QString path = folder.filePath(kName);
        QVERIFY(WriteGoodFile(path));
        const QByteArray text = LargeText();
        const std::optional<QString> failure = desktop::WriteWholeFile(path, text);
        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(Contents(path), text);
        QCOMPARE(Listing(folder.path()), QStringList{kName});
    }

    // Every failure names the path and its cause in Persian, keeps the file that had the
    // name and leaves nothing new in the folder.
    void failureKeepsTheOldFileAndLeavesNothing_data() {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("cause");
        QTest::addRow("disk full") << Place::FullDisk << "جاي خالي روي ديسک کافي نيست";
        QTest::addRow("read-only disk") << Place::ReadOnlyDisk << "پوشه يا ديسک فقط خواندني است";
        QTest::addRow("missing folder") << Place::MissingFolder << "وجود ندارد";
        QTest::addRow("a folder's name") << Place::FolderName << "نه يک فايل";
        QTest::addRow("a link to /dev/full") << Place::Device << "نه يک فايل";
    }

    void failureKeepsTheOldFileAndLeavesNothing() {
        QFETCH(Place, place);
        QFETCH(QString, cause);
        testing_disk::SmallDisk disk;
        QTemporaryDir plain;
        QString folder = plain.path();
        QString target = plain.filePath(kName);
        switch (place) {
            case Place::FullDisk:
            case Place::ReadOnlyDisk:
                SKIP_WITHOUT_SMALL_DISK(disk);
                folder = disk.path();
                target = disk.filePath(kName);
                QVERIFY(WriteGoodFile(target));
                if (place == Place::ReadOnlyDisk) QVERIFY(disk.MakeReadOnly());
                break;
            case Place::MissingFolder:
                target = plain.filePath("missing/" + kName);
                break;
            case Place::FolderName:
                QVERIFY(QDir(folder).mkdir(kName));
                break;
            case Place::Device:
#ifdef Q_OS_WIN
                QSKIP("on Windows QFile::link makes a shortcut file, not a link to a device");
#endif
                QVERIFY(QFile::link("/dev/full", target));
                break;
        }
        const QStringList before = Listing(folder);
        const QByteArray old = Contents(target);

        const std::optional<QString> failure = desktop::WriteWholeFile(target, LargeText());

        QVERIFY(failure.has_value());
        QVERIFY2(failure->contains(QDir::toNativeSeparators(QFileInfo(target).absoluteFilePath())),
                 qPrintable(*failure));
        QVERIFY2(failure->contains(cause), qPrintable(*failure));
        QCOMPARE(Listing(folder), before);
        QCOMPARE(Contents(target), old);
        if (!old.isEmpty()) QVERIFY2(failure->contains("دست نخورده"), qPrintable(*failure));
    }
};

QTEST_GUILESS_MAIN(SafeFileTest)
#include "safe_file_test.moc"
