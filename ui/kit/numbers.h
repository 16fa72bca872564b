// The program's number texts as Qt strings; the rules themselves live in the engine's
// number_text module.
#pragma once

#include <QString>

#include "number_text.h"

namespace ui {

inline QString Rounded(float value, int decimals) {
    return QString::fromStdString(seismic::RoundedText(value, decimals));
}
inline QString Rounded(double value, int decimals) {
    return QString::fromStdString(seismic::RoundedText(value, decimals));
}
inline QString Shortest(float value) {
    return QString::fromStdString(seismic::ShortestText(value));
}

}  // namespace ui
