// The design spectrum table as text: the cells the window shows, the copy for a
// spreadsheet and the response-spectrum function file for ETABS. Point as the decimal
// separator everywhere, "\n" at the end of every line.
#pragma once

#include <vector>

#include <QString>

#include "spectrum_table.h"

namespace ui {

enum class SpectrumColumn { T, B1, N, B, Sa };
inline constexpr int kSpectrumColumns = 5;

// The number of one cell. The spectral window's convention: the period to 4 decimals,
// B1, N, B and A·B·I/Ru to 5, each rounded in its own precision (T, B and A·B·I/Ru
// single, B1 and N double).
QString CellText(const seismic::SpectrumRow& row, SpectrumColumn column);

// The name of a column, the same in the window's table header and in the first line
// of the copy: T, B1, N, B, ABI/Ru, in plain ASCII so that any program reads it.
QString ColumnName(SpectrumColumn column);

// Tab-separated: a line of column names, then one line per row; without the
// A·B·I/Ru column unless `withAcceleration`.
QString ClipboardText(const std::vector<seismic::SpectrumRow>& rows, bool withAcceleration = true);

// Which value an ETABS response-spectrum function takes.
enum class EtabsValue { B, Sa };

// One "period<TAB>value" line per row in the table's order (periods ascending), no
// header; the period to 4 decimals and the value to 4, as ETABS reads a function file.
QString EtabsText(const std::vector<seismic::SpectrumRow>& rows, EtabsValue value);

}  // namespace ui
