// Directional marks: the invisible characters the windows wrap a text in to give it
// its base direction. What a reader sees, and what a report prints, is the text
// without them.
#pragma once

#include <QString>

namespace desktop {

// `text` without directional marks (LRM, RLM, embeddings, overrides and isolates).
QString WithoutDirectionMarks(const QString& text);

}  // namespace desktop
