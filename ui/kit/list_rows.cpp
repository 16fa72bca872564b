#include "list_rows.h"

#include "number_text.h"
#include "spectrum_table.h"

namespace ui {

QStringList AnalyticalZoneRows() {
    QStringList rows = RowTexts(seismic::HazardZone);
    rows[2] = QStringLiteral("A=0.25   پهنه با خطر نسبي متوسط");
    rows[3] = QStringLiteral("A=0.20   پهنه با خطر نسبي کم");
    return rows;
}

QStringList SoilRowsWithNaw() {
    return {
        QStringLiteral("I  نوع"),
        QStringLiteral("II  نوع"),
        QStringLiteral("III نوع"),
        QStringLiteral("خطر نسبي متوسط وکم- IV نوع"),
        QStringLiteral("خطر نسبي زياد وخيلي زياد - IV نوع"),
    };
}

QStringList AnalyticalImportanceRows() {
    QStringList rows = RowTexts(seismic::ImportanceGroup);
    rows[0] = QStringLiteral("گروه 1- ضريب اهميت 1/4");
    rows[2] = QStringLiteral("گروه 3 - ضريب اهميت 1");
    return rows;
}

QString LateralSystemName(int row) {
    return RowTexts(seismic::LateralSystem).value(row);
}

QStringList PeriodStepRows() {
    QStringList rows;
    for (int perSecond : seismic::kStepsPerSecond) {
        rows << QString::fromStdString(seismic::ShortestText(1.0 / perSecond));
    }
    return rows;
}

}  // namespace ui
