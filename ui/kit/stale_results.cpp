/*
 * A StaleMark object, a child of the window found by its object name, watches the text of every
 * input box and the selection of every input list. Once a result has been written, the first input
 * change saves each output's palette, gives it a muted copy and shows the note; the next result
 * written puts the palettes back. The inputs are collected when the mark is built, so
 * MarkStaleResults must come after them. EnsureCurrentResults asks before printing, clicks the
 * compute buttons and reports whether the results then count as current.
 */
#include "stale_results.h"

#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "held_keys.h"

#include "palette.h"

namespace ui {

namespace {

// The object name MarkOf looks for among the window's direct children.
const QString kMarkName = QStringLiteral("staleResults");
const QString kNoteText =
    QStringLiteral("نتايج مربوط به ورودي هاي قبلي است؛ لطفا دوباره محاسبه کنيد");
const QString kQuestionTitle = QStringLiteral("چاپ گزارش");
const QString kQuestionText = QStringLiteral(
    "نتايج نمايش داده شده مربوط به ورودي هاي قبلي است.\n"
    "پيش از چاپ، محاسبه با ورودي هاي کنوني انجام شود؟");
const QString kComputeFirst = QStringLiteral("ابتدا محاسبه شود");
const QString kCancel = QStringLiteral("انصراف");

// A result's own colour moved two thirds of the way to a middle grey: still readable
// on the dark grounds of the windows, but plainly quieter than a current result.
QColor Muted(const QColor& own) {
    constexpr int kGrey = 128;
    // Each channel is averaged with two greys: 255 becomes (255 + 256) / 3 = 170, and 0 becomes
    // 85.
    const auto blend = [](int channel) { return (channel + 2 * kGrey) / 3; };
    return QColor(blend(own.red()), blend(own.green()), blend(own.blue()));
}

// The marking of one window: whether a compute has written results, whether an input
// has changed since, and the results' own palettes while they are drawn muted.
class StaleMark : public QObject {
  public:
    // Parented to the window, so the mark is destroyed with it.
    StaleMark(QWidget* window, const StaleNote& note) : QObject(window), window_(window) {
        setObjectName(kMarkName);
        note_ = AddLabel(window, {QStringLiteral("staleNote"), note.box, note.font, kFaultOrange,
                                  QColor(), kNoteText, note.alignment, true});
        note_->hide();
        brief_ = AddLabel(window, {QStringLiteral("briefNote"), note.box, note.font, kPaleYellow,
                                   QColor(), QString(), note.alignment, true});
        brief_->hide();
        briefTimer_.setSingleShot(true);
        connect(&briefTimer_, &QTimer::timeout, brief_, &QWidget::hide);
        // Only inputs that exist now are connected; one added later never marks the results.
        for (QWidget* input : ControlsWithRole(window, Role::Input)) {
            if (auto* box = qobject_cast<QLineEdit*>(input)) {
                connect(box, &QLineEdit::textChanged, this, [this] { InputChanged(); });
            } else if (auto* list = qobject_cast<QListWidget*>(input)) {
                connect(list, &QListWidget::itemSelectionChanged, this, [this] { InputChanged(); });
            }
        }
    }

    // Staleness is read from the saved palettes, so a window with no outputs never counts as
    // stale.
    bool stale() const { return !ownPalettes_.empty(); }

    void ShowBrief(const QString& text) {
        constexpr int kShownMs = 15000;
        SetControlText(brief_, text);
        brief_->setToolTip(WithoutDirectionMarks(text));
        brief_->show();
        brief_->raise();
        briefTimer_.start(kShownMs);
    }

    // Runs for every result field written; after the first, the list of saved palettes is empty
    // and the loop does nothing.
    void ResultsWritten() {
        computed_ = true;
        for (const auto& [output, palette] : ownPalettes_) {
            // A QPointer is null once its output is destroyed, so a deleted output is skipped.
            if (output) output->setPalette(palette);
        }
        ownPalettes_.clear();
        note_->hide();
        brief_->hide();
    }

  private:
    void InputChanged() {
        brief_->hide();
        // Once stale, the palettes are already muted; saving them again would store the muted ones
        // as the outputs' own.
        if (!computed_ || stale()) return;
        for (QWidget* output : ControlsWithRole(window_, Role::Output)) {
            // Saved before muting, so that ResultsWritten can restore the exact palette.
            ownPalettes_.emplace_back(output, output->palette());
            QPalette muted = output->palette();
            for (QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                muted.setColor(role, Muted(muted.color(role)));
            }
            output->setPalette(muted);
        }
        note_->show();
    }

    QWidget* window_;
    QLabel* note_;
    QLabel* brief_;
    QTimer briefTimer_;
    bool computed_ = false;
    std::vector<std::pair<QPointer<QWidget>, QPalette>> ownPalettes_;
};

// Returns null when the window has no direct child of that name or when that child is not a
// StaleMark.
StaleMark* MarkOf(const QWidget* window) {
    return dynamic_cast<StaleMark*>(
        window->findChild<QObject*>(kMarkName, Qt::FindDirectChildrenOnly));
}

// Whether the engineer chose to compute before printing.
bool AskComputeFirst(QWidget* window) {
    QMessageBox question(QMessageBox::Question, kQuestionTitle, kQuestionText,
                         QMessageBox::NoButton, window);
    question.setObjectName(QStringLiteral("staleResultsQuestion"));
    QPushButton* compute = question.addButton(kComputeFirst, QMessageBox::AcceptRole);
    compute->setObjectName(QStringLiteral("computeFirst"));
    question.addButton(kCancel, QMessageBox::RejectRole)->setObjectName(QStringLiteral("cancel"));
    // Enter picks computing first.
    question.setDefaultButton(compute);
    desktop::IgnoreKeysHeldBeforeOpening(&question);
    question.exec();
    // Any close other than the compute button, such as the cancel button or Escape, counts as no.
    return question.clickedButton() == compute;
}

}  // namespace

void MarkStaleResults(QWidget* window, const StaleNote& note) {
    // The window owns the mark through its QObject parent.
    new StaleMark(window, note);
}

bool ResultsAreStale(const QWidget* window) {
    const StaleMark* mark = MarkOf(window);
    return mark != nullptr && mark->stale();
}

void SetResultText(QWidget* field, const QString& text) {
    // The mark is found through the field's top-level window, so the field must lie in the marked
    // window.
    if (StaleMark* mark = MarkOf(field->window())) mark->ResultsWritten();
    SetControlText(field, text);
}

void ShowBriefNote(QWidget* window, const QString& text) {
    if (StaleMark* mark = MarkOf(window)) mark->ShowBrief(text);
}

bool EnsureCurrentResults(QWidget* window) {
    // Windows without the marking, and those not yet computed, print without asking.
    if (!ResultsAreStale(window)) return true;
    if (!AskComputeFirst(window)) return false;
    // A compute that writes results clears the marking through SetResultText; a refused one leaves
    // it, so the check below returns false.
    for (QWidget* control : ControlsWithRole(window, Role::Compute)) {
        if (auto* compute = qobject_cast<QAbstractButton*>(control)) compute->click();
    }
    return !ResultsAreStale(window);
}

}  // namespace ui
