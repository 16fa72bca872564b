// Number boxes that work as the cells of a table, the way a spreadsheet's columns do:
// Up and Down move to the cell above or below in the same column, and a block copied
// from a spreadsheet is pasted from the focused cell downward (and into the column on
// its right when the block has two columns).
#pragma once

#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QLineEdit;
class QWidget;

namespace ui {

class CellGrid : public QObject {
  public:
    // `columns` from left to right, each of its cells from the top down; every column
    // has the same number of cells. The grid watches the cells' keys and menus.
    CellGrid(QWidget* window, std::vector<std::vector<QLineEdit*>> columns);

    // Pastes `text` at `cell`. A single value is pasted into the cell as any box
    // pastes it. A block fills the cells from `cell` downward, one row of the block a
    // row of the grid, only when it fits and every one of its cells is a number;
    // otherwise the engineer is told why and no cell changes.
    void Paste(QLineEdit* cell, const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Place {
        std::size_t column, row;
    };
    Place PlaceOf(const QLineEdit* cell) const;
    // Why `block` cannot go at `at`; empty when it can.
    QString Misfit(const std::vector<QStringList>& block, Place at) const;
    void ShowMenu(QLineEdit* cell, const QPoint& where);

    QWidget* window_;
    std::vector<std::vector<QLineEdit*>> columns_;
};

}  // namespace ui
