#include "report_line.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "fonts.h"
#include "footer_band.h"

namespace report {

namespace {

constexpr double kCentimetresPerInch = 2.54;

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

// Lays out `words` on one line in `direction`.
std::unique_ptr<QTextLayout> LayOut(const QString& words, Qt::LayoutDirection direction,
                                    const QFont& font, QPaintDevice* device) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    auto layout = std::make_unique<QTextLayout>(words, font, device);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine().setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// A page whose lines reach below the device (a printer with a wide unprintable border
// at the foot) is drawn uniformly smaller from its top, so that its last line is not
// lost: the factor for that, 1 when the page fits.
double FitScale(const std::vector<PlacedPiece>& placed, const FooterLayout* footer,
                const QPaintDevice* device) {
    double bottom = footer == nullptr ? 0 : footer->bounds().bottom();
    for (const PlacedPiece& piece : placed) bottom = std::max(bottom, piece.bottom());
    return std::min(1.0, bottom > 0 ? device->height() / bottom : 1.0);
}

// The smallest size a line is set at to keep it on the page.
constexpr double kSmallestPoints = 6;

double RightEnd(const std::vector<PlacedPiece>& pieces) {
    double right = 0;
    for (const PlacedPiece& piece : pieces) right = std::max(right, piece.right());
    return right;
}

// Lays out `line` at `points`, its pieces one after another from its left end. With
// `width`, the text stops there: the piece that would cross it ends in an ellipsis
// and the pieces after it are left out.
std::vector<PlacedPiece> LayOutLine(const ReportLine& line, std::size_t index, double points,
                                    QPaintDevice* device, std::optional<double> width = {}) {
    const QPointF pixelsPerCm = PixelsPerCentimetre(device);
    const QFont font = desktop::FaceFont(line.face, points);
    const QFontMetricsF metrics(font, device);
    const auto spaces = [&metrics](qsizetype count) {
        return metrics.horizontalAdvance(QString(count, u' '));
    };
    std::vector<PlacedPiece> placed;
    QPointF at(line.x * pixelsPerCm.x(), line.y * pixelsPerCm.y());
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
        const bool crosses = width && at.x() + metrics.horizontalAdvance(words) > *width;
        if (crosses) words = metrics.elidedText(words, Qt::ElideRight, *width - at.x());
        PlacedPiece next{LayOut(words, direction, font, device), at, index};
        at.rx() += next.textLine().horizontalAdvance() + spaces(trimmed.trailingSpaces);
        endsInWords = trimmed.trailingSpaces == 0;
        placed.push_back(std::move(next));
        if (crosses) break;
    }
    return placed;
}

}  // namespace

QPointF PixelsPerCentimetre(const QPaintDevice* device) {
    return {device->logicalDpiX() / kCentimetresPerInch,
            device->logicalDpiY() / kCentimetresPerInch};
}

std::vector<PlacedPiece> LayOutPage(const std::vector<ReportLine>& page, QPaintDevice* device) {
    const double width = device->width();
    std::vector<PlacedPiece> placed;
    for (std::size_t index = 0; index < page.size(); ++index) {
        const ReportLine& line = page[index];
        std::vector<PlacedPiece> pieces = LayOutLine(line, index, line.size, device);
        // A line too long for the page (a long text typed in a box) is set smaller on its
        // own, and where even the smallest size is too wide, it ends in an ellipsis at
        // the page's edge. Every other line keeps its size.
        const double right = RightEnd(pieces);
        if (right > width) {
            const double left = line.x * PixelsPerCentimetre(device).x();
            // Sizes do not scale advances exactly, so the estimate is tried and then
            // made smaller by quarter points until the line fits.
            constexpr double kStep = 0.25;
            double points = std::floor(line.size * (width - left) / (right - left) / kStep) * kStep;
            for (; points >= kSmallestPoints; points -= kStep) {
                pieces = LayOutLine(line, index, points, device);
                if (RightEnd(pieces) <= width) break;
            }
            if (points < kSmallestPoints) {
                pieces = LayOutLine(line, index, kSmallestPoints, device, width);
            }
        }
        for (PlacedPiece& piece : pieces) placed.push_back(std::move(piece));
    }
    return placed;
}

void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page,
                    const FooterBand* footer) {
    desktop::LoadBundledFonts();
    const std::vector<PlacedPiece> placed = LayOutPage(page, painter.device());
    std::optional<FooterLayout> band;
    if (footer != nullptr) band = LayOutFooter(*footer, page, placed, painter.device());
    const double scale = FitScale(placed, band ? &*band : nullptr, painter.device());
    painter.save();
    painter.scale(scale, scale);
    for (const PlacedPiece& piece : placed) piece.layout->draw(&painter, piece.topLeft);
    if (band) DrawFooter(painter, *band);
    painter.restore();
}

}  // namespace report
