// Directional marks: the invisible characters the windows wrap a text in to give it
// its base direction. What a reader sees, and what a report prints, is the text
// without them. A text the engineer typed is printed the same way: without the marks
// it may carry (a pasted U+202E would show a number backwards), and wrapped in marks of
// the program's own that keep it in its own direction wherever it stands.
#pragma once

#include <QString>

namespace desktop {

// `text` without directional marks (LRM, RLM, ALM, embeddings, overrides and
// isolates).
QString WithoutDirectionMarks(const QString& text);

// A typed text as one line: without directional marks, every line break and tab one
// space.
QString OneLine(const QString& text);

// `text` embedded in its own direction, right to left when its first letter is
// Persian or Arabic and left to right otherwise (a registration number, a Latin
// name), so that the text around it cannot reorder it. The embedding marks are in
// every bundled face, so they change no line's height.
QString InItsOwnDirection(const QString& text);

}  // namespace desktop
