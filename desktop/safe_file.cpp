#include "safe_file.h"

#include <cerrno>
#include <cstring>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

namespace desktop {

namespace {

const QString kNotWritten = QStringLiteral("فايل زير نوشته نشد:\n%1\nعلت: %2");
const QString kOldFileKept = QStringLiteral("\nفايل قبلي با همين نام دست نخورده مانده است.");
const QString kNoFolder = QStringLiteral("پوشه اي که فايل بايد در آن نوشته شود وجود ندارد");
const QString kNotAFile = QStringLiteral("اين نام از آن يک پوشه يا دستگاه است، نه يک فايل");
const QString kReadOnlyFile = QStringLiteral("فايل موجود فقط خواندني است");
const QString kReadOnlyFolder =
    QStringLiteral("پوشه يا ديسک فقط خواندني است يا اجازه نوشتن در آن وجود ندارد");
const QString kDiskFull = QStringLiteral("جاي خالي روي ديسک کافي نيست");
const QString kSystemFault = QStringLiteral("سيستم نوشتن فايل را نپذيرفت");

// Asks the system to put the file's bytes on the disk; a disk that runs out of room
// or fails after accepting the writes reports it only here. The answer is the
// system's reason when the bytes did not get there.
std::optional<QString> SyncFailure(const QFileDevice& file) {
    const int handle = file.handle();
#ifdef Q_OS_WIN
    const bool synced = handle >= 0 && _commit(handle) == 0;
#else
    const bool synced = handle >= 0 && ::fsync(handle) == 0;
#endif
    if (synced) return std::nullopt;
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Writes all of `contents`, one write after another as long as the device takes
// part of it: a device short of room first takes what fits, then refuses.
bool WriteAll(QSaveFile& file, const QByteArray& contents) {
    qint64 done = 0;
    while (done < contents.size()) {
        const qint64 written = file.write(contents.constData() + done, contents.size() - done);
        if (written <= 0) return false;
        done += written;
    }
    return true;
}

// Why the temporary file could not be opened, judged from what the folder and the
// existing file allow.
QString OpenFailureCause(const QFileInfo& target) {
    if (!QFileInfo(target.absolutePath()).isWritable()) return kReadOnlyFolder;
    if (target.exists() && !target.isWritable()) return kReadOnlyFile;
    return kSystemFault;
}

// Why the bytes could not be written or kept, judged from the error and the room left.
QString WriteFailureCause(const QSaveFile& file, const QFileInfo& target, qint64 size) {
    const QStorageInfo storage(target.absolutePath());
    if (file.error() == QFileDevice::ResourceError ||
        (storage.isValid() && storage.bytesAvailable() < size)) {
        return kDiskFull;
    }
    return kSystemFault;
}

QString Reason(const QFileInfo& target, const QString& cause, const QString& systemText) {
    QString reason =
        kNotWritten.arg(QDir::toNativeSeparators(target.absoluteFilePath()),
                        systemText.isEmpty() ? cause : cause + " (" + systemText + ")");
    if (target.isFile()) reason += kOldFileKept;
    return reason;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& contents) {
    const QFileInfo target(path);
    if (!QFileInfo(target.absolutePath()).isDir()) return Reason(target, kNoFolder, {});
    // Only a plain file is replaced: never a folder or a device such as /dev/full.
    if (target.exists() && !target.isFile()) return Reason(target, kNotAFile, {});

    // Unbuffered, so that each write reaches the system and a refusal is seen at once;
    // a buffered save file would report a full disk only while closing, and then ignore it.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return Reason(target, OpenFailureCause(target), file.errorString());
    }
    std::optional<QString> systemText;
    if (!WriteAll(file, contents)) {
        systemText = file.errorString();
    } else {
        systemText = SyncFailure(file);
    }
    if (systemText) {
        const QString cause = WriteFailureCause(file, target, contents.size());
        file.cancelWriting();  // the temporary file goes when `file` does
        return Reason(target, cause, *systemText);
    }
    if (!file.commit()) return Reason(target, kSystemFault, file.errorString());
    return std::nullopt;
}

}  // namespace desktop
