#include "footer_band.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include "direction_marks.h"
#include "fonts.h"
#include "report_line.h"

namespace report {

namespace {

// The band spans the page's lines, from 1 cm to 19 cm of the page's centimetres.
constexpr double kBandLeftCm = 1.0;
constexpr double kBandRightCm = 19.0;
constexpr double kColumnGapCm = 0.6;
constexpr int kPoints = 10;

// The program's name and version keep their Latin digits: set in the Latin face.
QString VersionText() {
    return desktop::InItsOwnDirection(QStringLiteral("Seismic 2800")) + QStringLiteral(" نسخه ") +
           desktop::InItsOwnDirection(QStringLiteral(SEISMIC_VERSION));
}

// One row of the band: a caption and, beside it on its left, what it names.
struct Row {
    QString caption;
    QString value;
    // The value's Latin runs set in the Latin face, keeping their Latin digits: the
    // program's own name and version. A typed field keeps the band's face, whose Latin
    // letters are narrower, so that every field at its longest still fits the band.
    bool latinFace = false;
};

// The rows of the right column: what the engineer typed about the building and the
// page, each field printed as typed: whole, in its own direction, in a row of its own,
// so that none can push another out; a field too long for the column wraps onto as
// many lines as it takes.
std::vector<Row> RightColumn(const Identification& typed) {
    const Identification id = typed.AsPrinted();
    std::vector<Row> rows;
    const auto add = [&rows](const char16_t* caption, const QString& field) {
        if (!field.isEmpty()) {
            rows.push_back({QString::fromUtf16(caption), desktop::InItsOwnDirection(field)});
        }
    };
    add(u"پروژه:", id.project);
    add(u"محل:", id.site);
    add(u"مهندس:", id.engineer);
    add(u"شماره عضويت:", id.registration);
    add(u"ويرايش / يادداشت:", id.revision);
    return rows;
}

// The rows of the left column: when the page was made, what it is and what made it.
std::vector<Row> LeftColumn(const FooterBand& footer) {
    return {{"تاريخ:", BothDatesText(footer.date)},
            {"", footer.pageIdentity + " — " + PageCountText(footer.page, footer.pages)},
            {"", VersionText(), true}};
}

QString PersianDigits(int number) {
    QString digits = QString::number(number);
    for (QChar& digit : digits) digit = QChar(u'۰' + (digit.unicode() - u'0'));
    return digits;
}

// Lays `text` out right to left in `width`, on as many lines as it takes, with `formats`.
std::unique_ptr<QTextLayout> LayOutCell(const QString& text, const QFont& font, double width,
                                        QPaintDevice* device,
                                        const QList<QTextLayout::FormatRange>& formats = {}) {
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    layout->setTextOption(option);
    layout->setFormats(formats);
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

// A column of the band: its rows laid out one under the other from its top, the
// captions right-aligned in a strip of their own at its right edge, as in a table,
// and each value in the rest of the width, wrapping there.
struct Column {
    double left;
    double width;
    std::vector<FooterCell> cells;
    double height = 0;  // its rule and its texts
};

Column LayOutColumn(const std::vector<Row>& rows, const QFont& font, double left, double width,
                    double rule, QPaintDevice* device) {
    const QFontMetricsF metrics(font, device);
    double captions = 0;
    for (const Row& row : rows)
        captions = std::max(captions, metrics.horizontalAdvance(row.caption));
    const double gap = captions > 0 ? metrics.horizontalAdvance(u' ') : 0;
    Column column{left, width, {}, rule};
    for (const Row& row : rows) {
        const double valueWidth = row.caption.isEmpty() ? width : width - captions - gap;
        double rowHeight = 0;
        if (!row.caption.isEmpty()) {
            auto caption = LayOutCell(row.caption, font, captions, device);
            rowHeight = caption->boundingRect().height();
            column.cells.push_back(
                {std::move(caption), QPointF(left + width - captions, column.height)});
        }
        const QFont latin = desktop::FaceFont(desktop::Face::ReportArial, kPoints);
        auto value = LayOutCell(
            row.value, font, valueWidth, device,
            row.latinFace ? LatinRuns(row.value, latin) : QList<QTextLayout::FormatRange>{});
        rowHeight = std::max(rowHeight, value->boundingRect().height());
        column.cells.push_back({std::move(value), QPointF(left, column.height)});
        column.height += rowHeight;
    }
    return column;
}

QRectF Area(const Column& column, double top) {
    return QRectF(column.left, top, column.width, column.height);
}

}  // namespace

QString PageCountText(int page, int pages) {
    return "صفحه " + PersianDigits(page) + " از " + PersianDigits(pages);
}

std::vector<QString> FooterTexts(const FooterBand& footer) {
    std::vector<QString> texts;
    for (const std::vector<Row>& rows : {RightColumn(footer.identification), LeftColumn(footer)}) {
        for (const Row& row : rows) {
            if (!row.caption.isEmpty()) texts.push_back(row.caption);
            texts.push_back(row.value);
        }
    }
    return texts;
}

QRectF FooterLayout::bounds() const {
    QRectF all;
    for (const QRectF& column : columns) all = all.united(column);
    return all;
}

FooterLayout LayOutFooter(const FooterBand& footer, double base, QPaintDevice* device) {
    const QPointF pixelsPerCm = PixelsPerCentimetre(device);
    const QFont font = desktop::FaceFont(desktop::Face::ReportNazanin, kPoints);
    const QRectF area = MarkingArea(device);
    const double origin = PageOrigin(device).x();
    const double left = std::max(area.left(), origin + kBandLeftCm * pixelsPerCm.x());
    const double right = std::min(area.right(), origin + kBandRightCm * pixelsPerCm.x());
    const double gap = kColumnGapCm * pixelsPerCm.x();
    const double columnWidth = (right - left - gap) / 2;
    const double rule = QFontMetricsF(font, device).height() / 4;

    // Right column first: the band reads right to left.
    std::vector<Column> columns;
    columns.push_back(LayOutColumn(RightColumn(footer.identification), font,
                                   left + columnWidth + gap, columnWidth, rule, device));
    columns.push_back(LayOutColumn(LeftColumn(footer), font, left, columnWidth, rule, device));

    FooterLayout layout;
    for (Column& column : columns) {
        const double top = base - column.height;
        layout.columns.push_back(Area(column, top));
        for (FooterCell& cell : column.cells) {
            cell.topLeft += QPointF(0, top);
            layout.cells.push_back(std::move(cell));
        }
    }
    return layout;
}

void DrawFooter(QPainter& painter, const FooterLayout& footer) {
    painter.save();
    QPen pen(Qt::black);
    // A rule a tenth of a millimetre thick.
    pen.setWidthF(std::max(1.0, PixelsPerCentimetre(painter.device()).y() / 100));
    painter.setPen(pen);
    for (const QRectF& column : footer.columns) {
        painter.drawLine(column.topLeft(), column.topRight());
    }
    painter.restore();
    for (const FooterCell& cell : footer.cells) cell.layout->draw(&painter, cell.topLeft);
}

}  // namespace report
