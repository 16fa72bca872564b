// Lines and rectangles drawn straight onto a window, behind its controls: the small
// building sketches with their storey lines, hatching, arrows and dimension lines.
#pragma once

#include <vector>

#include <QColor>
#include <QLine>
#include <QRect>
#include <QWidget>

namespace ui {

class Sketch : public QWidget {
  public:
    // Covers the whole client area of `window` and stays behind its controls.
    explicit Sketch(QWidget* window);

    // Coordinates in design pixels (use TwipsRect / Px), scaled with the window. A named shape
    // carries the name of its control in the window definition ("Shape1", "Line15"), for tests.
    void AddLine(const QLine& line, const QColor& colour, int width = 1,
                 const QString& name = QString());
    void AddRect(const QRect& rect, const QColor& border, const QColor& fill = QColor(),
                 int width = 1, const QString& name = QString());
    // Short slanted strokes under a ground line from x1 to x2 at height y: the
    // hatching that marks the ground below a building's base.
    void AddGroundHatching(int x1, int x2, int y, const QColor& colour, int spacing = 8,
                           int depth = 8);

    struct Shape {
        enum class Kind { Line, Rect } kind;
        QLine line;
        QRect rect;
        QColor colour;
        QColor fill;
        int width;
        QString name;
    };
    const std::vector<Shape>& Shapes() const { return shapes_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<Shape> shapes_;
};

}  // namespace ui
