// The two figure windows of the spectral-coefficient window: each shows one chart of
// the spectrum shape factor B1 against the period, filling its client area, and has
// no controls.
#pragma once

#include "window.h"

namespace ui {

class ChartWidget;
enum class HazardGroup;

class ShapeFactorWindow : public FixedWindow {
  public:
    // The chart, named "Picture" as the window's background picture.
    ChartWidget* Chart() const { return chart_; }

  protected:
    ShapeFactorWindow(QWidget* opener, const QString& name, const QString& caption, QSize client,
                      HazardGroup group);

  private:
    ChartWidget* chart_;
};

// Sites of high and very high relative hazard.
class form_Z1 : public ShapeFactorWindow {
  public:
    explicit form_Z1(QWidget* opener);
};

// Sites of low and medium relative hazard.
class form_Z2 : public ShapeFactorWindow {
  public:
    explicit form_Z2(QWidget* opener);
};

}  // namespace ui
