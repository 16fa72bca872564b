/*
 * Builds the windows' controls in two steps: the shared Place step names a new widget, sets its
 * geometry and sets its font, and each Add function then sets what its own kind needs. The widget
 * is created with `parent`, so Qt's ownership gives it to the window. AddReadout is AddTextBox
 * made read-only, so a readout keeps the text box's right alignment. Buttons take their colours
 * from a style sheet instead of SetColours, and WrappingButton paints the button face and its
 * caption in two separate passes.
 */
#include "controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace ui {

QString ArrayName(const QString& array, int index) {
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

void SetColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    // The text colour goes into three roles because labels draw with WindowText, line edits and
    // lists with Text, and buttons with ButtonText, so one call colours any kind of widget.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    // With an invalid background the three background roles keep the colours the widget already
    // had.
    if (background.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, background);
        }
    }
    widget->setPalette(palette);
    // Automatic fill follows the background's validity, so a later call with an invalid background
    // turns the fill off again.
    widget->setAutoFillBackground(background.isValid());
}

namespace {

// Returns the same pointer with its own type, so each caller can go on to its kind's own settings
// without a cast.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, const QRect& rect, const QFont& font) {
    widget->setObjectName(name);
    widget->setGeometry(rect);
    widget->setFont(font);
    return widget;
}

}  // namespace

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                 const QFont& font, const QColor& textColour, const QColor& background,
                 Qt::Alignment alignment, bool wrap) {
    auto* label = Place(new QLabel(text, parent), name, rect, font);
    label->setAlignment(alignment);
    label->setWordWrap(wrap);
    SetColours(label, textColour, background);
    return label;
}

QLineEdit* AddTextBox(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                      const QColor& textColour, const QColor& background, const QString& toolTip) {
    auto* box = Place(new QLineEdit(parent), name, rect, font);
    box->setToolTip(toolTip);
    // kAlignRight keeps a number on the right whatever the direction of its text.
    box->setAlignment(kAlignRight);
    SetColours(box, textColour, background);
    return box;
}

QLineEdit* AddReadout(QWidget* parent, const QString& name, const QRect& rect, const QFont& font,
                      const QColor& textColour, const QColor& background) {
    QLineEdit* box = AddTextBox(parent, name, rect, font, textColour, background);
    box->setReadOnly(true);
    return box;
}

QListWidget* AddList(QWidget* parent, const QString& name, const QStringList& rows,
                     const QRect& rect, const QFont& font, const QColor& textColour,
                     const QColor& background) {
    auto* list = Place(new QListWidget(parent), name, rect, font);
    list->addItems(rows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Both calls are made so that the list opens with neither a current row nor a selection; code
    // that reads the selection finds none until the user picks a row.
    list->setCurrentRow(-1);
    list->clearSelection();
    SetColours(list, textColour, background);
    return list;
}

namespace {

// A push button that word-wraps its caption: the face is drawn without text, then the
// caption is laid out over the whole button.
class WrappingButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    // The style draws the face from an option whose text has been cleared, so the caption is not
    // drawn twice. The caption is then drawn centred and word-wrapped in the button's rectangle,
    // inset 4 px at left and right and 2 px at top and bottom, with the palette's ButtonText pen.
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        painter.setPen(option.palette.color(QPalette::ButtonText));
        painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

}  // namespace

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& caption,
                       const QRect& rect, const QFont& font, const QColor& face,
                       const QString& toolTip, bool wrap) {
    auto* button =
        Place(wrap ? new WrappingButton(caption, parent) : new QPushButton(caption, parent), name,
              rect, font);
    button->setToolTip(toolTip);
    // With auto-default off, the button does not become a dialog's default when it takes focus, so
    // Enter does not press it.
    button->setAutoDefault(false);
    // The style sheet sets the face colour, black text, and a 2 px outset border in the face
    // colour lightened to 130%. A pressed button switches its border to inset. The sheet takes the
    // place of SetColours for buttons.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 2px outset %2; }"
                                         "QPushButton:pressed { border-style: inset; }")
                              .arg(face.name(), face.lighter(130).name()));
    return button;
}

QLabel* AddPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& rect,
                   bool border) {
    auto* picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setGeometry(rect);
    picture->setPixmap(QPixmap(resource));
    // Scaled contents stretch the pixmap to the label's rectangle, whatever the image's own
    // proportions.
    picture->setScaledContents(true);
    if (border) picture->setStyleSheet(QStringLiteral("border: 1px solid #808080;"));
    return picture;
}

}  // namespace ui
