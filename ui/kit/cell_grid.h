// Number boxes that work as the cells of a table, the way a spreadsheet's columns do:
// Up and Down move to the cell above or below in the same column, and a block copied
// from a spreadsheet is pasted from the focused cell downward (and into the columns on
// its right when the block has more than one column). A grid may also take a table
// whose lines begin with the names of its rows, as an analysis program lists storeys.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

#include "pasted_table.h"

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

namespace ui {

class CellGrid : public QObject {
  public:
    // A table whose lines each begin with a row's name (a first cell that holds a letter
    // and is not a number, "Story12" or "طبقه ۳"), listed from the grid's last row up,
    // as an analysis program lists the storeys from the roof down: its last line goes
    // into the first row of the grid, whichever cell has the focus, and the rows above
    // the table's first line are set to "0" (no storey there). The cells after the name
    // fill the row from the first column when there is one for every column, otherwise
    // from the focused cell's column. Lines named as one of `notRows` (any case) are
    // no row of the grid and are left out, and so is a first line of column titles
    // (no cell of it a number), which such programs copy with their tables.
    struct NamedLines {
        QString rowWord;  // what a row is called in the engineer's messages
        QStringList notRows;
    };

    // What a block paste filled, for the window to tell the engineer: rows `firstRow`
    // to `firstRow + rows - 1`, from a table of named lines or not, and how many rows
    // above it were set to "0".
    struct Pasted {
        std::size_t firstRow, rows;
        bool named;
        std::size_t emptied;
    };

    // `columns` from left to right, each of its cells from the top down; every column
    // has the same number of cells. The grid watches the cells' keys, menus and drops.
    CellGrid(QWidget* window, std::vector<std::vector<QLineEdit*>> columns,
             std::optional<NamedLines> named = std::nullopt);

    // Called after every block paste that changed the grid.
    void OnPasted(std::function<void(const Pasted&)> tell) { tell_ = std::move(tell); }

    // Pastes `text` at `cell`. A single value is pasted into the cell as any box
    // pastes it. A block fills the cells as described above, only when it fits and
    // every one of its cells is a number; otherwise the engineer is told why, naming
    // the line at fault, and no cell changes.
    void Paste(QLineEdit* cell, const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Place {
        std::size_t column, row;
    };
    // A line of a pasted block: its cells after the row's name, where it was in the text
    // and the name it began with (empty for a line without one).
    struct Line {
        QStringList cells;
        int number;  // from 1
        QString name;
    };
    struct Placement {
        std::vector<Line> lines;  // in the order of the grid's rows from `at.row` down
        Place at;
        bool named = false;       // lines of a table of named rows
        std::size_t emptied = 0;  // rows after the placed ones that are set to "0"
    };

    Place PlaceOf(const QLineEdit* cell) const;
    // Where the lines of a block go when the cell at `focus` has it; nothing, and the
    // reason in `misfit`, when it cannot go.
    std::optional<Placement> Arrange(std::vector<seismic::PastedLine> block, Place focus,
                                     QString& misfit) const;
    void ShowMenu(QLineEdit* cell, const QPoint& where);

    QWidget* window_;
    std::vector<std::vector<QLineEdit*>> columns_;
    std::optional<NamedLines> named_;
    std::function<void(const Pasted&)> tell_;
};

// The Paste of a line edit's own context menu, which names none of its actions: the
// one that shows the keys of Paste. Null when the menu has none.
QAction* PasteActionOf(const QMenu& menu);

}  // namespace ui
