#include "direction_marks.h"

namespace desktop {

namespace {

bool IsDirectionMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

}  // namespace

QString WithoutDirectionMarks(const QString& text) {
    QString plain = text;
    plain.removeIf(IsDirectionMark);
    return plain;
}

}  // namespace desktop
