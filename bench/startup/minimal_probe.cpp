// The smallest toolkit program with a window and a line of Persian text: the yardstick
// for the program's start. The text matters, since the first text drawn sets up the
// font database, and a Persian one finds a face for its script, which every program
// with Persian words in its window pays for.
#include <QLabel>

#include "startup_probe.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("سلام"));
    window.resize(888, 600);
    startup::FirstPaint probe(&window);
    window.show();
    return app.exec();
}
