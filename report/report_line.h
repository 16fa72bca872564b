// A report page as data: lines of text placed in centimetres, and the one routine
// that draws them on any paint device (printer, PDF file, image).
#pragma once

#include <memory>
#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTextLayout>
#include <QTransform>

#include "fonts.h"

class QPainter;
class QPaintDevice;

namespace report {

// Which end of a line its x places.
enum class Anchor { Left, Right };

// One placed line of a report.
struct ReportLine {
    // Both from the page's origin, 5 mm in from the paper's top-left corner (see PageOrigin).
    double x;  // cm from the origin to the line's anchored end
    double y;  // cm from the origin down to the top of the text
    desktop::Face face;
    int size;            // points
    QStringList pieces;  // drawn one after another, left to right, nothing in between
    // The order of the words inside each piece. Several texts were written to be read
    // in a left-to-right line (a Latin symbol or a number between Persian words) and
    // read scrambled in a right-to-left one; a line says so here. Auto: each piece in
    // the direction of its own first letter.
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
    // Left: the line starts at x and runs right, as on the windows' reports. Right: the
    // line ends at x, as a right-to-left table's column of texts does.
    Anchor anchor = Anchor::Left;
};

// Where a page goes on the paper. A page is laid out in the device's pixels measured
// from the paper's top-left corner, whatever part of the paper the device can mark, so
// that it lands on the same place of the sheet from every printer and in a PDF file.
// Its centimetres are measured from a point 5 mm in from that corner. Every mark stays
// inside the marking area: at least 10 mm from each edge of the paper (many office
// printers cannot print its outer 5 to 6 mm), and inside the printable area of a
// printer whose unprintable border is wider still.
//
// A printer or PDF writer tells its paper and printable area through its page layout;
// any other device (an image) is taken as a whole sheet that can be marked everywhere.
QPointF PageOrigin(const QPaintDevice* device);
QRectF MarkingArea(const QPaintDevice* device);
// Maps the paper's pixels to the device's own (a printer's origin is the corner of its
// printable area).
QTransform PaperToDevice(const QPaintDevice* device);

// A piece as it is drawn: the text between the spaces at its two ends, laid out by
// itself on one line, and the top-left corner it is drawn at, in the paper's pixels
// before any shrinking to fit.
struct PlacedPiece {
    std::unique_ptr<QTextLayout> layout;
    QPointF topLeft;
    std::size_t line;  // the index of its line in the page

    QTextLine textLine() const { return layout->lineAt(0); }
    double right() const { return topLeft.x() + textLine().horizontalAdvance(); }
    double bottom() const { return topLeft.y() + textLine().height(); }
};

// The runs of `words` embedded left to right (between U+202A and U+202C, as
// desktop::InItsOwnDirection marks a Latin name, number or address), set in `latin`: the
// Persian faces draw every digit as a Persian digit, which would turn "Story2" into
// "Story۲" and an address's digits into ones no browser takes.
QList<QTextLayout::FormatRange> LatinRuns(const QString& words, const QFont& latin);

// Lays out `page` for `device`. Each line starts at its centimetres and its pieces
// follow one another from left to right; no piece is reordered. Inside a piece the
// words follow its direction, so Persian reads right to left inside it, while the
// spaces at a piece's ends stay at its ends in the line's left-to-right order: a
// leading space separates the piece from the one on its left, a trailing space from
// the one on its right, whatever the piece's direction. Where two pieces with letters
// at their meeting ends would touch, a space's width is left between them, so that
// their words do not run together. A line anchored at its right end is laid out the
// same way and then moved so that it ends at its x. A line that would run past the
// marking area's side is set smaller on its own (down to 6 pt, then cut with an
// ellipsis at the side); every other line keeps its size.
std::vector<PlacedPiece> LayOutPage(const std::vector<ReportLine>& page, QPaintDevice* device);

// How many device pixels make a centimetre across (x) and down (y) on `device`.
QPointF PixelsPerCentimetre(const QPaintDevice* device);

struct FooterBand;
struct FooterLayout;

// A whole sheet as it is drawn: the page's lines; the program's name, "Seismic 2800",
// centred at the foot of the marking area, the one place it has on every sheet; the
// footer band, when there is one, standing on it; and how the lines are drawn to keep
// clear of both inside the marking area. They keep their size unless the band needs
// more room than they leave it (every field very long over a page full to its foot),
// or a printer's wide border cuts into them: then the lines alone are drawn smaller,
// from the top, and the band and the name keep their place and size.
struct SheetLayout {
    SheetLayout();
    SheetLayout(SheetLayout&&) noexcept;
    SheetLayout& operator=(SheetLayout&&) noexcept;
    ~SheetLayout();

    std::vector<PlacedPiece> lines;
    PlacedPiece mark;
    std::unique_ptr<FooterLayout> band;
    QTransform fit;  // the lines' pixels to the paper's; shrinks, if anything

    // Everything as it is drawn on the paper.
    QRectF bounds() const;
};

SheetLayout LayOutSheet(const std::vector<ReportLine>& page, const FooterBand* footer,
                        QPaintDevice* device);

// Draws `page` on the painter's device as `LayOutSheet` lays it out, with `footer`
// when given.
void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page,
                    const FooterBand* footer = nullptr);

}  // namespace report
