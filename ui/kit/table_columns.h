// The columns of a table of results, each as wide as its title and its cells need and
// the width left over shared among them: no column title is cut, whatever width the
// zoom or the screen leaves the table. Where the titles and cells together need more
// than the table's width, the table scrolls sideways and counts as a text cut
// (CountCutTexts), so that its window widens where the screen has room.
#pragma once

class QTableView;

namespace ui {

// Sizes the columns of `table` so, now and whenever its width or its font change; call
// again once its rows are filled. The last column, the verdict's, gets room either
// side of its word.
void ShareColumns(QTableView* table);

}  // namespace ui
