#include "file_names.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

namespace desktop {

namespace {

bool IsDirectionControl(char16_t c) {
    return c == u'\u200e' || c == u'\u200f' || c == u'\u061c' ||
           (c >= u'\u202a' && c <= u'\u202e') || (c >= u'\u2066' && c <= u'\u2069');
}

qsizetype Utf8Bytes(const QString& text) {
    return text.toUtf8().size();
}

// The longest start of `text` that takes at most `bytes` UTF-8 bytes, ending at a word
// boundary when there is one in the second half, otherwise at a character boundary.
QString Shortened(const QString& text, qsizetype bytes) {
    if (Utf8Bytes(text) <= bytes) return text;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype fits = 0;
    for (qsizetype at = characters.toNextBoundary(); at > 0; at = characters.toNextBoundary()) {
        if (Utf8Bytes(text.left(at)) > bytes) break;
        fits = at;
    }
    const qsizetype space = text.left(fits).lastIndexOf(u' ');
    if (space > fits / 2) fits = space;
    return text.left(fits).trimmed();
}

}  // namespace

QString WithoutDirectionControls(const QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar c : text) {
        if (IsDirectionControl(c.unicode())) continue;
        const bool lineBreak = c == u'\n' || c == u'\r' || c == u'\t' || c == u'\u2028' ||
                               c == u'\u2029' || c == u'\v' || c == u'\f' || c == u'\u0085';
        clean.append(lineBreak ? QChar(u' ') : c);
    }
    return clean;
}

QString SuggestedFileName(const QString& description, const QString& tail, const QString& suffix,
                          const QString& fallback) {
    static const QRegularExpression kRefused(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f\x7f])"));
    const auto clean = [](const QString& text) {
        QString made = WithoutDirectionControls(text).simplified();
        made.replace(kRefused, QStringLiteral("-"));
        return made;
    };
    QString name = clean(description);
    // A name may not end in a dot or a space on Windows.
    while (name.endsWith(u'.')) name.chop(1);
    if (name.trimmed().isEmpty()) name = fallback;
    const QString end = (tail.isEmpty() ? QString() : " " + clean(tail)) + "." + suffix;
    name = Shortened(name, kMaxFileNameBytes - Utf8Bytes(end));
    if (name.isEmpty()) name = fallback;
    return name + end;
}

}  // namespace desktop
