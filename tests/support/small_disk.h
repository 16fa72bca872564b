// A folder on a file system of a few kilobytes, for the cases that only a full or a
// read-only disk shows. Mounting needs root; without it `mounted()` is false and the
// test says why it skips.
#pragma once

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

namespace testing_disk {

class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes = 12) {
        mounted_ = folder_.isValid() &&
                   Mount({"-t", "tmpfs", "-o", QStringLiteral("size=%1k").arg(kilobytes), "tmpfs",
                          folder_.path()});
    }
    ~SmallDisk() {
        if (mounted_) QProcess::execute("umount", {folder_.path()});
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }

    // Makes the file system read-only, keeping what it holds: the one way to refuse
    // writing to root, whom folder permissions do not stop.
    bool MakeReadOnly() { return mounted_ && Mount({"-o", "remount,ro", folder_.path()}); }

  private:
    static bool Mount(const QStringList& arguments) {
        QProcess mount;
        mount.start("mount", arguments);
        return mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit &&
               mount.exitCode() == 0;
    }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

}  // namespace testing_disk

#define SKIP_WITHOUT_SMALL_DISK(disk)                                                      \
    if (!(disk).mounted())                                                                 \
    QSKIP(                                                                                 \
        "mounting a tmpfs of a few kilobytes needs root; the full or read-only disk case " \
        "is not checked here")
