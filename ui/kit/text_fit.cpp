#include "text_fit.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolTip>

#include "sketch.h"
#include "text_adapt.h"
#include "zoom.h"

namespace ui {

namespace {

// Slack for the rounding of glyph outlines to pixels.
constexpr qreal kSlack = 0.5;
// How far the soft edge of a glyph may pass the side of its box: less than a pixel of
// a stroke drawn flush with the box's edge is not missed.
constexpr qreal kInkAcrossSlack = 1.0;
// The width a single line is laid out in: wider than any box.
constexpr qreal kUnbounded = 1e6;
// The box a button caption is drawn in: inside its 2-pixel bevel, as the wrapping
// button draws it.
constexpr int kButtonMarginX = 4;
constexpr int kButtonMarginY = 2;
constexpr int kButtonBevel = 2;
// A line edit draws its text 2 pixels in from its frame at either side.
constexpr int kLineEditMarginX = 2;

// A text laid out as the widgets lay it out: lines stacked from the top, each as high
// as the face's line, the whole block placed in the box by its vertical alignment.
struct Layout {
    QRectF ink;        // the glyphs' outlines, relative to the top of the block
    qreal height = 0;  // the lines' heights together
    qreal widest = 0;  // the widest line's advance
    // Where the glyphs' outlines reach across the box, the lines aligned in it; empty
    // where no alignment was asked for.
    QRectF inkAcross;
    bool splitsUnit = false;  // a line break falls inside a unit (BreaksUnit)
};

bool IsLatinLetterOrDigit(QChar c) {
    return (c.isLetter() && c.script() == QChar::Script_Latin) ||
           (c.unicode() >= u'0' && c.unicode() <= u'9');
}

bool IsRightToLeftLetter(QChar c) {
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// The character next to `at` in `text` going by `step` (-1 or +1), spaces and
// directional marks passed over; a null character at either end.
QChar NextVisible(const QString& text, qsizetype at, int step) {
    for (qsizetype i = at; i >= 0 && i < text.size(); i += step) {
        const QChar c = text[i];
        if (!c.isSpace() && c.category() != QChar::Other_Format) return c;
    }
    return QChar();
}

// The most characters inside a bracket that is read as one unit.
constexpr qsizetype kLongestUnit = 12;

// True when a line that starts at `at` splits what the engineer reads as one unit: a
// short bracket of Latin letters, digits and signs ("( ton )", "T(s )") or two Latin
// words joined by a hyphen ("P-Delta"). Units and symbols keep their brackets and
// hyphens on the line of their letters.
bool BreaksUnit(const QString& text, qsizetype at) {
    const QChar before = NextVisible(text, at - 1, -1);
    if (before == u'-' && IsLatinLetterOrDigit(NextVisible(text, at, 1))) {
        const qsizetype hyphen = text.lastIndexOf(u'-', at - 1);
        if (IsLatinLetterOrDigit(NextVisible(text, hyphen - 1, -1))) return true;
    }
    const qsizetype open = text.lastIndexOf(u'(', at - 1);
    const qsizetype close = text.indexOf(u')', at);
    if (open < 0 || close < 0) return false;
    const QStringView inside = QStringView(text).mid(open + 1, close - open - 1);
    return inside.size() <= kLongestUnit && !inside.contains(u'(') && !inside.contains(u')') &&
           std::none_of(inside.begin(), inside.end(), IsRightToLeftLetter);
}

// The outlines of the glyphs of `line`, where the line places them.
QRectF LineInk(const QTextLine& line) {
    QRectF ink;
    for (const QGlyphRun& run : line.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < std::min(glyphs.size(), at.size()); ++i) {
            const QRectF outline = face.boundingRect(glyphs[i]);
            if (!outline.isEmpty()) ink |= outline.translated(at[i]);
        }
    }
    return ink;
}

// `text` laid out in `font` in lines `width` wide (one line, whatever its width, unless
// `wrap`), each line placed across the width by `horizontal` where one is given.
Layout LayOut(const QString& text, const QFont& font, qreal width, bool wrap,
              Qt::Alignment horizontal = {}) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::NoWrap);
    if (horizontal) option.setAlignment(horizontal);
    layout.setTextOption(option);
    Layout result;
    const QFontMetricsF metrics(font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line is laid out, and so measured, only once it has a width.
        line.setLineWidth(wrap || horizontal ? width : kUnbounded);
        line.setPosition(QPointF(0, result.height));
        if (horizontal) result.inkAcross |= LineInk(line);
        const QRectF ink =
            metrics.tightBoundingRect(text.mid(line.textStart(), line.textLength()).trimmed());
        if (!ink.isEmpty()) result.ink |= ink.translated(0, result.height + line.ascent());
        if (line.lineNumber() > 0 && BreaksUnit(text, line.textStart())) result.splitsUnit = true;
        result.height += line.height();
        result.widest = std::max(result.widest, line.naturalTextWidth());
    }
    layout.endLayout();
    return result;
}

