#include "text_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolTip>

#include "text_adapt.h"
#include "zoom.h"

namespace ui {

namespace {

// Slack for the rounding of glyph outlines to pixels.
constexpr qreal kSlack = 0.5;
// The width a single line is laid out in: wider than any box.
constexpr qreal kUnbounded = 1e6;
// The box a button caption is drawn in: inside its 2-pixel bevel, as the wrapping
// button draws it.
constexpr int kButtonMarginX = 4;
constexpr int kButtonMarginY = 2;
// A line edit draws its text 2 pixels in from its frame at either side.
constexpr int kLineEditMarginX = 2;

// A text laid out as the widgets lay it out: lines stacked from the top, each as high
// as the face's line, the whole block placed in the box by its vertical alignment.
struct Layout {
    QRectF ink;        // the glyphs' outlines, relative to the top of the block
    qreal height = 0;  // the lines' heights together
    qreal widest = 0;  // the widest line's advance
};

Layout LayOut(const QString& text, const QFont& font, qreal width, bool wrap) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    layout.setTextOption(option);
    Layout result;
    const QFontMetricsF metrics(font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out, and so measured, only once it has a width.
        line.setLineWidth(wrap ? width : kUnbounded);
        line.setPosition(QPointF(0, result.height));
        const QRectF ink =
            metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()).trimmed());
        if (!ink.isEmpty()) result.ink |= ink.translated(0, result.height + line.ascent());
        result.height += line.height();
        result.widest = std::max(result.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return result;
}

// True when `text` drawn in `box` with `font` keeps every glyph inside the box.
bool MeasureInkInside(const QString& text, const QFont& font, QSizeF box, Qt::Alignment alignment,
                      bool wrap) {
    const Layout laid = LayOut(text, font, box.width(), wrap);
    qreal top = (box.height() - laid.height) / 2;
    if (alignment & Qt::AlignTop) top = 0;
    if (alignment & Qt::AlignBottom) top = box.height() + 1 - laid.height;
    const qreal inkTop = top + laid.ink.top();
    const qreal inkBottom = top + laid.ink.bottom();
    return laid.widest <= box.width() + kSlack && inkTop >= -kSlack &&
           inkBottom <= box.height() + kSlack;
}

// Laying a text out is the costly part of fitting, and the same texts meet the same
// boxes again: each time a window opens, and whenever a result box is written with a
// text it held before. So each verdict is kept, by everything it depends on; where the
// box sits does not matter, only its size. The store is emptied when it grows large, as
// a long session writing ever new results would make it.
struct InkQuestion {
    QString text;
    QString font;  // QFont::key(): face, size, weight, style
    QSizeF box;
    int alignment;
    bool wrap;
    bool operator==(const InkQuestion&) const = default;
};
size_t qHash(const InkQuestion& q, size_t seed = 0) {
    return qHashMulti(seed, q.text, q.font, q.box.width(), q.box.height(), q.alignment, q.wrap);
}
constexpr qsizetype kMostVerdictsKept = 20000;

bool InkInside(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
               bool wrap) {
    if (text.trimmed().isEmpty()) return true;
    static QHash<InkQuestion, bool> verdicts;
    const InkQuestion question{text, font.key(), box.size(),
                               static_cast<int>(alignment & Qt::AlignVertical_Mask), wrap};
    if (const auto known = verdicts.constFind(question); known != verdicts.constEnd()) {
        return *known;
    }
    if (verdicts.size() >= kMostVerdictsKept) verdicts.clear();
    const bool inside = MeasureInkInside(text, font, box.size(), alignment, wrap);
    verdicts.insert(question, inside);
    return inside;
}

QRectF LineEditTextBox(const QLineEdit* box) {
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    return QRectF(box->contentsRect().marginsRemoved(margins).adjusted(
        frame + kLineEditMarginX, frame, -frame - kLineEditMarginX, -frame));
}

// A check box or option button draws its caption beside its indicator, in the box the
// style gives it.
QRectF IndicatorCaptionBox(const QAbstractButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(button) != nullptr
                                            ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_RadioButtonContents;
    return QRectF(button->style()->subElementRect(contents, &option, button));
}

double PixelsPerPoint() {
    return 96.0 / 72.0;
}

// The box a list row's text is drawn in: inside the focus frame, with the margin the
// style's item delegate leaves at either side.
QRectF RowTextBox(const QListWidget* list, const QRect& row) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return QRectF(row.adjusted(margin, kRowFrame, -margin, -kRowFrame));
}

