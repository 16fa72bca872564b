// A press of a window's compute button: every input read, the calculation run once on
// them and, only when it gives its whole result, every output written and the results
// noted as the inputs' own. A calculation that refuses is told to the engineer in
// Persian and changes nothing on the screen.
#pragma once

#include <optional>

#include "building.h"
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

// The press itself: `in` is every input read, nothing when a box could not be read (its
// reader has told the engineer). `calculate` runs on them once; `show` writes every
// output from the inputs and the result.
template <class Inputs, class Calculate, class Show>
void ComputeAndShow(QWidget* window, const std::optional<Inputs>& in, Calculate calculate,
                    Show show) {
    if (!in) return;
    const auto result = Taken(window, calculate(*in));
    if (!result) return;
    show(*in, *result);
    NoteComputed(window);
}

}  // namespace ui