// True when `text` drawn in `box` with `font` keeps every glyph inside the box, and
// its lines keep every unit whole. Where `alignment` places the text across the box,
// its glyphs may reach `reach` pixels past either side, into the control's margins.
bool MeasureInkInside(const QString& text, const QFont& font, QSizeF box, Qt::Alignment alignment,
                      bool wrap, int reach) {
    const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
    const Layout laid = LayOut(text, font, box.width(), wrap, across);
    if (across && !laid.inkAcross.isEmpty() &&
        (laid.inkAcross.left() < -reach - kInkAcrossSlack ||
         laid.inkAcross.right() > box.width() + reach + kInkAcrossSlack)) {
        return false;
    }
    qreal top = (box.height() - laid.height) / 2;
    if (alignment & Qt::AlignTop) top = 0;
    if (alignment & Qt::AlignBottom) top = box.height() + 1 - laid.height;
    const qreal inkTop = top + laid.ink.top();
    const qreal inkBottom = top + laid.ink.bottom();
    return !laid.splitsUnit && laid.widest <= box.width() + kSlack && inkTop >= -kSlack &&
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
    int reach;
    bool operator==(const InkQuestion&) const = default;
};
size_t qHash(const InkQuestion& q, size_t seed = 0) {
    return qHashMulti(seed, q.text, q.font, q.box.width(), q.box.height(), q.alignment, q.wrap,
                      q.reach);
}
constexpr qsizetype kMostVerdictsKept = 20000;

// `alignment`'s horizontal part, where given, places the text across the box, and its
// glyphs may then reach `reach` pixels past either side (MeasureInkInside).
bool InkInside(const QString& text, const QFont& font, const QRectF& box, Qt::Alignment alignment,
               bool wrap, int reach = 0) {
    if (text.trimmed().isEmpty()) return true;
    static QHash<InkQuestion, bool> verdicts;
    const InkQuestion question{text, font.key(), box.size(), static_cast<int>(alignment),
                               wrap, reach};
    if (const auto known = verdicts.constFind(question); known != verdicts.constEnd()) {
        return *known;
    }
    if (verdicts.size() >= kMostVerdictsKept) verdicts.clear();
    const bool inside = MeasureInkInside(text, font, box.size(), alignment, wrap, reach);
    verdicts.insert(question, inside);
    return inside;
}

// The box a label's text is laid out in.
QRectF LabelTextBox(const QLabel* label) {
    return QRectF(label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                 -label->margin()));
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

// The lines each row of the list takes in the list's face at row width `width`: one
// each, unless the list wraps its rows.
QList<int> RowLines(const QListWidget* list, int width) {
    QList<int> lines(list->count(), 1);
    if (!list->wordWrap()) return lines;
    const qreal textWidth = RowTextBox(list, QRect(0, 0, width, 1)).width();
    const qreal lineHeight = QFontMetricsF(list->font()).height();
    for (int row = 0; row < list->count(); ++row) {
        const Layout laid = LayOut(list->item(row)->text(), list->font(), textWidth, true);
        lines[row] = std::max(1, static_cast<int>(std::lround(laid.height / lineHeight)));
    }
    return lines;
}

