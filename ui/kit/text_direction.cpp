#include "text_direction.h"

#include <algorithm>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace ui {

namespace {

// Embeddings rather than isolates: the bundled faces have glyphs (drawn as nothing) for
// the embedding marks but none for the isolates, and a character the face lacks is
// drawn in whatever system font has it, whose line height then sets the control's rows.
// The whole text is embedded, so nothing outside it is there to tell the two apart.
constexpr char16_t kLeftToRightEmbedding = 0x202A;
constexpr char16_t kRightToLeftEmbedding = 0x202B;
constexpr char16_t kPopEmbedding = 0x202C;
constexpr const char* kDirectionProperty = "textDirection";

// True when the first strong character is right to left: the direction Qt gives a
// plain-text paragraph of its own.
bool StartsRightToLeft(const QString& text) {
    for (QChar c : text) {
        const QChar::Direction d = c.direction();
        if (d == QChar::DirL) return false;
        if (d == QChar::DirR || d == QChar::DirAL) return true;
    }
    return false;
}

// `text` without the embedding wrapped round the whole of it, if it has one; marks
// inside it (a typed name kept in its own direction within a sentence) stay.
QString WithoutOuterEmbedding(const QString& text) {
    const auto opens = [](QChar c) {
        return c.unicode() >= 0x202A && c.unicode() <= 0x202E && c.unicode() != kPopEmbedding;
    };
    if (text.size() < 2 || !opens(text.front()) || text.back() != QChar(kPopEmbedding)) {
        return text;
    }
    int depth = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (opens(text[at])) ++depth;
        if (text[at] == QChar(kPopEmbedding) && --depth == 0 && at + 1 < text.size()) return text;
    }
    return text.mid(1, text.size() - 2);
}

bool HasStrongCharacter(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction d = c.direction();
        return d == QChar::DirL || d == QChar::DirR || d == QChar::DirAL;
    });
}

// A line edit's own direction is set by the keys that switch the writing direction.
void SetLineDirection(QLineEdit* box, TextDirection direction) {
    QKeyEvent key(
        QEvent::KeyPress,
        direction == TextDirection::LeftToRight ? Qt::Key_Direction_L : Qt::Key_Direction_R,
        Qt::NoModifier);
    QCoreApplication::sendEvent(box, &key);
}

}  // namespace

QString DirectedText(const QString& text, TextDirection direction) {
    const QString plain = WithoutOuterEmbedding(text);
    if (plain.isEmpty() || !HasStrongCharacter(plain)) return plain;
    if (direction == TextDirection::RightToLeft && StartsRightToLeft(plain)) return plain;
    const QChar open(direction == TextDirection::LeftToRight ? kLeftToRightEmbedding
                                                             : kRightToLeftEmbedding);
    return open + plain + QChar(kPopEmbedding);
}

void SetTextDirection(QWidget* control, TextDirection direction) {
    control->setProperty(kDirectionProperty, static_cast<int>(direction));
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        SetLineDirection(box, direction);
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        for (int row = 0; row < list->count(); ++row) {
            list->item(row)->setText(DirectedText(list->item(row)->text(), direction));
        }
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        SetDirectedText(label, label->text());
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        SetDirectedText(button, button->text());
    }
    // A rich-text tool tip carries its own direction in its markup.
    const QString tip = control->toolTip();
    if (!tip.isEmpty() && !Qt::mightBeRichText(tip)) {
        control->setToolTip(DirectedText(tip, direction));
    }
}

TextDirection TextDirectionOf(const QWidget* control) {
    const QVariant value = control->property(kDirectionProperty);
    return value.isValid() ? static_cast<TextDirection>(value.toInt()) : TextDirection::RightToLeft;
}

void SetDirectedText(QWidget* control, const QString& text) {
    const TextDirection direction = TextDirectionOf(control);
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
        box->setText(WithoutDirectionMarks(text));
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(DirectedText(text, direction));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(DirectedText(text, direction));
    }
}

}  // namespace ui
