#include <memory>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QtTest>

#include "controls.h"
#include "direction_marks.h"
#include "print_actions.h"
#include "stale_results.h"
#include "window_test_support.h"

using report::Asking;
using report::Identification;

namespace {

// What the window's print command was asked to do, and what it answers: the
// identification it printed with when it did not show the dialog (here: Ctrl+P).
struct Recorder {
    QList<Asking> asked;
    std::optional<Identification> used;
    std::function<void()> during;
};
Recorder* recorder = nullptr;

std::optional<Identification> RecordingPrint(QWidget*, Asking asking, const report::PrintChannel&) {
    recorder->asked << asking;
    if (recorder->during) recorder->during();
    return asking == Asking::Never ? recorder->used : std::nullopt;
}

// A window with a note spot and the print commands.
std::unique_ptr<QWidget> PrintingWindow(QPushButton*& print) {
    auto window = std::make_unique<QWidget>();
    window->resize(600, 400);
    print = new QPushButton(QStringLiteral("چاپ"), window.get());
    QObject::connect(print, &QPushButton::clicked, window.get(),
                     ui::PrintAction(window.get(), RecordingPrint));
    ui::AddQuickPrintShortcut(window.get(), RecordingPrint);
    ui::MarkStaleResults(window.get(), {{100, 100, 6000, 800}});
    window->show();
    return window;
}

QString BriefNote(const QWidget* window) {
    const auto* note = window->findChild<QLabel*>("briefNote");
    return note->isVisible() ? desktop::WithoutDirectionMarks(note->text()) : QString();
}

}  // namespace

class PrintActionsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void init() {
        recorder = new Recorder;
        recorder->used = Identification{.project = "برج آفتاب", .engineer = "سيد محمد حسين موسوي"};
    }
    void cleanup() {
        delete recorder;
        recorder = nullptr;
    }

    // Print asks as remembered, Shift with Print and Ctrl+Shift+P always show the
    // dialog, Ctrl+P never does; a page printed without the dialog is named on the
    // window, project and engineer.
    void eachCommandAsksAsItSays() {
        QPushButton* print = nullptr;
        const auto window = PrintingWindow(print);
        QTest::mouseClick(print, Qt::LeftButton);
        QTest::mouseClick(print, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(recorder->asked, (QList<Asking>{Asking::AsRemembered, Asking::Always}));
        emit window->findChild<QShortcut*>("askingPrint")->activated();
        QCOMPARE(recorder->asked.back(), Asking::Always);
        QVERIFY(BriefNote(window.get()).isEmpty());
        auto* quick = window->findChild<QShortcut*>("quickPrint");
        QCOMPARE(quick->key(), QKeySequence(QKeySequence::Print));
        emit quick->activated();
        QCOMPARE(recorder->asked.back(), Asking::Never);
        const QString note = BriefNote(window.get());
        QVERIFY2(note.contains("برج آفتاب") && note.contains("سيد محمد حسين موسوي") &&
                     note.contains("Shift"),
                 qPrintable(note));
    }

    // While a page is being printed (a dialog or a message waiting), another press of
    // the same window starts nothing.
    void oneWindowPrintsOnePageAtATime() {
        QPushButton* print = nullptr;
        const auto window = PrintingWindow(print);
        recorder->during = [print, &window] {
            print->click();
            emit window->findChild<QShortcut*>("quickPrint")->activated();
        };
        print->click();
        QCOMPARE(recorder->asked.size(), 1);
        recorder->during = nullptr;
        print->click();
        QCOMPARE(recorder->asked.size(), 2);
    }

    // A held Enter on the focused Print button presses it once, not once per repeat.
    void heldEnterPrintsOnce() {
        QWidget window;
        int presses = 0;
        QPushButton* button = ui::AddButton(&window, {"Command3",
                                                      {0, 0, 2000, 500},
                                                      {desktop::Face::Arial, 9},
                                                      Qt::cyan,
                                                      "چاپ",
                                                      ui::Role::Command,
                                                      [&presses] { ++presses; }});
        QTest::keyPress(button, Qt::Key_Return);
        for (int repeat = 0; repeat < 10; ++repeat) {
            QKeyEvent again(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(button, &again);
        }
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(presses, 1);
    }
};

QTEST_MAIN(PrintActionsTest)
#include "print_actions_test.moc"