// The lines the longest row of the list takes.
int LinesPerRow(const QListWidget* list, int width) {
    const QList<int> lines = RowLines(list, width);
    return lines.isEmpty() ? 1 : *std::max_element(lines.begin(), lines.end());
}

}  // namespace

bool RowInkFits(const QListWidget* list, int row, const QRect& rowBox) {
    return InkInside(list->item(row)->text(), list->font(), RowTextBox(list, rowBox),
                     Qt::AlignVCenter, list->wordWrap());
}

namespace {

// Set on a control whose text its fitting left cut, or on a list it left with fewer
// rows than it must show.
constexpr char kTextCutProperty[] = "textCut";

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

// Two controls laid out one over the other (a caption on its grey ground, a result on a
// picture's frame), rather than side by side: they share at least half of the smaller.
bool Layered(const QRect& a, const QRect& b) {
    const QRect both = a & b;
    const auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    return 2 * area(both) >= std::min(area(a), area(b));
}

// What a growing control must keep clear of: every sibling shown beside it, at the
// rectangle it has now (one that grew before it included), and every line and rectangle
// of a sketch drawn beside it. A sibling laid out under or over it is its ground, not
// its neighbour, and so is a shape drawn across it.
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
        if (const auto* sketch = dynamic_cast<const Sketch*>(sibling)) {
            for (const Sketch::Shape& shape : sketch->Shapes()) {
                const QRect drawn = shape.kind == Sketch::Shape::Kind::Line
                                        ? QRect(shape.line.p1(), shape.line.p2()).normalized()
                                        : shape.rect;
                if (own.isValid() && drawn.intersects(own)) continue;
                neighbours << Zoomed(drawn, ZoomOf(control), WideningOf(control));
            }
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

// A label's or line edit's vertical alignment as it was built, kept when fitting first
// changes it.
constexpr char kBuiltAlignmentProperty[] = "alignmentAsBuilt";

Qt::Alignment AlignmentOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->alignment();
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) return box->alignment();
    return {};
}

// Gives a label or line edit the vertical alignment `vertical`, keeping its horizontal
// one; an empty `vertical` puts back the one it was built with.
void AlignVertically(QWidget* control, Qt::Alignment vertical) {
    const Qt::Alignment now = AlignmentOf(control);
    if (!control->property(kBuiltAlignmentProperty).isValid()) {
        if (!vertical) return;
        control->setProperty(kBuiltAlignmentProperty, static_cast<int>(now));
    }
    const auto built = Qt::Alignment(control->property(kBuiltAlignmentProperty).toInt());
    const Qt::Alignment wanted = vertical ? (now & ~Qt::AlignVertical_Mask) | vertical : built;
    if (wanted == now) return;
    if (auto* label = qobject_cast<QLabel*>(control)) label->setAlignment(wanted);
    if (auto* box = qobject_cast<QLineEdit*>(control)) box->setAlignment(wanted);
}

// A face's line may stand taller above its letters than below them, or the other way
// round: a box as high as the letters then cuts them where it centres the line. Puts
// the one line of a label or line edit centred in its box at the box's top or bottom
// instead, where that makes its letters fit. True when they do.
bool MoveLineToFit(QWidget* control) {
    const auto* label = qobject_cast<const QLabel*>(control);
    const bool oneLine = qobject_cast<const QLineEdit*>(control) != nullptr ||
                         (label != nullptr && !label->wordWrap());
    if (!oneLine || (AlignmentOf(control) & Qt::AlignVertical_Mask) != Qt::AlignVCenter) {
        return false;
    }
    for (const Qt::Alignment vertical : {Qt::AlignBottom, Qt::AlignTop}) {
        AlignVertically(control, vertical);
        if (TextFits(control)) return true;
    }
    AlignVertically(control, {});
    return false;
}

