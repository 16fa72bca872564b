// The program starts on its main window; closing that window ends it.
#include <cstdio>
#include <cstdlib>

#include <QApplication>

#include "application.h"
#include "form_mains.h"

namespace {

// Without a display the toolkit would abort with a long message of its own. Windows
// always has its desktop.
bool HasDisplay() {
#ifdef _WIN32
    return true;
#else
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("seismic2800: no display found; start it from a graphical desktop.\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    // Lets the desktop match the program's windows to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEISMIC_APP_ID));
    ui::Form_MAINS window;
    window.show();
    return app.exec();
}
