// The identification band at the foot of a report page: project, site, engineer and
// number, date, revision, and what the page is with the program's version, in the
// report's face, right to left, above the credit line.
#pragma once

#include <memory>
#include <vector>

#include <QDate>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include "identification.h"
#include "report_line.h"

class QPainter;
class QPaintDevice;

namespace report {

// What the band shows.
struct FooterBand {
    Identification identification;
    QDate date;
    QString pageIdentity;  // e.g. "ضرايب زلزله — زمان تناوب تجربي"
};

// One text of the band, laid out right to left within its column.
struct FooterCell {
    std::unique_ptr<QTextLayout> layout;
    QPointF topLeft;
};

// The band laid out for a device, in the same pixels as `LayOutPage`.
struct FooterLayout {
    QRectF band;  // from its rule at the top to its last text
    std::vector<FooterCell> cells;
};

// The band's texts, right column first: the project, the site, the engineer with the
// number; then the date, the revision and the page with the program's version. A
// field left empty leaves its text out.
std::vector<QString> FooterTexts(const FooterBand& footer);

// Places the band under the page's lines and above its last line, the credit line.
// The page's lines never move: when the band would reach a line above it, the band
// goes below the credit line instead.
FooterLayout LayOutFooter(const FooterBand& footer, const std::vector<ReportLine>& page,
                          const std::vector<PlacedPiece>& placed, QPaintDevice* device);

void DrawFooter(QPainter& painter, const FooterLayout& footer);

}  // namespace report
