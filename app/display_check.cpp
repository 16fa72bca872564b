#include "display_check.h"

#ifdef SEISMIC_CHECK_X_DISPLAY
#include <cstdlib>
#include <string_view>

#include <xcb/xcb.h>
#endif

namespace app {

#ifdef SEISMIC_CHECK_X_DISPLAY

namespace {

std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

// The toolkit opens an X connection unless told to use another platform, or started
// in a Wayland session, where it prefers Wayland.
bool UsesX() {
    const std::string_view platform = Variable("QT_QPA_PLATFORM");
    if (!platform.empty()) return platform.starts_with("xcb");
    return Variable("XDG_SESSION_TYPE") != "wayland" || Variable("WAYLAND_DISPLAY").empty();
}

bool XDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

std::optional<std::string> DisplayProblem() {
    const std::string display(Variable("DISPLAY"));
    if (display.empty() && Variable("WAYLAND_DISPLAY").empty() &&
        Variable("QT_QPA_PLATFORM").empty()) {
        return "seismic2800: صفحه نمايشي پيدا نشد؛ برنامه را از محيط گرافيکي اجرا کنيد. / "
               "no display found; start it from a graphical desktop.";
    }
    if (!display.empty() && UsesX() && !XDisplayAnswers()) {
        return "seismic2800: به صفحه نمايش «" + display +
               "» دسترسي نيست. / cannot reach the display \"" + display + "\".";
    }
    return std::nullopt;
}

#else

// Windows and macOS always have their one display.
std::optional<std::string> DisplayProblem() {
    return std::nullopt;
}

#endif

}  // namespace app
