#include "direction_marks.h"

namespace desktop {

namespace {

bool IsDirectionMark(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) ||
           (u >= 0x2066 && u <= 0x2069);
}

bool IsLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return u == u'\n' || u == u'\r' || u == u'\t' || u == u'\v' || u == u'\f' || u == 0x0085 ||
           u == 0x2028 || u == 0x2029;
}

}  // namespace

QString WithoutDirectionMarks(const QString& text) {
    QString plain = text;
    plain.removeIf(IsDirectionMark);
    return plain;
}

QString OneLine(const QString& text) {
    QString line = WithoutDirectionMarks(text);
    for (QChar& c : line) {
        if (IsLineBreak(c)) c = u' ';
    }
    return line;
}

QString InItsOwnDirection(const QString& text) {
    constexpr QChar kLeftToRight(0x202A);
    constexpr QChar kRightToLeft(0x202B);
    constexpr QChar kEnd(0x202C);
    return (text.isRightToLeft() ? kRightToLeft : kLeftToRight) + text + kEnd;
}

}  // namespace desktop
