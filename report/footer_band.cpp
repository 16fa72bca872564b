#include "footer_band.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "fonts.h"

namespace report {

namespace {

// The band spans the page's lines, from 1 cm in to 1 cm before the right edge.
constexpr double kBandLeftCm = 1.0;
constexpr double kBandRightMarginCm = 1.0;
constexpr double kColumnGapCm = 0.6;
// Room kept between the band and the page's lines.
constexpr double kClearanceCm = 0.15;
constexpr int kPoints = 10;
// A long project name may take two lines of its column; every other text one.
constexpr int kProjectLines = 2;

const QString kVersion = QStringLiteral("Seismic 2800 نسخه " SEISMIC_VERSION);

struct CellText {
    QString text;
    int maxLines;
};

// The texts of one column, each with the lines it may take.
std::vector<CellText> RightColumn(const Identification& id) {
    std::vector<CellText> texts;
    if (!id.project.isEmpty()) texts.push_back({"پروژه: " + id.project, kProjectLines});
    if (!id.site.isEmpty()) texts.push_back({"محل: " + id.site, 1});
    QString engineer;
    if (!id.engineer.isEmpty()) engineer = "مهندس: " + id.engineer;
    if (!id.registration.isEmpty()) {
        engineer +=
            (engineer.isEmpty() ? "" : "، ") + QStringLiteral("شماره عضويت: ") + id.registration;
    }
    if (!engineer.isEmpty()) texts.push_back({engineer, 1});
    return texts;
}

std::vector<CellText> LeftColumn(const FooterBand& footer) {
    std::vector<CellText> texts{{"تاريخ: " + BothDatesText(footer.date), 1}};
    if (!footer.identification.revision.isEmpty()) {
        texts.push_back({"ويرايش / يادداشت: " + footer.identification.revision, 1});
    }
    texts.push_back({footer.pageIdentity + " — " + kVersion, 1});
    return texts;
}

// Lays `cell` out right to left in `width`, cut short with an ellipsis where it would
// take more than its lines.
std::unique_ptr<QTextLayout> LayOutCell(const CellText& cell, const QFont& font, double width,
                                        QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    // A little under the full lines, since wrapping breaks between words.
    const QString text = metrics.elidedText(cell.text, Qt::ElideRight, width * cell.maxLines * 0.9);
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    layout->setTextOption(option);
    layout->beginLayout();
    double y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout->endLayout();
    return layout;
}

// Lays out a column's texts one under the other from the band's top; the answer is its
// height.
double LayOutColumn(const std::vector<CellText>& texts, const QFont& font, double left,
                    double width, QPaintDevice* device, std::vector<FooterCell>& cells) {
    double height = 0;
    for (const CellText& text : texts) {
        auto layout = LayOutCell(text, font, width, device);
        const double cellHeight = layout->boundingRect().height();
        cells.push_back({std::move(layout), QPointF(left, height)});
        height += cellHeight;
    }
    return height;
}

}  // namespace

std::vector<QString> FooterTexts(const FooterBand& footer) {
    std::vector<QString> texts;
    for (const CellText& cell : RightColumn(footer.identification)) texts.push_back(cell.text);
    for (const CellText& cell : LeftColumn(footer)) texts.push_back(cell.text);
    return texts;
}

FooterLayout LayOutFooter(const FooterBand& footer, const std::vector<ReportLine>& page,
                          const std::vector<PlacedPiece>& placed, QPaintDevice* device) {
    const QPointF pixelsPerCm = PixelsPerCentimetre(device);
    const double pixelsPerCmX = pixelsPerCm.x();
    const double pixelsPerCmY = pixelsPerCm.y();
    const QFont font = desktop::FaceFont(desktop::Face::ReportNazanin, kPoints);
    const double left = kBandLeftCm * pixelsPerCmX;
    const double right =
        std::max(left + pixelsPerCmX, device->width() - kBandRightMarginCm * pixelsPerCmX);
    const double gap = kColumnGapCm * pixelsPerCmX;
    const double columnWidth = (right - left - gap) / 2;

    // Right column first: the band reads right to left.
    FooterLayout layout;
    const double rightHeight =
        LayOutColumn(RightColumn(footer.identification), font, left + columnWidth + gap,
                     columnWidth, device, layout.cells);
    const double leftHeight =
        LayOutColumn(LeftColumn(footer), font, left, columnWidth, device, layout.cells);
    const double rule = QFontMetricsF(font, device).height() / 4;
    const double height = rule + std::max(rightHeight, leftHeight);

    // The credit line is the page's last line; the band sits between it and the lines
    // above it, or below it when that room is too small.
    const std::size_t credit = page.empty() ? 0 : page.size() - 1;
    const double clearance = kClearanceCm * pixelsPerCmY;
    double creditTop = page.empty() ? device->height() : page.back().y * pixelsPerCmY;
    double creditBottom = creditTop;
    double bodyBottom = 0;
    for (const PlacedPiece& piece : placed) {
        if (piece.line == credit) {
            creditBottom = std::max(creditBottom, piece.bottom());
        } else {
            bodyBottom = std::max(bodyBottom, piece.bottom());
        }
    }
    double top = creditTop - clearance - height;
    if (top < bodyBottom + clearance) top = creditBottom + clearance;

    layout.band = QRectF(left, top, right - left, height);
    for (FooterCell& cell : layout.cells) cell.topLeft += QPointF(0, top + rule);
    return layout;
}

void DrawFooter(QPainter& painter, const FooterLayout& footer) {
    painter.save();
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1.0, footer.band.height() / 200));
    painter.setPen(pen);
    painter.drawLine(footer.band.topLeft(), footer.band.topRight());
    painter.restore();
    for (const FooterCell& cell : footer.cells) cell.layout->draw(&painter, cell.topLeft);
}

}  // namespace report
