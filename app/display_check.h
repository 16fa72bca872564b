// Whether the toolkit will find a display to open the program's windows on. Left to
// itself, it aborts with a long message of its own when it finds none.
#pragma once

#include <optional>
#include <string>

namespace app {

// One line, in Persian and in English, saying why no window can be shown: no display
// is named, or the X display named by DISPLAY does not answer. Nothing when the
// windows can be shown, or when a platform other than X (Wayland, offscreen, ...) is
// chosen, which the toolkit checks itself.
std::optional<std::string> DisplayProblem();

}  // namespace app
