#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifndef Q_OS_WIN
#include <sys/file.h>
#endif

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

    // A save stopped during its rename leaves its temporary beside the intact file; the
    // next save of that file removes such leftovers and no other file, however alike.
    void removesTheLeftoversOfEarlierSavesOnly() {
        QTemporaryDir folder;
        const QString path = folder.filePath(kName);
        QVERIFY(WriteGoodFile(path));
        const QStringList leftovers{kName + ".seismic2800-k3x9q2ab.part",
                                    kName + ".seismic2800-00000000.part"};
        const QStringList kept{
            kName + ".kRymUU",                           // the toolkit's own temporaries' form
            kName + ".backup",                           //   and a file that has it
            kName + ".seismic2800-k3x9q2a.part",         // one letter short
            kName + ".seismic2800-k3x9q2ab.part.old",    // more after it
            kName + ".seismic2800-K3X9Q2AC.part",        // capitals
            "x" + kName + ".seismic2800-k3x9q2ab.part",  // another file's
            "spectrum.seismic2800-k3x9q2ab.part",        // another file's
            kName + ".seismic2800-in0use00.part",        // being written by another save
        };
        for (const QString& name : leftovers + kept) QVERIFY(WriteGoodFile(folder.filePath(name)));
        const QString folderLike = kName + ".seismic2800-f0lder00.part";
        QVERIFY(QDir(folder.path()).mkdir(folderLike));
        QFile inUse(folder.filePath(kept.back()));
#ifdef Q_OS_WIN
        QVERIFY(inUse.open(QIODevice::ReadWrite));  // Windows removes no open file
#else
        QVERIFY(inUse.open(QIODevice::ReadWrite));
        QCOMPARE(::flock(inUse.handle(), LOCK_EX | LOCK_NB), 0);
        const QString linkLike = kName + ".seismic2800-l1nk0000.part";
        QVERIFY(QFile::link(folder.filePath(kept.front()), folder.filePath(linkLike)));
#endif

        const std::optional<QString> failure = desktop::WriteWholeFile(path, LargeText());

        QVERIFY2(!failure, qPrintable(failure.value_or(QString())));
        QCOMPARE(Contents(path), LargeText());
        QStringList expected = kept + QStringList{kName, folderLike};
#ifndef Q_OS_WIN
        expected << linkLike;
#endif
        QStringList listing = Listing(folder.path());
        listing.sort();
        expected.sort();
        QCOMPARE(listing, expected);
    }

#ifndef Q_OS_WIN
    // The file replaced keeps who may read it, and a link to it stays a link.
    void replacesTheFileALinkNamesWithItsPermissions() {
        QTemporaryDir folder;
        const QString path = folder.filePath(kName);
        const QString link = folder.filePath("link.txt");
        QVERIFY(WriteGoodFile(path));
        const auto permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(path, permissions));
        QVERIFY(QFile::link(path, link));

        QVERIFY(!desktop::WriteWholeFile(link, "0\t3\n"));

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(Contents(path), QByteArray("0\t3\n"));
        QCOMPARE(QFileInfo(path).permissions() & 0x7077, permissions & 0x7077);  // not the user's
        QCOMPARE(Listing(folder.path()), QStringList({"link.txt", kName}));
    }
#endif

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