// The control as laid out, its text wrapping and aligned as built; then, where its text
// does not fit, its one line moved to the top or bottom of its box, else wrapping where
// its box holds the lines, else growing into the free space beside it: wider on one
// line, then taller, wrapping where it can. True when the text fits; otherwise the
// control is left as laid out.
bool AdaptedToText(QWidget* control) {
    if (control->property(kBuiltWrapProperty).isValid()) {
        SetWraps(control, control->property(kBuiltWrapProperty).toBool());
    }
    AlignVertically(control, {});
    const QRect laidOut = LaidOutRect(control);
    if (control->geometry() != laidOut) control->setGeometry(laidOut);
    if (TextFits(control) || MoveLineToFit(control)) return true;
    const bool canWrap = CanWrap(control) && !Wraps(control);
    if (canWrap) {
        SetWraps(control, true);
        if (TextFits(control)) return true;
        SetWraps(control, false);
    }
    if (GrowIntoFreeSpace(
            control, [control] { return TextFits(control); },
            [control, canWrap] {
                if (canWrap) SetWraps(control, true);
            })) {
        return true;
    }
    // Cut however it grows: it keeps its own box rather than spreading over free space
    // for nothing.
    if (canWrap) SetWraps(control, false);
    control->setGeometry(laidOut);
    return false;
}

}  // namespace

void AdaptToText(QWidget* control) {
    const bool cut = !AdaptedToText(control);
    control->setProperty(kTextCutProperty, cut);
    if (cut && GrowsForTexts(control->window())) GrowForTexts(control->window());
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
    const int count = list->count();
    // The row width and each row's lines with and without the scroll bar of a list that
    // shows fewer rows than it has, each worked out once for each width the list takes
    // (a list growing into free space takes several).
    struct RowsAt {
        int width;
        QList<int> lines;
        int total;
    };
    QHash<int, RowsAt> measured;
    const auto rowsAt = [&](bool scrolls) {
        const int width = RowWidth(list, scrolls ? 0 : count);
        if (const auto known = measured.constFind(width); known != measured.constEnd()) {
            return *known;
        }
        const QList<int> lines = RowLines(list, width);
        const RowsAt rows{width, lines, std::accumulate(lines.begin(), lines.end(), 0)};
        measured.insert(width, rows);
        return rows;
    };
    // The list's height in `shares` equal shares, one for each line, each row taking as
    // many as its lines, so that rows of one line are not as tall as the longest and the
    // rows shown fill the list; a scroll by one row shows the next one whole. The rows
    // at `shares`, each with its text whole in its share of the height.
    const auto rowsIn = [&](int shares) { return rowsAt(shares < rowsAt(false).total); };
    const auto share = [list](int shares) { return list->contentsRect().height() / shares; };
    const auto everyRowFits = [&](int shares) {
        const RowsAt rows = rowsIn(shares);
        for (int row = 0; row < count; ++row) {
            const QRect box(0, 0, rows.width, rows.lines[row] * share(shares));
            if (!RowInkFits(list, row, box)) return false;
        }
        return true;
    };
    // A row wider than the list runs onto a second line rather than being cut.
    const int fewestRows = std::min(kFewestRowsShown, count);
    if (!list->wordWrap()) {
        const qreal width =
            RowTextBox(list, QRect(0, 0, RowWidth(list, count > fewestRows ? 0 : count), 1))
                .width();
        const QFontMetricsF metrics(list->font());
        for (int row = 0; row < count; ++row) {
            if (metrics.horizontalAdvance(list->item(row)->text()) > width - kSlack) {
                list->setProperty(kBuiltWrapProperty, false);
                list->setWordWrap(true);
                break;
            }
        }
    }
    // The fewest shares that show two whole rows wherever the list is scrolled to.
    const auto fewestShares = [&] {
        if (count <= fewestRows) return rowsAt(false).total;
        const QList<int> lines = rowsAt(true).lines;
        int most = 0;
        for (int row = 0; row + 1 < count; ++row)
            most = std::max(most, lines[row] + lines[row + 1]);
        return most;
    };
    // The rows intended, or as many fewer as the rows need to hold their text whole;
    // a list too low for the fewest a list must show grows into the free space beside
    // it until they fit.
    const int intendedRows = IntendedRows(list, requestedPoints);
    const int intended = intendedRows >= count
                             ? rowsAt(false).total
                             : intendedRows * LinesPerRow(list, rowsAt(true).width);
    int fewest = fewestShares();
    int shares = std::max(intended, fewest);
    while (shares > fewest && !everyRowFits(shares)) --shares;
    if (!everyRowFits(shares)) {
        if (!GrowIntoFreeSpace(list, [&] { return everyRowFits(fewestShares()); })) {
            list->setGeometry(laidOut);
        }
        fewest = fewestShares();
        while (shares > 1 && !everyRowFits(shares)) --shares;
    }
    bool cut = shares < fewest || !everyRowFits(shares);
    const RowsAt rows = rowsIn(shares);
    QList<QSize> sizes;
    for (int row = 0; row < count; ++row)
        sizes << QSize(rows.width, rows.lines[row] * share(shares));
    bool scrolls = shares < rowsAt(false).total;
    // A yes/no list too low for its rows one above the other shows them side by side,
    // the first on the right, each in half the list's width.
    const QSize half(RowWidth(list, count) / 2, list->contentsRect().height());
    if (count == 2 && cut && RowInkFits(list, 0, QRect(QPoint(0, 0), half)) &&
        RowInkFits(list, 1, QRect(QPoint(0, 0), half))) {
        list->setFlow(QListView::LeftToRight);
        list->setProperty(kSideBySideProperty, true);
        const QObjectList children = list->children();
        if (std::none_of(children.begin(), children.end(), [](const QObject* child) {
                return dynamic_cast<const SideBySideKeys*>(child) != nullptr;
            })) {
            new SideBySideKeys(list);
        }
        sizes = {half, half};
        scrolls = false;
        cut = false;
    }
    list->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < count; ++row) list->item(row)->setSizeHint(sizes[row]);
    list->setProperty(kTextCutProperty, cut);
}

