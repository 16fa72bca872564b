// Start-up probes report, on standard output, the moment their first window has
// been painted (CLOCK_REALTIME in nanoseconds) and the process's peak resident
// memory so far, then quit. scripts/measure-startup compares the program with a
// minimal toolkit program built the same way.
#pragma once

#include <time.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace startup {

inline long PeakResidentKib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    }
    return -1;
}

// Reports and quits once `window` has been painted for the first time.
class FirstPaint : public QObject {
  public:
    explicit FirstPaint(QWidget* window) : QObject(window) { window->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !reported_) {
            reported_ = true;
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                std::printf("shown_ns=%lld peak_kib=%ld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                            PeakResidentKib());
                QApplication::quit();
            });
        }
        return false;
    }

  private:
    bool reported_ = false;
};

}  // namespace startup