// The width a row's text has: the list's inside, less the vertical scroll bar when the
// list holds more rows than it shows.
int RowWidth(const QListWidget* list, int shownRows) {
    const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    return list->contentsRect().width() - (shownRows < list->count() ? bar : 0);
}

// The lines the longest row of the list takes in the list's face: one, unless the list
// wraps its rows.
int LinesPerRow(const QListWidget* list, int width) {
    if (!list->wordWrap()) return 1;
    const qreal textWidth = RowTextBox(list, QRect(0, 0, width, 1)).width();
    const qreal lineHeight = QFontMetricsF(list->font()).height();
    int lines = 1;
    for (int row = 0; row < list->count(); ++row) {
        const Layout laid = LayOut(list->item(row)->text(), list->font(), textWidth, true);
        lines = std::max(lines, static_cast<int>(std::lround(laid.height / lineHeight)));
    }
    return lines;
}

}  // namespace

bool RowInkFits(const QListWidget* list, int row, const QRect& rowBox) {
    return InkInside(list->item(row)->text(), list->font(), RowTextBox(list, rowBox),
                     Qt::AlignVCenter, list->wordWrap());
}

namespace {

// A control's wrapping as it was built, kept when fitting first turns wrapping on, so
// that a later, shorter text or a larger zoom starts again from it.
constexpr char kBuiltWrapProperty[] = "wrapAsBuilt";

bool Wraps(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->wordWrap();
    return control->property("wordWrap").toBool();
}

bool CanWrap(const QWidget* control) {
    return qobject_cast<const QLabel*>(control) != nullptr ||
           qobject_cast<const QPushButton*>(control) != nullptr;
}

void SetWraps(QWidget* control, bool wrap) {
    if (Wraps(control) == wrap) return;
    if (!control->property(kBuiltWrapProperty).isValid()) {
        control->setProperty(kBuiltWrapProperty, Wraps(control));
    }
    if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setWordWrap(wrap);
    } else {
        control->setProperty("wordWrap", wrap);
        control->update();
    }
}

// The rectangle `control` was laid out at, at its window's zoom: where a control that
// grew to hold its text starts from again.
QRect LaidOutRect(const QWidget* control) {
    const QRect design = DesignRectOf(control);
    return design.isValid() ? Zoomed(design, ZoomOf(control)) : control->geometry();
}

// Two controls laid out one over the other (a caption on its grey ground, a result on a
// picture's frame), rather than side by side: they share at least half of the smaller.
bool Layered(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    return 2 * area(both) >= std::min(area(a), area(b));
}

// What a growing control must keep clear of: every sibling shown beside it, at the
// rectangle it has now (one that grew before it included). A sibling laid out under or
// over it is its ground, not its neighbour.
QList<QRect> Neighbours(const QWidget* control) {
    QList<QRect> neighbours;
    const QRect own = DesignRectOf(control);
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) return neighbours;
    for (QObject* child : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling == nullptr || sibling == control || sibling->isWindow() ||
            sibling->isHidden()) {
            continue;
        }
        const QRect theirs = DesignRectOf(sibling);
        if (own.isValid() && theirs.isValid() && Layered(own, theirs)) continue;
        neighbours << sibling->geometry();
    }
    return neighbours;
}

