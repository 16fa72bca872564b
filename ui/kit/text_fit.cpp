#include "text_fit.h"

#include <algorithm>
#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <QToolTip>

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

bool RowInkFits(const QListWidget* list, int row, const QRect& rowBox) {
    return InkInside(list->item(row)->text(), list->font(), RowTextBox(list, rowBox),
                     Qt::AlignVCenter, list->wordWrap());
}

// Shrinks the control's face a step at a time until `fits` holds or the face reaches
// `smallest` points.
template <class Fits>
void ShrinkUntil(QWidget* control, double smallest, Fits fits) {
    QFont font = control->font();
    while (!fits() && font.pointSizeF() - kPointStep >= smallest - 1e-9) {
        font.setPointSizeF(font.pointSizeF() - kPointStep);
        control->setFont(font);
    }
}

}  // namespace

double RowsHeld(const QListWidget* list, double requestedPoints) {
    const double originalLine = kOriginalLineHeight * requestedPoints * PixelsPerPoint();
    const double designHeight = list->contentsRect().height() / ZoomOf(list);
    // Wrapped rows are counted with the scroll bar a long list shows.
    const int lines = LinesPerRow(list, RowWidth(list, 0));
    return designHeight / (originalLine * lines);
}

double SmallestFittedPoints(double drawnPoints, double requestedPoints) {
    return drawnPoints * std::min(1.0, kSmallestLegiblePoints / requestedPoints);
}

int IntendedRows(const QListWidget* list, double requestedPoints) {
    const double held = RowsHeld(list, requestedPoints);
    // A list that showed every row, its last one at least half, shows them all; one that
    // scrolled anyway shows the rows it showed whole.
    const int count = std::max(1, list->count());
    const int rows = std::floor(held + 0.5) >= count ? count : static_cast<int>(std::floor(held));
    return std::clamp(rows, 1, count);
}

int WholeRowsHeld(const QListWidget* list, double requestedPoints) {
    const int whole = static_cast<int>(std::floor(RowsHeld(list, requestedPoints)));
    return std::clamp(whole, 1, std::max(1, list->count()));
}

void FitListRows(QListWidget* list, double requestedPoints) {
#ifdef SEISMIC_YARDSTICK_NO_FITTING  // the re-opening benchmark's yardstick only
    return;
#endif
    if (list->count() == 0) return;
    SetRequestedFont(list, RequestedFont(list));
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
    // The rows intended, each whole in the requested face, or else in a face shrunk
    // no further than the smallest legible size; where they would be too low even for
    // that, fewer and taller rows in the requested face; a list too low for a single
    // row shrinks its face as far as it may.
    const double requested = list->font().pointSizeF();
    const double legible = SmallestFittedPoints(requested, requestedPoints);
    const auto fitsShrunk = [&](const QRect& box) {
        ShrinkUntil(list, legible, [&] { return everyRowFits(box); });
        return everyRowFits(box);
    };
    const auto restore = [&] {
        QFont font = list->font();
        font.setPointSizeF(requested);
        list->setFont(font);
    };
    int rows = IntendedRows(list, requestedPoints);
    if (!everyRowFits(rowBox(rows)) && !fitsShrunk(rowBox(rows))) {
        restore();
        while (rows > 1 && !everyRowFits(rowBox(rows))) --rows;
        if (!everyRowFits(rowBox(rows))) fitsShrunk(rowBox(rows));
    }
    const QRect box = rowBox(rows);
    list->setVerticalScrollBarPolicy(rows < list->count() ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < list->count(); ++row) {
        list->item(row)->setSizeHint(box.size());
    }
}

int VisibleRows(const QListWidget* list) {
    const QRect viewport = list->viewport()->rect();
    int visible = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QRect rowBox = list->visualItemRect(list->item(row));
        const bool whole = rowBox.top() >= viewport.top() && rowBox.bottom() <= viewport.bottom() &&
                           rowBox.left() >= viewport.left() && rowBox.right() <= viewport.right();
        if (whole && RowInkFits(list, row, rowBox)) ++visible;
    }
    return visible;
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

void FitText(QWidget* control, QFont from, [[maybe_unused]] double smallestPoints) {
#ifndef SEISMIC_YARDSTICK_NO_FITTING  // emptied for the re-opening benchmark's yardstick
    while (!TextFitsIn(control, from) && from.pointSizeF() - kPointStep >= smallestPoints - 1e-9) {
        from.setPointSizeF(from.pointSizeF() - kPointStep);
    }
#endif
    // A new face relays the control out and repaints it; the same face need not.
    if (!(from.resolve(control->font()) == control->font())) control->setFont(from);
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
