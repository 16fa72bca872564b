#include "report_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>

#include "fonts.h"
#include "footer_band.h"

namespace report {

namespace {

constexpr double kCentimetresPerInch = 2.54;
// Where the page's centimetres start, in from the paper's left and top edges: the
// place the pages were first drawn for, a printer's border of 5 mm.
constexpr double kOriginCm = 0.5;
// How far every mark stays from each edge of the paper.
constexpr double kEdgeCm = 1.0;

// The paper and what the device can mark on it, in the device's pixels from the
// paper's top-left corner, and where on the paper the device's own origin lies.
struct Paper {
    QRectF sheet;
    QRectF printable;
    QPointF deviceOrigin;
};

Paper PaperOf(const QPaintDevice* device) {
    const QRectF whole(0, 0, device->width(), device->height());
    const auto* paged = dynamic_cast<const QPagedPaintDevice*>(device);
    if (paged == nullptr) return {whole, whole, QPointF()};
    const QPageLayout layout = paged->pageLayout();
    const int resolution = device->logicalDpiX();
    // Outside full-page mode the device's origin is the corner of its paint area, the
    // paper less the layout's margins; those are never below the printer's minimum
    // margins, which bound the printable area in full-page mode too.
    const QPointF origin = layout.paintRectPixels(resolution).topLeft();
    QPageLayout least = layout;
    least.setMode(QPageLayout::StandardMode);
    least.setMargins(layout.minimumMargins());
    const QRectF printable =
        whole.translated(origin).intersected(QRectF(least.paintRectPixels(resolution)));
    return {QRectF(layout.fullRectPixels(resolution)), printable, origin};
}

// The smallest rectangle holding `pieces`.
QRectF Bounds(const std::vector<PlacedPiece>& pieces) {
    QRectF bounds;
    for (const PlacedPiece& piece : pieces) {
        bounds |= QRectF(piece.topLeft, QPointF(piece.right(), piece.bottom()));
    }
    return bounds;
}

// A piece cut into the spaces at its two ends and the words between them.
struct TrimmedPiece {
    qsizetype leadingSpaces = 0;
    QString words;
    qsizetype trailingSpaces = 0;
};

TrimmedPiece Trim(const QString& piece) {
    qsizetype first = 0;
    while (first < piece.size() && piece[first].isSpace()) ++first;
    qsizetype end = piece.size();
    while (end > first && piece[end - 1].isSpace()) --end;
    return {first, piece.mid(first, end - first), piece.size() - end};
}

Qt::LayoutDirection DirectionOf(const QString& words, Qt::LayoutDirection lineDirection) {
    if (lineDirection != Qt::LayoutDirectionAuto) return lineDirection;
    return words.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

// Lays out `words` on one line in `direction`, its Latin runs in `latin`.
std::unique_ptr<QTextLayout> LayOut(const QString& words, Qt::LayoutDirection direction,
                                    const QFont& font, const QFont& latin, QPaintDevice* device) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    auto layout = std::make_unique<QTextLayout>(words, font, device);
    layout->setTextOption(option);
    layout->setFormats(LatinRuns(words, latin));
    layout->beginLayout();
    layout->createLine().setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// The smallest size a line is set at to keep it on the page.
constexpr double kSmallestPoints = 6;

double RightEnd(const std::vector<PlacedPiece>& pieces) {
    double right = 0;
    for (const PlacedPiece& piece : pieces) right = std::max(right, piece.right());
    return right;
}

constexpr double kNoCut = std::numeric_limits<double>::infinity();

// Lays out `line` at `points`, its pieces one after another from `start`, its left end
// in pixels across. The text stops at `cutAt` pixels across: the piece that would cross
// it ends in an ellipsis and the pieces after it are left out.
std::vector<PlacedPiece> LayOutLine(const ReportLine& line, std::size_t index, double points,
                                    QPaintDevice* device, QPointF start, double cutAt = kNoCut) {
    const QFont font = desktop::FaceFont(line.face, points);
    const QFont latin = desktop::FaceFont(desktop::Face::ReportArial, points);
    const QFontMetricsF metrics(font, device);
    const auto spaces = [&metrics](qsizetype count) {
        return metrics.horizontalAdvance(QString(count, u' '));
    };
    std::vector<PlacedPiece> placed;
    QPointF at = start;
    // Whether the text so far ends in a letter rather than a space.
    bool endsInWords = false;
    for (const QString& piece : line.pieces) {
        const TrimmedPiece trimmed = Trim(piece);
        if (trimmed.words.isEmpty()) {
            at.rx() += spaces(piece.size());
            endsInWords = endsInWords && piece.isEmpty();
            continue;
        }
        if (endsInWords && trimmed.leadingSpaces == 0) at.rx() += spaces(1);
        at.rx() += spaces(trimmed.leadingSpaces);
        const Qt::LayoutDirection direction = DirectionOf(trimmed.words, line.direction);
        QString words = trimmed.words;
        const bool crosses = at.x() + metrics.horizontalAdvance(words) > cutAt;
        if (crosses) words = metrics.elidedText(words, Qt::ElideRight, cutAt - at.x());
        PlacedPiece next{LayOut(words, direction, font, latin, device), at, index};
        at.rx() += next.textLine().horizontalAdvance() + spaces(trimmed.trailingSpaces);
        endsInWords = trimmed.trailingSpaces == 0;
        placed.push_back(std::move(next));
        if (crosses) break;
    }
    return placed;
}

}  // namespace

QList<QTextLayout::FormatRange> LatinRuns(const QString& words, const QFont& latin) {
    QList<QTextLayout::FormatRange> runs;
    for (qsizetype start = words.indexOf(QChar(0x202A)); start >= 0;
         start = words.indexOf(QChar(0x202A), start + 1)) {
        const qsizetype end = words.indexOf(QChar(0x202C), start);
        QTextLayout::FormatRange run;
        run.start = int(start);
        run.length = int((end < 0 ? words.size() : end + 1) - start);
        run.format.setFont(latin);
        runs.append(run);
    }
    return runs;
}

QPointF PixelsPerCentimetre(const QPaintDevice* device) {
    return {device->logicalDpiX() / kCentimetresPerInch,
            device->logicalDpiY() / kCentimetresPerInch};
}

QPointF PageOrigin(const QPaintDevice* device) {
    return PaperOf(device).sheet.topLeft() + PixelsPerCentimetre(device) * kOriginCm;
}

QRectF MarkingArea(const QPaintDevice* device) {
    const Paper paper = PaperOf(device);
    const QPointF edge = PixelsPerCentimetre(device) * kEdgeCm;
    return paper.sheet.adjusted(edge.x(), edge.y(), -edge.x(), -edge.y())
        .intersected(paper.printable);
}

QTransform PaperToDevice(const QPaintDevice* device) {
    const QPointF origin = PaperOf(device).deviceOrigin;
    return QTransform::fromTranslate(-origin.x(), -origin.y());
}

namespace {

double LeftEnd(const std::vector<PlacedPiece>& pieces) {
    double left = std::numeric_limits<double>::max();
    for (const PlacedPiece& piece : pieces) left = std::min(left, piece.topLeft.x());
    return pieces.empty() ? 0 : left;
}

// Where `line`'s anchored end lies, in the paper's pixels.
QPointF AnchorOf(const ReportLine& line, const QPaintDevice* device) {
    const QPointF pixelsPerCm = PixelsPerCentimetre(device);
    return PageOrigin(device) + QPointF(line.x * pixelsPerCm.x(), line.y * pixelsPerCm.y());
}

// Lays out `line` at `points` within `room` pixels from its anchored end, cut with an
// ellipsis at the end of the room when `cut`, and places it at its anchored end.
std::vector<PlacedPiece> PlaceLine(const ReportLine& line, std::size_t index, double points,
                                   QPaintDevice* device, double room, bool cut) {
    const QPointF anchor = AnchorOf(line, device);
    // A line anchored at its right end is laid out from where its room starts.
    const QPointF start(line.anchor == Anchor::Left ? anchor.x() : anchor.x() - room, anchor.y());
    std::vector<PlacedPiece> pieces =
        LayOutLine(line, index, points, device, start, cut ? start.x() + room : kNoCut);
    if (line.anchor == Anchor::Right) {
        const double shift = anchor.x() - RightEnd(pieces);
        for (PlacedPiece& piece : pieces) piece.topLeft.rx() += shift;
    }
    return pieces;
}

// How far the line reaches from its anchored end.
double Reach(const ReportLine& line, const std::vector<PlacedPiece>& pieces, QPaintDevice* device) {
    const double anchor = AnchorOf(line, device).x();
    return line.anchor == Anchor::Left ? RightEnd(pieces) - anchor : anchor - LeftEnd(pieces);
}

}  // namespace

std::vector<PlacedPiece> LayOutPage(const std::vector<ReportLine>& page, QPaintDevice* device) {
    const QRectF area = MarkingArea(device);
    std::vector<PlacedPiece> placed;
    for (std::size_t index = 0; index < page.size(); ++index) {
        const ReportLine& line = page[index];
        const double anchor = AnchorOf(line, device).x();
        // The room between the anchored end and the marking area's side the line runs to.
        const double room =
            line.anchor == Anchor::Left ? area.right() - anchor : anchor - area.left();
        std::vector<PlacedPiece> pieces = PlaceLine(line, index, line.size, device, room, false);
        // A line too long for the page (a long text typed in a box) is set smaller on its
        // own, and where even the smallest size is too wide, it ends in an ellipsis at
        // the side of the marking area. Every other line keeps its size.
        const double reach = Reach(line, pieces, device);
        if (reach > room) {
            // Sizes do not scale advances exactly, so the estimate is tried and then
            // made smaller by quarter points until the line fits.
            constexpr double kStep = 0.25;
            double points = std::floor(line.size * room / reach / kStep) * kStep;
            for (; points >= kSmallestPoints; points -= kStep) {
                pieces = PlaceLine(line, index, points, device, room, false);
                if (Reach(line, pieces, device) <= room) break;
            }
            if (points < kSmallestPoints) {
                pieces = PlaceLine(line, index, kSmallestPoints, device, room, true);
            }
        }
        for (PlacedPiece& piece : pieces) placed.push_back(std::move(piece));
    }
    return placed;
}

namespace {

// The program's name at the foot of every sheet.
const ReportLine kMark{0, 0, desktop::Face::ReportArial, 10, {QStringLiteral("Seismic 2800")}};

// Room kept between the band and the lines around it.
constexpr double kClearanceCm = 0.15;

// The mark laid out centred on the marking area, its foot on the area's foot.
PlacedPiece LayOutMark(QPaintDevice* device) {
    const QRectF area = MarkingArea(device);
    std::vector<PlacedPiece> pieces =
        LayOutLine(kMark, 0, kMark.size, device, QPointF(area.left(), area.top()));
    PlacedPiece mark = std::move(pieces.front());
    const QTextLine text = mark.textLine();
    mark.topLeft =
        QPointF(area.center().x() - text.horizontalAdvance() / 2, area.bottom() - text.height());
    return mark;
}

// Whether every line keeps to `area` and `clearance` away from the mark and the band.
bool KeepsClear(const std::vector<PlacedPiece>& lines, const PlacedPiece& mark,
                const FooterLayout* band, const QRectF& area, double clearance) {
    std::vector<QRectF> kept{QRectF(mark.topLeft, QPointF(mark.right(), mark.bottom()))};
    if (band != nullptr) kept.insert(kept.end(), band->columns.begin(), band->columns.end());
    return std::all_of(lines.begin(), lines.end(), [&](const PlacedPiece& piece) {
        const QRectF box(piece.topLeft, QPointF(piece.right(), piece.bottom()));
        return area.contains(box) &&
               std::none_of(kept.begin(), kept.end(), [&](const QRectF& other) {
                   return other.adjusted(0, -clearance, 0, clearance).intersects(box);
               });
    });
}

// The transformation that brings `bounds` into `room`: none when it is inside, else
// the least shrinking that makes it fit, about the middle of the room's top, moved in
// as little as it takes.
QTransform Fit(const QRectF& bounds, const QRectF& area) {
    if (bounds.isEmpty() || area.contains(bounds)) return QTransform();
    const double scale =
        std::min({1.0, area.width() / bounds.width(), area.height() / bounds.height()});
    const QPointF about(area.center().x(), area.top());
    const QTransform shrink = QTransform::fromTranslate(-about.x(), -about.y()) *
                              QTransform::fromScale(scale, scale) *
                              QTransform::fromTranslate(about.x(), about.y());
    const QRectF shrunk = shrink.mapRect(bounds);
    const auto shift = [](double low, double high, double from, double to) {
        if (low < from) return from - low;
        if (high > to) return to - high;
        return 0.0;
    };
    return shrink * QTransform::fromTranslate(
                        shift(shrunk.left(), shrunk.right(), area.left(), area.right()),
                        shift(shrunk.top(), shrunk.bottom(), area.top(), area.bottom()));
}

}  // namespace

SheetLayout::SheetLayout() = default;
SheetLayout::SheetLayout(SheetLayout&&) noexcept = default;
SheetLayout& SheetLayout::operator=(SheetLayout&&) noexcept = default;
SheetLayout::~SheetLayout() = default;

QRectF SheetLayout::bounds() const {
    QRectF all =
        fit.mapRect(Bounds(lines)) | QRectF(mark.topLeft, QPointF(mark.right(), mark.bottom()));
    if (band) all |= band->bounds();
    return all;
}

SheetLayout LayOutSheet(const std::vector<ReportLine>& page, const FooterBand* footer,
                        QPaintDevice* device) {
    desktop::LoadBundledFonts();
    const QRectF area = MarkingArea(device);
    const double clearance = kClearanceCm * PixelsPerCentimetre(device).y();
    SheetLayout sheet;
    sheet.lines = LayOutPage(page, device);
    sheet.mark = LayOutMark(device);
    double ceiling = sheet.mark.topLeft.y() - clearance;
    if (footer != nullptr) {
        sheet.band = std::make_unique<FooterLayout>(LayOutFooter(*footer, ceiling, device));
        ceiling = sheet.band->bounds().top() - clearance;
    }
    // The band reaches up into the room the lines leave it, beside them where they are
    // short. Where it has not room enough (every field very long over a page full to
    // its foot), or a printer's border cuts into the lines, the lines alone are drawn
    // smaller, from the top, to end above the band: the band and the mark keep their
    // place and size.
    if (!KeepsClear(sheet.lines, sheet.mark, sheet.band.get(), area, clearance)) {
        sheet.fit =
            Fit(Bounds(sheet.lines), QRectF(area.topLeft(), QPointF(area.right(), ceiling)));
    }
    return sheet;
}

void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page,
                    const FooterBand* footer) {
    const SheetLayout sheet = LayOutSheet(page, footer, painter.device());
    painter.save();
    painter.setTransform(PaperToDevice(painter.device()), true);
    painter.save();
    painter.setTransform(sheet.fit, true);
    for (const PlacedPiece& piece : sheet.lines) piece.layout->draw(&painter, piece.topLeft);
    painter.restore();
    sheet.mark.layout->draw(&painter, sheet.mark.topLeft);
    if (sheet.band) DrawFooter(painter, *sheet.band);
    painter.restore();
}

}  // namespace report
