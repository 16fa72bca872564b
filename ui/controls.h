// Building blocks of the windows: every control is placed in twips, carries its name
// from the window definition as its objectName (array members as "Label1(5)") and
// takes the face, colours and alignment the window asks for.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include "list_selection.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace ui {

// Persian text right-aligned on the right: AlignRight alone follows each string's own
// direction and would put right-to-left text on the left.
inline constexpr Qt::Alignment kAlignRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
inline constexpr Qt::Alignment kAlignLeft = Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter;
inline constexpr Qt::Alignment kAlignCentre = Qt::AlignCenter;

// The name of member `index` of a control array: ArrayName("Label1", 5) is "Label1(5)".
QString ArrayName(const QString& array, int index);

// Sets the text and background colours of a widget; an invalid background leaves
// the widget transparent, so the window or a picture behind it shows through.
void SetColours(QWidget* widget, const QColor& text, const QColor& background = QColor());

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                 const QFont& font, const QColor& textColour, const QColor& background = QColor(),
                 Qt::Alignment alignment = kAlignRight, bool wrap = false);

// A single-line box for a typed number or a computed result.
QLineEdit* AddTextBox(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                      const QColor& textColour = Qt::black, const QColor& background = Qt::white,
                      const QString& toolTip = QString());

// A result box: read-only, text as the window writes it.
QLineEdit* AddReadout(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                      const QColor& textColour, const QColor& background = Qt::black);

// A single-selection list that opens with no row selected.
QListWidget* AddList(QWidget* parent, const QString& name, const QStringList& rows,
                     const QRect& rect, const QFont& font, const QColor& textColour,
                     const QColor& background);

// A command button with a coloured face. With `wrap` a caption wider than the button
// runs onto further lines, centred, instead of being cut off.
QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& rect, const QFont& font, const QColor& face,
                       const QString& toolTip = QString(), bool wrap = false);

// A picture from the bundled image resources, scaled smoothly to fill its rectangle.
QLabel* AddPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& rect,
                   bool border = false);

}  // namespace ui