// How far `box` may grow on each side within `area` before it meets a neighbour: the
// free pixels to its left, above it, to its right and below it.
QMargins Room(const QRect& box, const QRect& area, const QList<QRect>& neighbours) {
    int left = box.left() - area.left();
    int top = box.top() - area.top();
    int right = area.right() - box.right();
    int bottom = area.bottom() - box.bottom();
    for (const QRect& n : neighbours) {
        // A neighbour that reaches into the box by a pixel or two (rows laid out a pixel
        // over one another) lies on the side it reaches in least from.
        const int acrossX = std::min(box.right(), n.right()) - std::max(box.left(), n.left()) + 1;
        const int acrossY = std::min(box.bottom(), n.bottom()) - std::max(box.top(), n.top()) + 1;
        if (acrossX <= 0 && acrossY <= 0) continue;  // diagonal: in the way of neither
        const bool beside = acrossY > 0 && (acrossX <= 0 || acrossX < acrossY);
        if (beside && n.center().x() < box.center().x()) {
            left = std::min(left, std::max(0, box.left() - n.right() - 1));
        } else if (beside) {
            right = std::min(right, std::max(0, n.left() - box.right() - 1));
        } else if (n.center().y() < box.center().y()) {
            top = std::min(top, std::max(0, box.top() - n.bottom() - 1));
        } else {
            bottom = std::min(bottom, std::max(0, n.top() - box.bottom() - 1));
        }
    }
    return QMargins(std::max(0, left), std::max(0, top), std::max(0, right), std::max(0, bottom));
}

// Grows `control` from its rectangle by `extend(d)`, d from 0 to `most`, to the least d
// at which `fits` holds; to `most` where none does. True when it fits.
template <class Extend, class Fits>
bool GrowBy(QWidget* control, int most, Extend extend, Fits fits) {
    const QRect from = control->geometry();
    const auto at = [&](int d) {
        control->setGeometry(extend(from, d));
        return fits();
    };
    if (most <= 0 || !at(most)) return most > 0 ? false : fits();
    int low = 0;  // does not fit
    int high = most;
    while (high - low > 1) {
        const int mid = (low + high) / 2;
        (at(mid) ? high : low) = mid;
    }
    return at(high);
}

// The side a text is anchored to decides where its box grows first: away from it.
enum class Anchor { Start, Centre, End };

Anchor HorizontalAnchor(const QWidget* control) {
    Qt::Alignment alignment = Qt::AlignHCenter;
    if (const auto* label = qobject_cast<const QLabel*>(control)) alignment = label->alignment();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) alignment = box->alignment();
    if (qobject_cast<const QAbstractButton*>(control) != nullptr &&
        qobject_cast<const QPushButton*>(control) == nullptr) {
        alignment = Qt::AlignLeft;  // a check box's caption follows its indicator
    }
    if (alignment & Qt::AlignHCenter) return Anchor::Centre;
    const bool rightToLeft = control->layoutDirection() == Qt::RightToLeft;
    const bool left =
        (alignment & Qt::AlignLeft) ||
        (!(alignment & Qt::AlignAbsolute) && rightToLeft && (alignment & Qt::AlignRight) == 0);
    return left ? Anchor::Start : Anchor::End;  // Start: the left edge
}

// Widens `control` into the free space beside it, away from the side its text is
// anchored to first, then to the other side; then, where that is not enough, makes it
// taller, downward first, calling `beforeTaller` before it does. True when `fits` holds.
template <class Fits>
bool GrowIntoFreeSpace(QWidget* control, Fits fits,
                       const std::function<void()>& beforeTaller = {}) {
    const QWidget* parent = control->parentWidget();
    if (parent == nullptr) return fits();
    if (fits()) return true;
    const QList<QRect> neighbours = Neighbours(control);
    const QRect area = parent->rect();
    QMargins room = Room(control->geometry(), area, neighbours);
    const Anchor anchor = HorizontalAnchor(control);
    const auto sideways = [&](int d) {
        const int first = anchor == Anchor::Start ? room.right() : room.left();
        const int second = anchor == Anchor::Start ? room.left() : room.right();
        if (anchor == Anchor::Centre) {
            return QMargins(std::min(d, room.left()), 0, std::min(d, room.right()), 0);
        }
        const int toFirst = std::min(d, first);
        const int toSecond = std::min(std::max(0, d - first), second);
        return anchor == Anchor::Start ? QMargins(toSecond, 0, toFirst, 0)
                                       : QMargins(toFirst, 0, toSecond, 0);
    };
    const int widest =
        anchor == Anchor::Centre ? std::max(room.left(), room.right()) : room.left() + room.right();
    if (GrowBy(
            control, widest,
            [&](const QRect& from, int d) { return from.marginsAdded(sideways(d)); }, fits)) {
        return true;
    }
    room = Room(control->geometry(), area, neighbours);
    if (beforeTaller) beforeTaller();
    return GrowBy(
        control, room.top() + room.bottom(),
        [&](const QRect& from, int d) {
            const int down = std::min(d, room.bottom());
            return from.adjusted(0, -std::min(d - down, room.top()), 0, down);
        },
        fits);
}

