#include "form_z.h"

#include "chart.h"
#include "shape_factor_charts.h"
#include "twips.h"
#include "zoom.h"

namespace ui {

ShapeFactorWindow::ShapeFactorWindow(QWidget* opener, const QString& name, const QString& caption,
                                     QSize client, HazardGroup group)
    : FixedWindow(opener, name, caption, client, Qt::white),
      chart_(new ChartWidget(this, ShapeFactorChart(group))) {
    chart_->setObjectName(QStringLiteral("Picture"));
    PlaceAt(chart_, QRect(QPoint(0, 0), client));
}

form_Z1::form_Z1(QWidget* opener)
    : ShapeFactorWindow(opener, QStringLiteral("form_Z1"),
                        QStringLiteral("زمين هايي باخطر نسبي زياد و خيلي زياد"),
                        TwipsSize(11490, 7305), HazardGroup::HighAndVeryHigh) {}

form_Z2::form_Z2(QWidget* opener)
    : ShapeFactorWindow(opener, QStringLiteral("form_Z2"),
                        QStringLiteral("زمينهايي با خطرنسبي کم ومتوسط"), TwipsSize(11115, 7500),
                        HazardGroup::LowAndMedium) {}

}  // namespace ui
