// What a window does with a calculation's outcome: its value, or, when it refused, the
// reason told to the engineer in Persian and nothing on the screen changed.
#pragma once

#include <optional>

#include "outcome.h"
#include "refusals.h"

class QWidget;

namespace ui {

// The value of `outcome`; nothing once the engineer has been told, in the sentence
// `words` makes of the reason, why there is none.
template <class T, class Reason, class Words>
std::optional<T> Taken(QWidget* window, const seismic::Outcome<T, Reason>& outcome, Words words) {
    if (outcome) return *outcome;
    TellRefusal(window, words(outcome.refusal()));
    return std::nullopt;
}

// The same for a calculation's refusal, told as RefusalText words it.
template <class T>
std::optional<T> Taken(QWidget* window, const seismic::Outcome<T>& outcome) {
    return Taken(window, outcome, RefusalText);
}

}  // namespace ui
