// The smallest toolkit program with a window: the yardstick for the program's start.
#include "startup_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(888, 600);
    startup::FirstPaint probe(&window);
    window.show();
    return app.exec();
}
