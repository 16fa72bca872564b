// Pictures the main window as it opens, for the program's listing in software centres.
//   render_screenshot OUTPUT.png
#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>

#include "application.h"
#include "form_mains.h"
#include "zoom.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("usage: render_screenshot OUTPUT.png\n", stderr);
        return 2;
    }
    // Drawn into memory with the bundled fonts, so the picture is the same on any machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    const QString file = QApplication::arguments().at(1);
    QDir().mkpath(QFileInfo(file).path());

    ui::Form_MAINS window;
    // At the default zoom, whatever zoom the user building it chose.
    ui::ApplyZoom(&window, ui::kDefaultZoom);
    if (!window.grab().save(file)) {
        std::fprintf(stderr, "render_screenshot: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}
