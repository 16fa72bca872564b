/*
 * Holds a list of lines and rectangles and paints them in design pixels, scaled by the window's
 * zoom and widening, behind the window's controls. Each Add call appends a shape and asks for a
 * repaint; paintEvent draws the shapes in the order they were added, so a later shape lies over an
 * earlier one.
 */
#include "sketch.h"

#include <QPainter>

#include "zoom.h"

namespace ui {

Sketch::Sketch(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("sketch"));
    // Clicks on the sketch go to what lies beneath it rather than being taken by the sketch.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    PlaceAt(this, QRect(QPoint(0, 0), DesignSize(window)));
    // Puts the sketch at the bottom of its siblings' stack, so the controls draw over it.
    lower();
}

void Sketch::AddLine(const QLine& line, const QColor& colour, int width, const QString& name) {
    shapes_.push_back({Shape::Kind::Line, line, QRect(), colour, QColor(), width, name});
    update();
}

void Sketch::AddRect(const QRect& rect, const QColor& border, const QColor& fill, int width,
                     const QString& name) {
    shapes_.push_back({Shape::Kind::Rect, QLine(), rect, border, fill, width, name});
    update();
}

void Sketch::AddGroundHatching(int x1, int x2, int y, const QColor& colour, int spacing,
                               int depth) {
    // The first stroke starts one spacing in from x1: with x1 = 100, x2 = 120 and spacing 8,
    // strokes start at 108 and 116, each running 8 left and 8 down.
    for (int x = x1 + spacing; x <= x2; x += spacing) {
        AddLine(QLine(x, y, x - depth, y + depth), colour);
    }
}

void Sketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn in design pixels, scaled with the window.
    const double zoom = ZoomOf(this);
    painter.scale(zoom * WideningOf(this), zoom);
    for (const Shape& shape : shapes_) {
        painter.setPen(QPen(shape.colour, shape.width));
        if (shape.kind == Shape::Kind::Line) {
            painter.drawLine(shape.line);
        } else {
            // An invalid fill (the default QColor) draws the rectangle as an outline only.
            painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : Qt::NoBrush);
            painter.drawRect(shape.rect);
        }
    }
}

}  // namespace ui
