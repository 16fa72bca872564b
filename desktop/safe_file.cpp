#include "safe_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/file.h>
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

// The temporary file of a save of "spectrum.txt" is "spectrum.txt.seismic2800-<8 random
// lowercase letters and digits>.part", beside it. The program's name keeps any file of
// the engineer's from ever having such a name, so a temporary that a save stopped during
// its rename left behind can safely be removed by the next save of the same file.
const QRegularExpression kTemporaryTail(QStringLiteral("^\\.seismic2800-[0-9a-z]{8}\\.part$"));

QString TemporaryName(const QString& target) {
    static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString name = target + QStringLiteral(".seismic2800-");
    for (int i = 0; i < 8; ++i) {
        name += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(36)]);
    }
    return name + QStringLiteral(".part");
}

bool IsTemporaryOf(const QString& targetName, const QString& name) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNames = Qt::CaseSensitive;
#endif
    return name.startsWith(targetName, kNames) &&
           kTemporaryTail.match(name.mid(targetName.size())).hasMatch();
}

// Marks the temporary file as being written, for as long as it is open, so that another
// copy of the program saving the same file at the same moment leaves it alone. Windows
// never removes a file that is open.
void MarkInUse([[maybe_unused]] const QFile& temporary) {
#ifndef Q_OS_WIN
    ::flock(temporary.handle(), LOCK_EX | LOCK_NB);
#endif
}

bool InUse([[maybe_unused]] QFile& leftover) {
#ifdef Q_OS_WIN
    return false;
#else
    if (!leftover.open(QIODevice::ReadOnly)) return true;  // cannot tell: left alone
    return ::flock(leftover.handle(), LOCK_EX | LOCK_NB) != 0;
#endif
}

// Removes the temporaries earlier saves of `target` left behind: plain files only, of
// exactly the name this file gives its temporaries, and none that a save is writing.
void RemoveLeftovers(const QFileInfo& target) {
    const QDir folder = target.absoluteDir();
    const QFileInfoList candidates =
        folder.entryInfoList({QStringLiteral("*.seismic2800-*.part")},
                             QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& candidate : candidates) {
        if (!IsTemporaryOf(target.fileName(), candidate.fileName())) continue;
        QFile leftover(candidate.absoluteFilePath());
        if (!InUse(leftover)) leftover.remove();
    }
}

// Where a save of `path` writes: the file a link names rather than the link, as a
// program that opened the file and wrote it over would.
QFileInfo FinalTarget(const QString& path) {
    QFileInfo target(path);
    for (int depth = 0; depth < 64 && target.isSymLink(); ++depth) {
        target.setFile(target.symLinkTarget());
    }
    return target;
}

// Gives the written temporary file the target's name in one step, replacing the file
// that had it. The answer is the system's reason when it did not.
std::optional<QString> RenameOver(const QString& temporary, const QString& target) {
#ifdef Q_OS_WIN
    const QString from = QDir::toNativeSeparators(temporary);
    const QString to = QDir::toNativeSeparators(target);
    if (::MoveFileExW(reinterpret_cast<const wchar_t*>(from.utf16()),
                      reinterpret_cast<const wchar_t*>(to.utf16()),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return std::nullopt;
    }
#else
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) == 0) {
        return std::nullopt;
    }
#endif
    return qt_error_string();
}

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
bool WriteAll(QFile& file, const QByteArray& contents) {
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
QString WriteFailureCause(const QFile& file, const QFileInfo& target, qint64 size) {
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
    // The reasons name the path the engineer chose, the link rather than its file.
    const QFileInfo named(path);
    const QFileInfo target = FinalTarget(path);
    if (!QFileInfo(target.absolutePath()).isDir()) return Reason(named, kNoFolder, {});
    // Only a plain file is replaced: never a folder or a device such as /dev/full.
    if (target.exists() && !target.isFile()) return Reason(named, kNotAFile, {});
    if (target.exists() && !target.isWritable()) {
        return Reason(named, OpenFailureCause(target), {});
    }
    RemoveLeftovers(target);

    // Unbuffered, so that each write reaches the system and a refusal is seen at once;
    // a buffered file would report a full disk only while closing.
    QFile file;
    bool opened = false;
    for (int attempt = 0; attempt < 8 && !opened; ++attempt) {
        file.setFileName(TemporaryName(target.absoluteFilePath()));
        opened = file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered);
        if (!opened && !QFileInfo::exists(file.fileName())) break;  // not for its name
    }
    if (!opened) return Reason(named, OpenFailureCause(target), file.errorString());
    MarkInUse(file);
    // A replaced file keeps who may read and write it.
    if (target.exists()) file.setPermissions(target.permissions());

    std::optional<QString> systemText;
    if (!WriteAll(file, contents)) {
        systemText = file.errorString();
    } else {
        systemText = SyncFailure(file);
    }
    if (systemText) {
        const QString cause = WriteFailureCause(file, target, contents.size());
        file.remove();
        return Reason(named, cause, *systemText);
    }
    file.close();
    if (const auto renameFailure = RenameOver(file.fileName(), target.absoluteFilePath())) {
        file.remove();
        return Reason(named, kSystemFault, *renameFailure);
    }
    return std::nullopt;
}

}  // namespace desktop
