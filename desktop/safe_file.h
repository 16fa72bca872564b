// Writing a file so that it is either complete or not there at all: every file the
// program writes goes through here.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace desktop {

// Makes the file at `path` hold exactly `contents`. The bytes go to a temporary file
// beside the target, every write and the flush to the disk are checked, and only a
// complete file takes the target's name, in one step. On any failure the file that
// had the name before is left exactly as it was, no temporary file is left behind,
// and the answer is the reason in Persian, naming the path and the cause (a missing
// or read-only folder, a full disk, ...). No answer means the file is written. A link
// is followed: the file it names is the one replaced. A save that was stopped before its
// rename (the program killed, the machine switched off) leaves its temporary file; the
// next save of the same file removes every such leftover, and nothing else.
[[nodiscard]] std::optional<QString> WriteWholeFile(const QString& path,
                                                    const QByteArray& contents);

}  // namespace desktop
