// The base direction of a control's text. The program lays its windows out right to
// left, and a Persian text usually reads right only in a right-to-left paragraph; some
// captions, though, were written for a left-to-right paragraph, right-aligned, and read
// scrambled in a right-to-left one ("( B )محاسبه ضريب بازتاب" shows a mirrored bracket,
// "بدست مي آيد ETABS اين زمان تناوب از خروجي" reads verb first). Each control therefore
// carries its own direction; the text stays right-aligned on screen either way.
//
// What decides the base direction differs per widget in Qt 6.4 (measured):
//  - QLabel (plain, rich or selectable text, wrapped or not) and QToolTip: the text's
//    first strong character; the widget's layoutDirection is ignored.
//  - QLineEdit: the text's first strong character, unless its line control was given
//    a direction by the Key_Direction_L / Key_Direction_R keys; layoutDirection is
//    ignored.
//  - QListWidget rows: the list's layoutDirection (the delegate's option.direction),
//    which also moves the scroll bar.
//  - QPushButton captions and any QPainter::drawText: the painter's direction, which
//    starts as the application's and not the widget's.
// So labels, buttons, list rows and tool tips get their direction from the text itself:
// a directional embedding (U+202A/U+202B ... U+202C) around it, which every one of
// them honours and which draws nothing. Line edits get it from their line control, so that
// typed input and every later result written into them keep it.
#pragma once

#include <QString>

#include "direction_marks.h"

class QWidget;

namespace ui {

enum class TextDirection { RightToLeft, LeftToRight };

// `text` laid out with the base `direction` whatever paragraph it is drawn in: wrapped
// in an embedding of that direction, in place of one already wrapped round the whole
// of it. A right-to-left text whose first strong character is already right to left
// is returned as it is. Embeddings inside the text (a name kept in its own direction)
// stay.
QString DirectedText(const QString& text, TextDirection direction);

// `text` without directional marks: what the reader sees, for comparing and copying.
using desktop::WithoutDirectionMarks;

// Gives a control's text the base `direction`: a label's or button's text, every row
// of a list, a line edit (typed or read-only) and the tool tip. The control remembers
// it, so that texts written later through SetDirectedText keep it.
void SetTextDirection(QWidget* control, TextDirection direction);

// The direction SetTextDirection gave the control; right to left when none was given.
TextDirection TextDirectionOf(const QWidget* control);

// Writes `text` into a label, button or line edit in the control's direction.
void SetDirectedText(QWidget* control, const QString& text);

}  // namespace ui
