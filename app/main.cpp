// The program starts on its main window; closing that window ends it.
#include <cstdio>

#include <QApplication>

#include "application.h"
#include "display_check.h"
#include "form_mains.h"

int main(int argc, char* argv[]) {
    // Without a display the toolkit would abort with a long message of its own.
    if (const std::optional<std::string> problem = app::DisplayProblem()) {
        std::fprintf(stderr, "%s\n", problem->c_str());
        return 1;
    }
#ifdef Q_OS_WIN
    // Windows' own font engine hints every glyph's advance to a whole pixel whatever the
    // font asks for; FreeType, which the toolkit carries on Windows too, lays text out
    // with the same advances as on Linux. A platform given on the command line or in the
    // environment still wins.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
    }
#endif
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    // Lets the desktop match the program's windows to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(SEISMIC_APP_ID));
    ui::Form_MAINS window;
    window.show();
    return app.exec();
}