// Marks a yes/no list that shows its two rows side by side.
constexpr char kSideBySideProperty[] = "rowsSideBySide";

// Down and Up in a yes/no list shown side by side move to the next and the previous row,
// as they do in a list of rows one above the other.
class SideBySideKeys : public QObject {
  public:
    explicit SideBySideKeys(QListWidget* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress ||
            !list_->property(kSideBySideProperty).toBool()) {
            return false;
        }
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Down && key != Qt::Key_Up) return false;
        const int current = list_->currentRow();
        const int next = key == Qt::Key_Down ? std::min(current + 1, list_->count() - 1)
                                             : std::max(current - 1, 0);
        list_->setCurrentRow(next);
        return true;
    }

  private:
    QListWidget* list_;
};

}  // namespace

void AdaptToText(QWidget* control) {
    if (control->property(kBuiltWrapProperty).isValid()) {
        SetWraps(control, control->property(kBuiltWrapProperty).toBool());
    }
    const QRect laidOut = LaidOutRect(control);
    if (control->geometry() != laidOut) control->setGeometry(laidOut);
    if (TextFits(control)) return;
    const bool canWrap = CanWrap(control) && !Wraps(control);
    if (canWrap) {
        SetWraps(control, true);
        if (TextFits(control)) return;
        SetWraps(control, false);
    }
    GrowIntoFreeSpace(
        control, [control] { return TextFits(control); },
        [control, canWrap] {
            if (canWrap) SetWraps(control, true);
        });
}

double RowsHeld(const QListWidget* list, double requestedPoints) {
    const double originalLine = kOriginalLineHeight * requestedPoints * PixelsPerPoint();
    const double designHeight = list->contentsRect().height() / ZoomOf(list);
    // Wrapped rows are counted with the scroll bar a long list shows.
    const int lines = LinesPerRow(list, RowWidth(list, 0));
    return designHeight / (originalLine * lines);
}

int IntendedRows(const QListWidget* list, double requestedPoints) {
    const double held = RowsHeld(list, requestedPoints);
    // A list that showed every row, its last one at least half, shows them all; one that
    // scrolled anyway shows the rows it showed whole.
    const int count = std::max(1, list->count());
    const int rows = std::floor(held + 0.5) >= count ? count : static_cast<int>(std::floor(held));
    return std::clamp(rows, 1, count);
}

