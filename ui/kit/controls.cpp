#include "controls.h"

#include <limits>

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QValidator>
#include <QVariant>

#include "held_keys.h"
#include "picture.h"
#include "refusals.h"
#include "text_fit.h"
#include "zoom.h"

namespace ui {

namespace {

// The dynamic properties that carry a control's role and the size its row asked for.
constexpr char kRoleProperty[] = "seismicRole";
constexpr char kRequestedPointsProperty[] = "requestedPoints";

// Names, places and styles a control the way its row asks. Every control the kit
// builds passes through here; once its text is in, Settle finishes it.
template <class Widget>
Widget* Place(Widget* widget, const QString& name, const Twips& box, const Font& font,
              Role role = Role::None) {
    PlaceControl(widget, name, box, font);
    if (role != Role::None) widget->setProperty(kRoleProperty, static_cast<int>(role));
    return widget;
}

// Gives a built control's text, and its tool tip, the row's direction and fits both,
// now and at every zoom.
template <class Widget>
Widget* Settle(Widget* widget, TextDirection direction) {
    SetTextDirection(widget, direction);
    FitToolTip(widget);
    KeepTextFitted(widget);
    return widget;
}

bool IsPressKey(const QKeyEvent& event) {
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter ||
           event.key() == Qt::Key_Space;
}

// The frame that shows which button or list row has the keyboard focus: dashed
// black, strong enough to read on the cyan and orange faces and on the lists' green.
void DrawFocusFrame(QPainter& painter, const QRect& rect, int width = 2) {
    painter.save();
    painter.setPen(QPen(Qt::black, width, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.restore();
}

// A command button: Enter or Space presses it while it has the focus, once per press:
// a key held down repeats, and a repeat must not print or save again (see
// held_keys.h for the repeats the window system does not flag). The toolkit's own
// button would click on every release of Space, and a repeat on X11 can come as a
// release and a press. The focus shows as a frame inside its face (the face's style
// sheet draws none). With its "wordWrap" property its caption word-wraps over the
// whole button instead of being cut off.
class FaceButton : public QPushButton {
  public:
    FaceButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (IsPressKey(*event)) {
            if (!desktop::IsKeyRepeat(*event)) click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (IsPressKey(*event)) return;
        QPushButton::keyReleaseEvent(event);
    }

    void paintEvent(QPaintEvent* event) override {
        if (property("wordWrap").toBool()) {
            QStylePainter painter(this);
            QStyleOptionButton option;
            initStyleOption(&option);
            option.text.clear();
            painter.drawControl(QStyle::CE_PushButton, option);
            painter.setPen(option.palette.color(QPalette::ButtonText));
            painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                             text());
        } else {
            QPushButton::paintEvent(event);
        }
        if (hasFocus()) {
            QPainter painter(this);
            DrawFocusFrame(painter, rect().adjusted(4, 4, -5, -5));
        }
    }
};

// Draws a frame round the list row that has the focus, on the row's own edge where
// no text reaches (kRowFrame); the style's own is too faint to find on the lists'
// colours. A row the list shows only in part, below rows taller than the others, is
// left out: a list shows whole rows.
class FocusFrameDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        if (view != nullptr && !view->viewport()->rect().contains(option.rect)) return;
        // The style's own frame, which would sit inside the row, gives way to ours.
        QStyleOptionViewItem unframed = option;
        unframed.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, unframed, index);
        if (option.state & QStyle::State_HasFocus) {
            DrawFocusFrame(*painter, option.rect.adjusted(0, 0, -kRowFrame, -kRowFrame), kRowFrame);
        }
    }
};

// Keeps a number box's text whole. Left alone, a line edit cuts whatever is pasted,
// dropped or typed into it at its maximum length and keeps the start: a long "0.000…01"
// would be read as 0 without a word. So the box's own limit is set out of reach and
// this validator refuses any edit that would make the text longer than
// kLongestBoxText; the line edit then undoes the edit, and the box keeps the text it
// had. Texts the program writes itself are not edits and stay unchecked.
class WholeTextGuard : public QValidator {
  public:
    WholeTextGuard(QLineEdit* box, QString caption)
        : QValidator(box), box_(box), caption_(std::move(caption)) {}

    State validate(QString& text, int& /*position*/) const override {
        if (text.size() <= kLongestBoxText) return Acceptable;
        // Told once the edit is over: a message box opened in the middle of it would take
        // the focus from the box while the box is still putting its text back.
        QMetaObject::invokeMethod(
            box_,
            [box = box_, message = TooLongText(caption_, text.size())] {
                TellRefusal(box->window(), message, QStringLiteral("متن پذيرفته نشد"));
            },
            Qt::QueuedConnection);
        return Invalid;
    }

  private:
    QLineEdit* box_;
    QString caption_;
};

// A typed or result box. Its text is refitted whenever it changes, typed or written.
QLineEdit* AddBox(QWidget* window, const QString& name, const Twips& box, const Font& font,
                  const QColor& text, const QColor& background, Role role) {
    auto* edit = Place(new QLineEdit(window), name, box, font, role);
    edit->setAlignment(kAlignRight);
    SetColours(edit, text, background);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { RefitText(edit); });
    return edit;
}

}  // namespace

void PlaceControl(QWidget* control, const QString& name, const Twips& box, const Font& font) {
    control->setObjectName(name);
    control->setProperty(kRequestedPointsProperty, font.points);
    PlaceAt(control, box.rect());
    SetRequestedFont(control, font.font());
}

void KeepTextFitted(QWidget* control) {
    RefitText(control);
    OnZoom(control, [control] { RefitText(control); });
}

