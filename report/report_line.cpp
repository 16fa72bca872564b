#include "report_line.h"

#include <algorithm>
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

// The factor that brings the farthest right and lowest text inside the device: 1 when
// the page fits as laid out. A long list row, a long note or a printer with wide
// unprintable borders can leave too little room; the whole page is then drawn a
// little smaller rather than cut off.
double FitScale(const std::vector<PlacedPiece>& placed, const FooterLayout* footer,
                const QPaintDevice* device) {
    double right = 0;
    double bottom = footer == nullptr ? 0 : footer->band.bottom();
    for (const PlacedPiece& piece : placed) {
        right = std::max(right, piece.right());
        bottom = std::max(bottom, piece.bottom());
    }
    return std::min({1.0, right > 0 ? device->width() / right : 1.0,
                     bottom > 0 ? device->height() / bottom : 1.0});
}

}  // namespace

QPointF PixelsPerCentimetre(const QPaintDevice* device) {
    return {device->logicalDpiX() / kCentimetresPerInch,
            device->logicalDpiY() / kCentimetresPerInch};
}

std::vector<PlacedPiece> LayOutPage(const std::vector<ReportLine>& page, QPaintDevice* device) {
    const QPointF pixelsPerCm = PixelsPerCentimetre(device);
    const double pixelsPerCmX = pixelsPerCm.x();
    const double pixelsPerCmY = pixelsPerCm.y();
    std::vector<PlacedPiece> placed;
    for (std::size_t index = 0; index < page.size(); ++index) {
        const ReportLine& line = page[index];
        const QFont font = desktop::FaceFont(line.face, line.size);
        const QFontMetricsF metrics(font, device);
        const auto spaces = [&metrics](qsizetype count) {
            return metrics.horizontalAdvance(QString(count, u' '));
        };
        QPointF at(line.x * pixelsPerCmX, line.y * pixelsPerCmY);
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
            PlacedPiece next{
                LayOut(trimmed.words, DirectionOf(trimmed.words, line.direction), font, device), at,
                index};
            at.rx() += next.textLine().horizontalAdvance() + spaces(trimmed.trailingSpaces);
            endsInWords = trimmed.trailingSpaces == 0;
            placed.push_back(std::move(next));
        }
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
