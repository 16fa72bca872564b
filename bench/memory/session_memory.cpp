// A long session's memory: the main window stays open while seven windows are opened
// over it, as its buttons open them (modal, discarded on closing), given their inputs,
// computed and closed, cycle after cycle. Prints, at chosen cycles, the resident memory,
// the heap the allocator has handed out and the toolkit's objects that are alive, so
// that growth can be told from a cache filling up. Nothing is asserted: the figures are
// for reading. Runs on the offscreen platform unless another is named.
//   session_memory [CYCLES] [REPORT_EVERY]
// Under heaptrack, two runs of different lengths compared with heaptrack_print --diff
// (their "leaked" memory) show what grows from cycle to cycle.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "application.h"
#include "controls.h"
#include "form_mains.h"
#include "heavy_storeys.h"
#include "program_windows.h"
#include "zoom.h"

namespace {

// What is typed, chosen and pasted in a window before it is computed.
struct Entries {
    QStringList boxes;   // "box=text"
    QStringList rows;    // "list=row"
    QStringList pasted;  // "box=table", for the boxes that take pasted tables
};

void Enter(QWidget* window, const Entries& entries) {
    for (const QString& entry : entries.boxes) {
        const qsizetype at = entry.indexOf('=');
        if (auto* box = window->findChild<QLineEdit*>(entry.left(at)))
            box->setText(entry.mid(at + 1));
    }
    for (const QString& entry : entries.rows) {
        const qsizetype at = entry.indexOf('=');
        if (auto* list = window->findChild<QListWidget*>(entry.left(at))) {
            list->setCurrentRow(entry.mid(at + 1).toInt());
        }
    }
    for (const QString& entry : entries.pasted) {
        const qsizetype at = entry.indexOf('=');
        if (auto* box = window->findChild<QPlainTextEdit*>(entry.left(at))) {
            box->setPlainText(entry.mid(at + 1));
        }
    }
}

// Opens `Window` over `main` as its button does, enters `entries`, presses its compute
// button (when it has one) and closes it.
template <class Window>
void OpenComputeClose(QWidget* main, const Entries& entries) {
    QTimer::singleShot(0, main, [entries] {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) {
            std::fprintf(stderr, "no window opened\n");
            std::exit(1);
        }
        Enter(window, entries);
        for (QWidget* button : ui::ControlsWithRole(window, ui::Role::Compute)) {
            if (auto* push = qobject_cast<QPushButton*>(button)) push->click();
        }
        QApplication::processEvents();
        // The compute was taken: every result box holds a text.
        for (const QWidget* output : ui::ControlsWithRole(window, ui::Role::Output)) {
            const auto* box = qobject_cast<const QLineEdit*>(output);
            if (box != nullptr && box->text().isEmpty()) {
                std::fprintf(stderr, "%s: %s was not written\n", qPrintable(window->objectName()),
                             qPrintable(box->objectName()));
                std::exit(1);
            }
        }
        window->close();
    });
    ui::Open<Window>(main);
}

const QString kDrifts = QStringLiteral(
    "Story\tOutput Case\tCase Type\tStep Type\tDirection\tDrift\tLabel\tX\tY\tZ\n"
    "Story3\tEQX-Drift\tLinStatic\t\tX\t0.0031\t12\t0\t0\t9\n"
    "Story2\tEQX-Drift\tLinStatic\t\tX\t0.0042\t7\t0\t0\t6\n"
    "Story1\tEQX-Drift\tLinStatic\t\tX\t0.0029\t3\t0\t0\t3\n");
const QString kTorsion = QStringLiteral(
    "Story\tLoad Case/Combo\tItem\tMax Drift\tAvg Drift\tRatio\n"
    "Story3\tEQX+Ecc\tDiaph D1 X\t3.10\t2.80\t1.107\n"
    "Story2\tEQX+Ecc\tDiaph D1 X\t4.90\t3.90\t1.256\n"
    "Story1\tEQY-Ecc\tDiaph D1 Y\t2.20\t2.10\t1.048\n");

// One cycle: every calculator computed once, the zoning map opened.
void Cycle(QWidget* main) {
    OpenComputeClose<ui::Form_Tarvo>(main, {{"Text1=18.5", "Text2=1234.5"},
                                            {"List1=0", "List5=1", "List7=1", "List2=0", "List8=0",
                                             "List4=0", "List3=2", "List6=4"},
                                            {}});
    OpenComputeClose<ui::Form_Tarvotahlili>(
        main, {{"Text2=1234.5", "Text1=0.65"},
               {"List1=1", "List6=1", "List2=0", "List8=0", "List4=0", "List3=2", "List7=4"},
               {}});
    OpenComputeClose<ui::Form_Tarvozb>(main, {{"Text1=0.65"}, {"List3=2"}, {}});
    OpenComputeClose<ui::Form_EQ>(main, {testing_cases::HeavyStoreys(), {}, {}});
    OpenComputeClose<ui::Form_Teif>(
        main,
        {{"Text1=4", "Text2=0.02"}, {"List1=2", "List2=0", "List3=0", "List4=0", "List5=4"}, {}});
    OpenComputeClose<ui::Form_Kontrol>(
        main, {{}, {"List6=18"}, {"TextDrifts=" + kDrifts, "TextTorsion=" + kTorsion}});
    OpenComputeClose<ui::Form_PAHNEBANDI>(main, {{}, {}, {}});
}

long StatusKib(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    }
    return -1;
}

void Report(int cycle, QWidget* main) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%7d %10.1f %12.1f %10lld %8lld %8lld\n", cycle, StatusKib("VmRSS") / 1024.0,
                heap.uordblks / 1048576.0,
                static_cast<long long>(QApplication::allWidgets().size()),
                static_cast<long long>(main->findChildren<QObject*>().size()),
                static_cast<long long>(QApplication::instance()->children().size()));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int every = argc > 2 ? std::atoi(argv[2]) : 50;
    QApplication app(argc, argv);
    // Settings of its own, so that the engineer's (the zoom among them) are not read.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ui::ConfigureApplication(app);
    ui::Form_MAINS main;
    ui::FitToScreen(&main);
    main.show();
    QApplication::processEvents();

    std::printf("%7s %10s %12s %10s %8s %8s\n", "cycle", "RSS (MiB)", "heap (MiB)", "widgets",
                "main's", "app's");
    Report(0, &main);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        Cycle(&main);
        if (cycle % every == 0 || cycle == cycles || cycle == 1) Report(cycle, &main);
    }
    // Ends without tearing anything down, so that what a heap profiler (heaptrack,
    // valgrind) reports as never freed is what the session held at its end.
    std::_Exit(0);
}