void RefitText(QWidget* control) {
    FitText(control, DrawnFont(control));
}

QString ArrayName(const QString& array, int index) {
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

void SetColours(QWidget* widget, const QColor& text, const QColor& background) {
    QPalette palette = widget->palette();
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, text);
    }
    if (background.isValid()) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
            palette.setColor(role, background);
        }
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(background.isValid());
}

QLabel* AddLabel(QWidget* window, const Label& label) {
    auto* widget = Place(new QLabel(label.text, window), label.name, label.box, label.font);
    widget->setAlignment(label.alignment);
    widget->setWordWrap(label.wrap);
    widget->setContentsMargins(label.margins);
    SetColours(widget, label.colour, label.background);
    return Settle(widget, label.direction);
}

QString TooLongText(const QString& caption, qsizetype length) {
    return QStringLiteral(
               "«%1»: اين خانه حداکثر %2 نويسه مي گيرد و متن آن با اين ورودي %3 "
               "نويسه مي شد؛ ورودي پذيرفته نشد و خانه تغيير نکرد.")
        .arg(caption)
        .arg(kLongestBoxText)
        .arg(length);
}

QLineEdit* AddNumberBox(QWidget* window, const NumberBox& box) {
    QLineEdit* edit =
        AddBox(window, box.name, box.box, box.font, Qt::black, box.background, Role::Input);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new WholeTextGuard(edit, box.caption));
    edit->setToolTip(box.toolTip);
    edit->setText(box.opening);
    return Settle(edit, box.direction);
}

QListWidget* AddList(QWidget* window, const ListBox& list) {
    auto* widget = Place(new QListWidget(window), list.name, list.box, list.font, Role::Input);
    widget->addItems(list.rows);
    widget->setSelectionMode(QAbstractItemView::SingleSelection);
    // Whole rows: the list scrolls a row at a time, and never sideways.
    widget->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    widget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget->setWordWrap(list.wrap);
    widget->setTextElideMode(Qt::ElideNone);
    // No row is selected and none is current, so that Tab into the list puts the
    // focus frame on its first row without choosing it.
    widget->clearSelection();
    widget->setItemDelegate(new FocusFrameDelegate(widget));
    widget->setToolTip(list.toolTip);
    SetColours(widget, kListText, kListBackground);
    SetTextDirection(widget, list.direction);
    FitToolTip(widget);
    FitListRows(widget, list.font.points);
    OnZoom(widget, [widget, points = list.font.points] { FitListRows(widget, points); });
    return widget;
}

QPushButton* AddButton(QWidget* window, const Button& button) {
    auto* widget = Place(new FaceButton(button.caption, window), button.name, button.box,
                         button.font, button.role);
    // Measured as it is drawn: TextFits wraps the caption only with this property.
    widget->setProperty("wordWrap", button.wrap);
    widget->setToolTip(button.toolTip);
    // Enter in any box or list of the window runs its compute; a focused button takes
    // Enter itself, so no other button ever becomes the default.
    widget->setAutoDefault(false);
    widget->setDefault(button.role == Role::Compute);
    widget->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                         " border: 2px outset %2; }"
                                         "QPushButton:pressed { border-style: inset; }"
                                         // A button that cannot be pressed loses its colour.
                                         "QPushButton:disabled { background-color: #a0a0a0;"
                                         " color: #606060; border-color: #b8b8b8; }")
                              .arg(button.face.name(), button.face.lighter(130).name()));
    if (button.press) QObject::connect(widget, &QPushButton::clicked, window, button.press);
    return Settle(widget, button.direction);
}

QWidget* AddResultWidget(QWidget* window, const QString& name, const Twips& box, const Font& font,
                         const QColor& colour, ResultShape shape, Qt::Alignment alignment,
                         const QColor& background, const QString& blank, TextDirection direction) {
    if (shape == ResultShape::Label || shape == ResultShape::WrappedLabel) {
        auto* label = Place(new QLabel(blank, window), name, box, font, Role::Output);
        label->setAlignment(alignment);
        label->setWordWrap(shape == ResultShape::WrappedLabel);
        SetColours(label, colour, background);
        return Settle(label, direction);
    }
    QLineEdit* edit = AddBox(window, name, box, font, colour, background, Role::Output);
    edit->setAlignment(alignment);
    edit->setText(blank);
    edit->setReadOnly(true);
    // Out of the Tab chain, which runs from input to input and on to the compute
    // button; a click still selects the text for copying.
    edit->setFocusPolicy(Qt::ClickFocus);
    // Frameless, so that a sentence has the whole width of a narrow field.
    edit->setFrame(shape != ResultShape::FramelessBox);
    return Settle(edit, direction);
}

void SetControlText(QWidget* control, const QString& text) {
    SetDirectedText(control, text);
    RefitText(control);
}

QWidget* AddPicture(QWidget* parent, const QString& name, const QString& picture,
                    const QRect& design, bool border) {
    auto* box = new Picture(parent, picture, {}, border);
    box->setObjectName(name);
    PlaceAt(box, design);
    return box;
}

double RequestedPoints(const QWidget* control) {
    const QVariant points = control->property(kRequestedPointsProperty);
    return points.isValid() ? points.toDouble() : control->font().pointSizeF();
}

Role RoleOf(const QWidget* control) {
    const QVariant role = control->property(kRoleProperty);
    return role.isValid() ? static_cast<Role>(role.toInt()) : Role::None;
}

QList<QWidget*> ControlsWithRole(const QWidget* window, Role role) {
    QList<QWidget*> controls;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        if (RoleOf(child) == role) controls << child;
    }
    return controls;
}

}  // namespace ui
