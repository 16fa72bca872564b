// A report page as data: lines of text placed in centimetres, and the one routine
// that draws them on any paint device (printer, PDF file, image).
#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "fonts.h"

class QPainter;

namespace report {

// One placed line of a report.
struct ReportLine {
    double x;  // cm from the left edge of the printable area to the line's left end
    double y;  // cm from the top edge of the printable area to the top of the text
    desktop::Face face;
    int size;            // points
    QStringList pieces;  // drawn one after another, left to right, nothing in between
};

// Draws `page` with the painter's current device, whose top-left corner is the origin
// of the centimetres. Each piece is laid out by itself, in the direction of its own
// first letter, so Persian reads right to left inside its piece; the next piece starts
// where the previous one ended. No piece is reordered. A page that would run past the
// device's right or bottom edge is drawn uniformly smaller, from the same corner, so
// that it fits.
void DrawReportPage(QPainter& painter, const std::vector<ReportLine>& page);

}  // namespace report
