#include "report_line.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include "fonts.h"

namespace report {

namespace {

constexpr double kCentimetresPerInch = 2.54;

// Draws one piece with its top-left corner at `topLeft` and returns the width it took,
// spaces at either end included.
double DrawPiece(QPainter& painter, const QString& piece, const QFont& font, QPointF topLeft) {
    if (piece.isEmpty()) return 0;
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(piece.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);

    QTextLayout layout(piece, font, painter.device());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    layout.draw(&painter, topLeft);
    return line.horizontalAdvance();
}

}  // namespace

void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page) {
    ui::LoadBundledFonts();
    const QPaintDevice* device = painter.device();
    const double pixelsPerCmX = device->logicalDpiX() / kCentimetresPerInch;
    const double pixelsPerCmY = device->logicalDpiY() / kCentimetresPerInch;
    for (const ReportLine& line : page) {
        const QFont font = ui::FaceFont(line.face, line.size);
        QPointF at(line.x * pixelsPerCmX, line.y * pixelsPerCmY);
        for (const QString& piece : line.pieces) at.rx() += DrawPiece(painter, piece, font, at);
    }
}

}  // namespace report
