// The program's own start: configuration, the main window, shown.
#include "application.h"
#include "form_mains.h"
#include "startup_probe.h"
#include "zoom.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    ui::ConfigureApplication(app);
    ui::Form_MAINS window;
    startup::FirstPaint probe(&window);
    ui::FitToScreen(&window);
    window.show();
    return app.exec();
}