void AdaptListRows(QListWidget* list, double requestedPoints) {
    if (list->count() == 0) return;
    SetRequestedFont(list, RequestedFont(list));
    const QRect laidOut = LaidOutRect(list);
    if (list->geometry() != laidOut) list->setGeometry(laidOut);
    if (list->property(kBuiltWrapProperty).isValid()) {
        list->setWordWrap(list->property(kBuiltWrapProperty).toBool());
    }
    list->setFlow(QListView::TopToBottom);
    list->setProperty(kSideBySideProperty, false);
    // Every row an equal share, so that the rows shown fill the list and a scroll by
    // one row shows the next one whole.
    const auto rowBox = [list](int rows) {
        return QRect(0, 0, RowWidth(list, rows), list->contentsRect().height() / rows);
    };
    const auto everyRowFits = [list](const QRect& box) {
        for (int row = 0; row < list->count(); ++row) {
            if (!RowInkFits(list, row, box)) return false;
        }
        return true;
    };
    // A row wider than the list runs onto a second line rather than being cut.
    const auto wrapWhereTooWide = [&](int rows) {
        if (list->wordWrap()) return;
        const qreal width = RowTextBox(list, rowBox(rows)).width();
        const QFontMetricsF metrics(list->font());
        for (int row = 0; row < list->count(); ++row) {
            if (metrics.horizontalAdvance(list->item(row)->text()) > width - kSlack) {
                list->setProperty(kBuiltWrapProperty, false);
                list->setWordWrap(true);
                return;
            }
        }
    };
    // The rows intended, or as many fewer as the rows need to hold their text whole;
    // a list too low for the fewest a list must show grows into the free space beside
    // it until they fit.
    const int fewest = std::min(kFewestRowsShown, list->count());
    wrapWhereTooWide(list->count() > fewest ? fewest : list->count());
    int rows = std::max(IntendedRows(list, requestedPoints), fewest);
    while (rows > fewest && !everyRowFits(rowBox(rows))) --rows;
    if (!everyRowFits(rowBox(rows))) {
        if (!GrowIntoFreeSpace(list, [&] { return everyRowFits(rowBox(fewest)); })) {
            list->setGeometry(laidOut);
        }
        while (rows > 1 && !everyRowFits(rowBox(rows))) --rows;
    }
    QSize row = rowBox(rows).size();
    // A yes/no list too low for its rows one above the other shows them side by side,
    // the first on the right, each in half the list's width.
    const QSize half(RowWidth(list, list->count()) / 2, list->contentsRect().height());
    if (list->count() == 2 && rows < 2 && everyRowFits(QRect(QPoint(0, 0), half))) {
        list->setFlow(QListView::LeftToRight);
        list->setProperty(kSideBySideProperty, true);
        const QObjectList children = list->children();
        if (std::none_of(children.begin(), children.end(), [](const QObject* child) {
                return dynamic_cast<const SideBySideKeys*>(child) != nullptr;
            })) {
            new SideBySideKeys(list);
        }
        rows = 2;
        row = half;
    }
    list->setVerticalScrollBarPolicy(rows < list->count() ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setSizeHint(row);
}

bool TextFits(const QWidget* control) {
    return TextFitsIn(control, control->font());
}

bool TextFitsIn(const QWidget* control, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                         -label->margin(), -label->margin());
        return InkInside(label->text(), font, QRectF(box), label->alignment(), label->wordWrap());
    }
    if (qobject_cast<const QCheckBox*>(control) != nullptr ||
        qobject_cast<const QRadioButton*>(control) != nullptr) {
        const auto* button = static_cast<const QAbstractButton*>(control);
        return InkInside(button->text(), font, IndicatorCaptionBox(button), Qt::AlignVCenter,
                         false);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        const QRect box = button->rect().adjusted(kButtonMarginX, kButtonMarginY, -kButtonMarginX,
                                                  -kButtonMarginY);
        return InkInside(button->text(), font, QRectF(box), Qt::AlignVCenter,
                         button->property("wordWrap").toBool());
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        return InkInside(box->text(), font, LineEditTextBox(box), Qt::AlignVCenter, false);
    }
    return true;
}

QString WrappedToolTip(const QString& tip, TextDirection direction) {
    const QFont font = QToolTip::font();
    if (Qt::mightBeRichText(tip) || QFontMetricsF(font).horizontalAdvance(tip) <= kToolTipWidth) {
        return tip;
    }
    // Break the tip where the tool tip's face runs past the width, so that the lines
    // and the tip's width are the same on every screen.
    const QString plain = WithoutDirectionMarks(tip).trimmed();
    QTextLayout layout(plain, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(direction == TextDirection::LeftToRight ? Qt::LeftToRight
                                                                    : Qt::RightToLeft);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(kToolTipWidth);
        lines << plain.mid(line.textStart(), line.textLength()).trimmed().toHtmlEscaped();
    }
    layout.endLayout();
    return QStringLiteral("<p dir=\"%1\">%2</p>")
        .arg(
            direction == TextDirection::LeftToRight ? QStringLiteral("ltr") : QStringLiteral("rtl"),
            lines.join(QStringLiteral("<br/>")));
}

void FitToolTip(QWidget* control) {
    control->setToolTip(WrappedToolTip(control->toolTip(), TextDirectionOf(control)));
}

}  // namespace ui
