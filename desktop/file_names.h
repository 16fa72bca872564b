// The names the program suggests for the files it saves. A suggestion carries what
// the file holds (a project's name, the chosen categories), so it is built from the
// engineer's own text and has to be made acceptable to every system first.
#pragma once

#include <QString>

namespace desktop {

// The longest suggested name, in UTF-8 bytes. Linux and Windows both refuse names
// over 255 bytes (UTF-16 units on Windows), and a save first writes a temporary file
// whose name is the target's plus a few characters, so the suggestion stays well
// below that.
inline constexpr qsizetype kMaxFileNameBytes = 200;

// "description tail.suffix": the characters that some systems refuse in a name ("\\ / : *
// ? \" < > |" and the control characters) become "-", the invisible direction marks
// and line breaks are dropped or made spaces, and `description` is shortened at a
// word (or, failing that, a whole character) so that the name keeps to
// kMaxFileNameBytes; `tail` (a date, a value) and the suffix are always kept whole.
// An empty description gives `fallback`.
QString SuggestedFileName(const QString& description, const QString& tail, const QString& suffix,
                          const QString& fallback);

}  // namespace desktop
