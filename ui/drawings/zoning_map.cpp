/*
 * Paints the country's province borders beside a legend of the hazard zones, on any painter. The
 * borders come from two GeoJSON resources, each loaded once into rings of longitude and latitude,
 * projected onto a fixed canvas and drawn as paths. The legend rows are read from the zone table.
 * DrawZoningMap scales the canvas into the target, and the widget calls it for its whole
 * rectangle.
 */
#include "zoning_map.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

#include "code_tables.h"
#include "fonts.h"
#include "zoom.h"

namespace ui {

namespace {

// Everything is laid out on a canvas of this size (the map window's picture, in
// pixels) and scaled to the target.
constexpr QSizeF kCanvas(955, 735);
constexpr QRectF kMapArea(20, 20, 640, 600);
constexpr double kColumnLeft = 680;
constexpr double kColumnWidth = 255;

const QColor kTitleColour(255, 255, 255);
const QColor kNoteColour(255, 255, 160);

// One legend colour per zone, from very high to low hazard. They appear in the
// legend only: the map colours no region by zone.
const std::array<QColor, 4> kZoneColours{QColor(204, 32, 32), QColor(240, 128, 24),
                                         QColor(240, 216, 48), QColor(64, 168, 80)};

// A polygon of a GeoJSON geometry: its rings in longitude and latitude.
using Rings = QList<QPolygonF>;

// GeoJSON positions are [longitude, latitude]; any further value, such as an altitude, is ignored.
QPolygonF Ring(const QJsonArray& points) {
    QPolygonF ring;
    ring.reserve(points.size());
    for (const QJsonValue& point : points) {
        const QJsonArray lonLat = point.toArray();
        ring << QPointF(lonLat.at(0).toDouble(), lonLat.at(1).toDouble());
    }
    return ring;
}

void AddPolygon(const QJsonArray& polygon, Rings& rings) {
    // A GeoJSON polygon is an array of rings, the outer boundary first and any holes after it. All
    // of them go into one list, and the land's odd-even fill later leaves the holes empty.
    for (const QJsonValue& ring : polygon) rings << Ring(ring.toArray());
}

struct Region {
    QString name;
    Rings rings;
};

// The features of a GeoJSON resource, with their Persian names where given.
QList<Region> LoadRegions(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QList<Region> regions;
    const QJsonArray features = QJsonDocument::fromJson(file.readAll())["features"].toArray();
    for (const QJsonValue& feature : features) {
        const QJsonObject geometry = feature["geometry"].toObject();
        const QJsonArray coordinates = geometry["coordinates"].toArray();
        Region region;
        // A feature without name_fa gets an empty name; the prefix word is removed so that the
        // label stays short.
        region.name = feature["properties"]["name_fa"].toString();
        region.name.remove(QStringLiteral("استان "));
        // A MultiPolygon's coordinates nest one level deeper, as an array of polygons; any other
        // geometry type is read as a single polygon.
        if (geometry["type"].toString() == QLatin1String("MultiPolygon")) {
            for (const QJsonValue& polygon : coordinates)
                AddPolygon(polygon.toArray(), region.rings);
        } else {
            AddPolygon(coordinates, region.rings);
        }
        regions << region;
    }
    return regions;
}

const QList<Region>& Outline() {
    // Loaded on first use and kept for the program's life; C++ runs this initialisation only once,
    // even when several threads reach it.
    static const QList<Region> outline = LoadRegions(QStringLiteral(":/maps/iran-outline.geojson"));
    return outline;
}

const QList<Region>& Provinces() {
    static const QList<Region> provinces =
        LoadRegions(QStringLiteral(":/maps/iran-provinces.geojson"));
    return provinces;
}

// Equirectangular projection with the east-west scale of the country's middle
// latitude, fitted to the map area and centred in it.
class Projection {
  public:
    Projection(const QRectF& lonLatBounds, const QRectF& area) {
        // One degree of longitude spans cos(latitude) of a degree of latitude. For bounds from 25°
        // to 40° north, the middle is 32.5° and the factor is about 0.84.
        const double midLatitude = lonLatBounds.center().y() * std::numbers::pi / 180.0;
        xScale_ = std::cos(midLatitude);
        // Latitude is negated because screen y grows downward, which puts north at the top. The
        // bounds' bottom, the largest latitude, becomes the top of the projected rectangle.
        const QRectF projected(lonLatBounds.left() * xScale_, -lonLatBounds.bottom(),
                               lonLatBounds.width() * xScale_, lonLatBounds.height());
        // The smaller of the two scales fits both dimensions without distortion; the centred
        // origin splits the spare space in the other dimension evenly.
        scale_ = std::min(area.width() / projected.width(), area.height() / projected.height());
        const QSizeF size = projected.size() * scale_;
        origin_ = area.center() - QPointF(size.width(), size.height()) / 2;
        corner_ = projected.topLeft();
    }

