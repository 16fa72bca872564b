#include "report_line.h"

#include <algorithm>
#include <memory>

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include "fonts.h"

namespace report {

namespace {

constexpr double kCentimetresPerInch = 2.54;

// A piece laid out by itself for the device, with the top-left corner it is drawn at.
struct PlacedPiece {
    std::unique_ptr<QTextLayout> layout;
    QPointF topLeft;
    QTextLine line() const { return layout->lineAt(0); }
};

// Lays out `piece` in the direction of its first letter, on one line, spaces at either
// end included in its width.
std::unique_ptr<QTextLayout> LayOut(const QString& piece, const QFont& font, QPaintDevice* device) {
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(piece.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    auto layout = std::make_unique<QTextLayout>(piece, font, device);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine().setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

// Every piece of the page at its place in device pixels: each line starts at its
// centimetres, each further piece where the previous one ended.
std::vector<PlacedPiece> Place(const std::vector<ReportLine>& page, QPaintDevice* device) {
    const double pixelsPerCmX = device->logicalDpiX() / kCentimetresPerInch;
    const double pixelsPerCmY = device->logicalDpiY() / kCentimetresPerInch;
    std::vector<PlacedPiece> placed;
    for (const ReportLine& line : page) {
        const QFont font = desktop::FaceFont(line.face, line.size);
        QPointF at(line.x * pixelsPerCmX, line.y * pixelsPerCmY);
        for (const QString& piece : line.pieces) {
            if (piece.isEmpty()) continue;
            PlacedPiece next{LayOut(piece, font, device), at};
            at.rx() += next.line().horizontalAdvance();
            placed.push_back(std::move(next));
        }
    }
    return placed;
}

// The factor that brings the farthest right and lowest text inside the device: 1 when
// the page fits as laid out. A long list row, a long note or a printer with wide
// unprintable borders can leave too little room; the whole page is then drawn a
// little smaller rather than cut off.
double FitScale(const std::vector<PlacedPiece>& placed, const QPaintDevice* device) {
    double right = 0;
    double bottom = 0;
    for (const PlacedPiece& piece : placed) {
        right = std::max(right, piece.topLeft.x() + piece.line().horizontalAdvance());
        bottom = std::max(bottom, piece.topLeft.y() + piece.line().height());
    }
    return std::min({1.0, right > 0 ? device->width() / right : 1.0,
                     bottom > 0 ? device->height() / bottom : 1.0});
}

}  // namespace

void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page) {
    desktop::LoadBundledFonts();
    const std::vector<PlacedPiece> placed = Place(page, painter.device());
    const double scale = FitScale(placed, painter.device());
    painter.save();
    painter.scale(scale, scale);
    for (const PlacedPiece& piece : placed) piece.layout->draw(&painter, piece.topLeft);
    painter.restore();
}

}  // namespace report
