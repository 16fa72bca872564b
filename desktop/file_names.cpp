#include "file_names.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include "direction_marks.h"

namespace desktop {

namespace {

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

QString SuggestedFileName(const QString& description, const QString& tail, const QString& suffix,
                          const QString& fallback) {
    static const QRegularExpression kRefused(QStringLiteral(R"([\\/:*?"<>|\x00-\x1f\x7f])"));
    const auto clean = [](const QString& text) {
        QString made = OneLine(text).simplified();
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