    QPointF operator()(const QPointF& lonLat) const {
        // The projected top-left corner of the bounds lands on origin_.
        return origin_ + (QPointF(lonLat.x() * xScale_, -lonLat.y()) - corner_) * scale_;
    }

    QPainterPath Path(const Rings& rings) const {
        QPainterPath path;
        for (const QPolygonF& ring : rings) {
            QPolygonF projected;
            projected.reserve(ring.size());
            for (const QPointF& point : ring) projected << (*this)(point);
            path.addPolygon(projected);
            path.closeSubpath();
        }
        return path;
    }

  private:
    double xScale_ = 1;
    double scale_ = 1;
    QPointF origin_;
    QPointF corner_;
};

QRectF Bounds(const QList<Region>& regions) {
    QRectF bounds;
    for (const Region& region : regions) {
        // Qt's union ignores a null rectangle, so the first ring's box starts the bounds.
        for (const QPolygonF& ring : region.rings) bounds |= ring.boundingRect();
    }
    return bounds;
}

// Where a province's name goes: the centroid of its largest ring.
QPointF LabelPoint(const QPainterPath& path) {
    QPointF best;
    double bestArea = 0;
    // Shoelace formula: the sum of cross products is twice the ring's signed area, and the
    // centroid is sum / (3·area). For the square (0,0), (2,0), (2,2), (0,2) this gives area 8, sum
    // (24,24) and centroid (1,1). Dividing by the signed value works for either winding, while the
    // comparison uses its absolute value. An empty path gives (0,0).
    for (const QPolygonF& ring : path.toSubpathPolygons()) {
        double area = 0;
        QPointF sum;
        for (qsizetype i = 0; i < ring.size(); ++i) {
            const QPointF& a = ring[i];
            const QPointF& b = ring[(i + 1) % ring.size()];
            const double cross = a.x() * b.y() - b.x() * a.y();
            area += cross;
            sum += (a + b) * cross;
        }
        if (std::abs(area) > bestArea) {
            bestArea = std::abs(area);
            best = sum / (3 * area);
        }
    }
    return best;
}

// A face `pixels` high on the canvas, and never less than the smallest legible size
// where `painter` draws the canvas smaller.
QFont CanvasFont(const QPainter& painter, desktop::Face face, int pixels, bool bold) {
    QFont font = desktop::FaceFont(face, 10, bold);
    // Converts the legible size from points to pixels at 96 per inch, then divides by the
    // painter's vertical scale so that the text keeps at least that size once the canvas is
    // scaled. At a scale of 0.5, this floor doubles in canvas pixels.
    const double legible = kSmallestLegiblePoints * 96.0 / 72.0 / painter.transform().m22();
    font.setPixelSize(std::max(pixels, static_cast<int>(std::ceil(legible))));
    return font;
}

// Right-to-left text, right-aligned and wrapped within `box`.
void DrawPersian(QPainter& painter, const QRectF& box, const QString& text,
                 Qt::Alignment vertical = Qt::AlignTop) {
    // AlignAbsolute keeps AlignRight on the right edge even though the text direction is
    // right-to-left.
    QTextOption option(Qt::AlignRight | Qt::AlignAbsolute | vertical);
    option.setTextDirection(Qt::RightToLeft);
    option.setWrapMode(QTextOption::WordWrap);
    painter.drawText(box, text, option);
}

void DrawMap(QPainter& painter) {
    const Projection project(Bounds(Outline()), kMapArea);
    QPainterPath land;
    for (const Region& region : Outline()) land.addPath(project.Path(region.rings));
    // The odd-even fill leaves inner rings, and any area covered by two rings, unfilled.
    land.setFillRule(Qt::OddEvenFill);
    painter.fillPath(land, kMapLand);

    QList<QPainterPath> provinces;
    // DrawMap runs before DrawLegend, which leaves a zone colour set as the brush; the province
    // paths drawn after it would be filled.
    painter.setPen(QPen(kMapProvinceBorder, 0.8));
    for (const Region& region : Provinces()) {
        provinces << project.Path(region.rings);
        painter.drawPath(provinces.back());
    }
    // The country outline is stroked after the province borders so that the thicker line lies over
    // them.
    painter.strokePath(land, QPen(kMapOutline, 1.6));

    painter.setPen(kMapProvinceBorder.lighter(150));
    painter.setFont(CanvasFont(painter, desktop::Face::Nazanin, 9, false));
    // A name is written only where it fits inside its province.
    for (qsizetype i = 0; i < provinces.size(); ++i) {
        // Provinces() and the local list share indices, because the list was filled in the same
        // order.
        const QString& name = Provinces()[i].name;
        // Measuring against an empty rectangle gives just the name's size in the current font; the
        // box is then centred on the label point.
        QRectF box = painter.boundingRect(QRectF(), Qt::AlignCenter, name);
        box.moveCenter(LabelPoint(provinces[i]));
        if (provinces[i].contains(box)) painter.drawText(box, Qt::AlignCenter, name);
    }
}

void DrawLegend(QPainter& painter) {
    const double right = kColumnLeft + kColumnWidth;
    painter.setPen(kTitleColour);
    painter.setFont(CanvasFont(painter, desktop::Face::Mehr, 20, true));
    DrawPersian(painter, QRectF(kColumnLeft, 24, kColumnWidth, 34),
                QStringLiteral("مرز استان هاي ايران"));
    painter.setFont(CanvasFont(painter, desktop::Face::Mehr, 16, true));
    DrawPersian(painter, QRectF(kColumnLeft, 86, kColumnWidth, 30),
                QStringLiteral("پهنه هاي خطر نسبي زلزله"));

    // Each row text of the zone list is "A=0.35  <zone name>".
    constexpr double kRowTop = 126;
    constexpr double kRowHeight = 58;
    constexpr double kSwatchWidth = 40;
    for (int zone = 0; zone < seismic::HazardZone.size(); ++zone) {
        const std::string_view row = seismic::HazardZone.text(zone);
        const QString text = QString::fromUtf8(row.data(), static_cast<qsizetype>(row.size()));
        // The first space-separated field is the acceleration, e.g. A=0.35. The rest, trimmed of
        // the extra spaces, is the name.
        const QString acceleration = text.section(QLatin1Char(' '), 0, 0);
        const QString name = text.section(QLatin1Char(' '), 1).trimmed();
        const double top = kRowTop + zone * kRowHeight;
        painter.setPen(QPen(kTitleColour, 1));
        // The swatch colour is indexed by zone, so the table may have no more rows than
        // kZoneColours has entries.
        painter.setBrush(kZoneColours[static_cast<std::size_t>(zone)]);
        painter.drawRect(QRectF(right - kSwatchWidth, top + 6, kSwatchWidth, 28));
        // The text box ends 10 pixels left of the swatch and is right-aligned against it.
        const QRectF textBox(kColumnLeft, top, kColumnWidth - kSwatchWidth - 10, 26);
        painter.setFont(CanvasFont(painter, desktop::Face::Mehr, 15, true));
        DrawPersian(painter, textBox, name);
        painter.setFont(CanvasFont(painter, desktop::Face::ArialUnicode, 13, false));
        DrawPersian(painter, textBox.translated(0, 25),
                    QStringLiteral("شتاب مبناي طرح ") + acceleration);
    }

    // The note starts below four rows: 126 + 4·58 + 14 = 372. Its box reaches the map's bottom at
    // 620, leaving 248 pixels.
    const double noteTop = kRowTop + 4 * kRowHeight + 14;
    painter.setPen(QPen(kMapProvinceBorder, 1));
    painter.drawLine(QPointF(kColumnLeft, noteTop), QPointF(right, noteTop));
    painter.setPen(kNoteColour);
    painter.setFont(CanvasFont(painter, desktop::Face::Mehr, 15, true));
    DrawPersian(painter,
                QRectF(kColumnLeft, noteTop + 12, kColumnWidth, kMapArea.bottom() - noteTop),
                QStringLiteral("پهنه خطر نسبي هر محل را از نقشه رسمي و فهرست شهرهاي پيوست "
                               "استاندارد 2800 بخوانيد؛ اين نقشه فقط مرز استان ها را نشان مي دهد و "
                               "رنگ هاي بالا تنها راهنماي پهنه ها هستند."));
}

}  // namespace

void DrawZoningMap(QPainter& painter, const QRectF& target) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, kMapBackground);
    // Fits the canvas inside the target without distortion. A 477.5 × 735 target gives min(0.5, 1)
    // = 0.5, and the translation centres the 477.5 × 367.5 result vertically.
    const double scale =
        std::min(target.width() / kCanvas.width(), target.height() / kCanvas.height());
    painter.translate(target.center() - QPointF(kCanvas.width(), kCanvas.height()) * scale / 2);
    painter.scale(scale, scale);
    DrawMap(painter);
    DrawLegend(painter);
    // Restores the caller's painter state, transform and brush included.
    painter.restore();
}

ZoningMap::ZoningMap(QWidget* parent) : QWidget(parent) {}

void ZoningMap::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawZoningMap(painter, rect());
}

}  // namespace ui
