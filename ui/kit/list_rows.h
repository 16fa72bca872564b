// The rows of the code's lists as the windows show them. Most windows show the code
// tables' own texts; the analytical-period and spectral windows word a few rows
// differently, and those variants live here so that every window shows the same.
#pragma once

#include <QStringList>

#include "code_tables.h"

namespace ui {

// The row texts of a code table, in order.
template <class Values, std::size_t Count>
QStringList RowTexts(const seismic::CodeTable<Values, Count>& table) {
    QStringList rows;
    for (const auto& row : table.rows) {
        rows << QString::fromUtf8(row.text.data(), static_cast<qsizetype>(row.text.size()));
    }
    return rows;
}

// The name of a lateral system as its list shows it; empty for none.
QString LateralSystemName(int row);

// HazardZone rows with three spaces after the value in the medium and low rows.
QStringList AnalyticalZoneRows();

// SoilType rows naming the categories with "نوع" instead of "تيپ".
QStringList SoilRowsWithNaw();

// ImportanceGroup rows with the spacing of the analytical-period window.
QStringList AnalyticalImportanceRows();

// The steps the whole spectrum's table may go in, in seconds: "0.01" to "0.1".
QStringList PeriodStepRows();

}  // namespace ui
