/*
 * Turns spectrum rows into text. CellText rounds one value with its column's decimals and
 * ColumnName gives the header; ClipboardText and EtabsText join these into tab-separated lines for
 * copying and for export.
 */
#include "spectrum_text.h"

#include "numbers.h"

namespace ui {

namespace {

constexpr int kPeriodDecimals = 4;
constexpr int kSpectrumDecimals = 5;
constexpr int kEtabsDecimals = 4;

// The column order of the copy, matching the enumerator order, so the data model's column index
// and this array agree.
constexpr SpectrumColumn kColumns[kSpectrumColumns] = {SpectrumColumn::T, SpectrumColumn::B1,
                                                       SpectrumColumn::N, SpectrumColumn::B,
                                                       SpectrumColumn::Sa};

}  // namespace

QString CellText(const seismic::SpectrumRow& row, SpectrumColumn column) {
    switch (column) {
        case SpectrumColumn::T:
            return Rounded(row.T, kPeriodDecimals);
        case SpectrumColumn::B1:
            return Rounded(row.B1, kSpectrumDecimals);
        case SpectrumColumn::N:
            return Rounded(row.N, kSpectrumDecimals);
        case SpectrumColumn::B:
            return Rounded(row.B, kSpectrumDecimals);
        case SpectrumColumn::Sa:
            return Rounded(row.Sa, kSpectrumDecimals);
    }
    // Reached only for a value outside the five enumerators, such as an out-of-range int cast to
    // SpectrumColumn.
    return QString();
}

QString ColumnName(SpectrumColumn column) {
    switch (column) {
        case SpectrumColumn::T:
            return QStringLiteral("T");
        case SpectrumColumn::B1:
            return QStringLiteral("B1");
        case SpectrumColumn::N:
            return QStringLiteral("N");
        case SpectrumColumn::B:
            return QStringLiteral("B");
        case SpectrumColumn::Sa:
            return QStringLiteral("ABI/Ru");
    }
    return QString();
}

QString ClipboardText(const std::vector<seismic::SpectrumRow>& rows, bool withAcceleration) {
    // Builds one line from any callable that maps a column to text, so the header and every row
    // share the same column skipping and tab placement. Tabs go only between cells, so without
    // acceleration the header is "T\tB1\tN\tB\n".
    const auto line = [withAcceleration](auto cell) {
        QString text;
        for (SpectrumColumn column : kColumns) {
            if (column == SpectrumColumn::Sa && !withAcceleration) continue;
            if (!text.isEmpty()) text += u'\t';
            text += cell(column);
        }
        return text + u'\n';
    };
    QString text = line(ColumnName);
    for (const seismic::SpectrumRow& row : rows) {
        text += line([&](SpectrumColumn column) { return CellText(row, column); });
    }
    return text;
}

QString EtabsText(const std::vector<seismic::SpectrumRow>& rows, EtabsValue value) {
    QString text;
    for (const seismic::SpectrumRow& row : rows) {
        // Only B or A·B·I/Ru is exported; B1 and N are never written.
        const float v = value == EtabsValue::B ? row.B : row.Sa;
        text += Rounded(row.T, kEtabsDecimals) + u'\t' + Rounded(v, kEtabsDecimals) + u'\n';
    }
    return text;
}

}  // namespace ui
