/*
 * Serves a spectrum table to Qt's item views. SetRows swaps in a whole table inside a model reset,
 * and the view then pulls each visible cell through data, which formats it with CellText.
 */
#include "spectrum_table_model.h"

#include <utility>

#include "spectrum_text.h"

namespace ui {

SpectrumTableModel::SpectrumTableModel(QObject* parent) : QAbstractTableModel(parent) {}

void SpectrumTableModel::SetRows(std::vector<seismic::SpectrumRow> rows, bool withAcceleration) {
    // Both fields change inside the reset bracket, so an attached view drops its indexes and
    // rereads the row count and cells only once the new rows are in place.
    beginResetModel();
    rows_ = std::move(rows);
    withAcceleration_ = withAcceleration;
    endResetModel();
}

int SpectrumTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invalid root index has rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int SpectrumTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kSpectrumColumns;
}

QVariant SpectrumTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    if (role != Qt::DisplayRole) return {};
    const auto column = static_cast<SpectrumColumn>(index.column());
    // A blank cell rather than the row's value, which holds a placeholder when acceleration is
    // off.
    if (column == SpectrumColumn::Sa && !withAcceleration_) return QString();
    return CellText(rows_[static_cast<std::size_t>(index.row())], column);
}

QVariant SpectrumTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return ColumnName(static_cast<SpectrumColumn>(section));
}

}  // namespace ui
