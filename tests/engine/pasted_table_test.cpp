#include "pasted_table.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace seismic {
namespace {

// A line as the test writes it: its number and its cells.
struct Expected {
    int number;
    std::vector<std::string> cells;
    bool operator==(const Expected&) const = default;
};

void PrintTo(const Expected& line, std::ostream* os) {
    *os << line.number << ":";
    for (const std::string& cell : line.cells) *os << " [" << cell << "]";
}

std::vector<Expected> Lines(std::string_view text, CellGaps gaps) {
    std::vector<Expected> lines;
    for (const PastedLine& line : SplitPastedTable(text, gaps)) {
        lines.push_back({line.number, {line.cells.begin(), line.cells.end()}});
    }
    return lines;
}

struct Split {
    const char* name;
    std::string text;
    CellGaps gaps;
    std::vector<Expected> lines;
};

class SplitPastedTables : public testing::TestWithParam<Split> {};

TEST_P(SplitPastedTables, IntoNumberedLinesOfTrimmedCells) {
    EXPECT_EQ(Lines(GetParam().text, GetParam().gaps), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SplitPastedTables,
    testing::Values(
        // Every kind of line end ends one line; the one after the last makes none, while
        // blank lines are lines and are counted.
        Split{"LineEnds",
              "1\r\n2\r3\n\n4\n",
              CellGaps::Tabs,
              {{1, {"1"}}, {2, {"2"}}, {3, {"3"}}, {4, {""}}, {5, {"4"}}}},
        Split{"ByteOrderMarkDropped",
              "\xEF\xBB\xBF"
              "75",
              CellGaps::Tabs,
              {{1, {"75"}}}},
        Split{"Nothing", "", CellGaps::Tabs, {{1, {""}}}},
        Split{"TabsKeepEmptyCells",
              " Story1 \t\t 3.5\v\t",
              CellGaps::Tabs,
              {{1, {"Story1", "", "3.5", ""}}}},
        // A spreadsheet's column of indented numbers is one cell a line...
        Split{"SpacesWithinASpreadsheetCell",
              "  100  \n 3 m",
              CellGaps::Tabs,
              {{1, {"100"}}, {2, {"3 m"}}}},
        // ... where a viewer that turned the tabs into spaces leaves wide gaps, the
        // first one before the first cell.
        Split{"WideSpacesForTabs",
              "Story  Output Case    Drift\n    mm\nS1\tEX  1",
              CellGaps::TabsOrWideSpaces,
              {{1, {"Story", "Output Case", "Drift"}}, {2, {"", "mm"}}, {3, {"S1", "EX  1"}}}}),
    [](const testing::TestParamInfo<Split>& info) { return info.param.name; });

TEST(PastedTables, TitleLineIsDroppedOnlyInFront) {
    const std::string text = "table:  Story Forces\nStory\tWeight\nTABLE: again\n";
    std::vector<PastedLine> lines = SplitPastedTable(text, CellGaps::Tabs);
    DropTableTitle(lines);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].number, 2);
    DropTableTitle(lines);
    EXPECT_EQ(lines.size(), 2u);
}

TEST(PastedTables, LineBreaksCountCarriageReturnAndLineFeedOnce) {
    EXPECT_EQ(LineBreaks(""), 0u);
    EXPECT_EQ(LineBreaks("a\r\nb\rc\nd\n\r"), 5u);
}

}  // namespace
}  // namespace seismic
