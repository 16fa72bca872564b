// The design spectrum table for a table view. The cells are written only when the view
// asks for them, so replacing a table of a thousand rows costs no more than the rows
// on the screen.
#pragma once

#include <vector>

#include <QAbstractTableModel>

#include "spectrum_table.h"

namespace ui {

class SpectrumTableModel : public QAbstractTableModel {
  public:
    explicit SpectrumTableModel(QObject* parent);

    // Without `withAcceleration` the A·B·I/Ru column stays empty: its zone, importance
    // group or lateral system is not chosen, and the rows hold placeholders.
    void SetRows(std::vector<seismic::SpectrumRow> rows, bool withAcceleration = true);
    const std::vector<seismic::SpectrumRow>& Rows() const { return rows_; }
    bool WithAcceleration() const { return withAcceleration_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<seismic::SpectrumRow> rows_;
    bool withAcceleration_ = true;
};

}  // namespace ui
