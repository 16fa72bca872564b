// Tables pasted as text, as a spreadsheet copies a block of cells and as ETABS's table
// viewer copies a table: lines of cells. A line ends at "\n", "\r\n" or "\r", and the
// line end after the last line makes no line of its own; a byte order mark some
// editors leave at the front is dropped. Every line is numbered as it stood in the
// text, blank lines too, so that a refusal names the line the engineer sees. The cells
// are UTF-8 as pasted; their numbers are read by number_text.h, Persian digits too.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace seismic {

// How a line is split into cells.
enum class CellGaps {
    Tabs,  // at every tab, as a spreadsheet copies
    // The same, and a line without a single tab but with wide gaps (pasted through a
    // viewer that turned the tabs into spaces) at every run of two or more spaces.
    TabsOrWideSpaces,
};

// One line of a pasted table. Its views look into the pasted text.
struct PastedLine {
    std::string_view text;                // the line as pasted
    std::vector<std::string_view> cells;  // each without the spaces around it
    int number;                           // from 1
};

// Every line of `pasted`, split into its cells.
std::vector<PastedLine> SplitPastedTable(std::string_view pasted, CellGaps gaps);

// Whether `line` holds nothing but spaces.
bool IsBlank(const PastedLine& line);

// Whether `line` is the title line ETABS copies above a table's column titles
// ("TABLE:  Story Drifts"), which is no row of it.
bool IsTableTitleLine(std::string_view line);

// Leaves out the first of `lines` when it is ETABS's title line.
void DropTableTitle(std::vector<PastedLine>& lines);

// Whether `line` is the line ETABS writes under the column titles with each column's
// units: no name in the column of names at `nameAt` (the storey or the case), no number
// in the columns of numbers at `numbersAt`, and nothing but unit words ("mm", "tonf",
// "kN", "%") elsewhere.
bool IsUnitsLine(const PastedLine& line, std::size_t nameAt,
                 std::span<const std::size_t> numbersAt);

// How many lines the pasted text has beyond its first: its line ends, "\r\n" counted
// once.
std::size_t LineBreaks(std::string_view pasted);

// The texts of cells as the tables' readers compare them: the spaces a cell may have
// around it (space, tab, vertical tab, form feed), and letters without their case.
bool IsCellSpace(char c);
std::string_view TrimCell(std::string_view cell);
bool SameLetters(std::string_view a, std::string_view b);

}  // namespace seismic