bool TextFits(const QWidget* control) {
    return TextFitsIn(control, control->font());
}

bool TextFitsIn(const QWidget* control, const QFont& font) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        // Its glyphs may reach into its margins, not past its edges.
        const QMargins margins = label->contentsMargins();
        return InkInside(label->text(), font, LabelTextBox(label), label->alignment(),
                         label->wordWrap(),
                         std::min(margins.left(), margins.right()) + label->margin());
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
        return InkInside(button->text(), font, QRectF(box), Qt::AlignCenter,
                         button->property("wordWrap").toBool(), kButtonMarginX - kButtonBevel);
    }
    if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
        QRectF area = LineEditTextBox(box);
        // A line edit keeps a line at its top or bottom a pixel off that edge; measured
        // against the box a pixel smaller at both, the line is placed no higher than
        // the line edit places it and kept clear of both edges.
        if (box->alignment() & (Qt::AlignTop | Qt::AlignBottom)) area.adjust(0, 1, 0, -1);
        // A text wider than the box scrolls in it (widest); a glyph's overhang at either
        // end falls in the margin the line edit keeps.
        return InkInside(box->text(), font, area, box->alignment() & Qt::AlignVertical_Mask, false);
    }
    return true;
}

void MarkTextCut(QWidget* control, bool cut) {
    control->setProperty(kTextCutProperty, cut);
}

int CountCutTexts(const QWidget* window) {
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    return static_cast<int>(std::count_if(controls.begin(), controls.end(), [](const QWidget* c) {
        return c->property(kTextCutProperty).toBool();
    }));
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
