// The chart of the design spectrum: B against the period, A·B·I/Ru beside it on
// request, and a marker that gives the values at one period.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "chart.h"
#include "spectrum_table.h"

namespace ui {

inline const QColor kSpectrumColour(0, 64, 192);
inline const QColor kAccelerationColour(192, 0, 0);
inline const QColor kMarkerColour(0, 128, 0);

// The chart of `rows` (ascending periods from 0 s), with the A·B·I/Ru curve when
// `withAcceleration` is set and the marker at `marker`'s period when there is one.
// The axes reach just past the last period and the highest B; with no rows, those of
// the opening table.
ChartData SpectrumChartData(const std::vector<seismic::SpectrumRow>& rows, bool withAcceleration,
                            const std::optional<seismic::SpectrumRow>& marker);

// A chart that follows the mouse: it reports the period under the pointer while the
// pointer is over the plotting area, and nothing once it leaves.
class SpectrumChart : public ChartWidget {
  public:
    using HoverHandler = std::function<void(std::optional<double> period)>;

    explicit SpectrumChart(QWidget* parent);
    void OnHover(HoverHandler handler) { hover_ = std::move(handler); }

  protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    HoverHandler hover_;
};

}  // namespace ui
