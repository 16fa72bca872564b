#include "etabs_tables.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

#include "number_text.h"
#include "pasted_table.h"

namespace seismic {
namespace {

using Kind = TableRefusal::Kind;

// What a step of reading gives: its part of the table, or why the table is refused.
template <class T>
using Read = Outcome<T, TableRefusal>;

// A column title without its units ("Max Drift (mm)" is "Max Drift"), its spaces
// trimmed and runs of them made one; compared without case.
std::string TitleWithoutUnits(std::string_view title) {
    std::string kept;
    int depth = 0;
    for (char c : title) {
        if (c == '(' || c == '[') {
            ++depth;
        } else if ((c == ')' || c == ']') && depth > 0) {
            --depth;
        } else if (depth == 0) {
            kept += c;
        }
    }
    std::string compact;
    for (char c : TrimCell(kept)) {
        if (IsCellSpace(c)) {
            if (!compact.empty() && compact.back() != ' ') compact += ' ';
        } else {
            compact += c;
        }
    }
    return compact;
}

// A column the program reads: its name in refusals, the titles ETABS versions give it
// (the preferred first) and, for a column of numbers, the range of those numbers.
struct Column {
    std::string_view name;
    std::span<const std::string_view> titles;
    std::string_view lowest = {}, highest = {};
};

constexpr std::array<std::string_view, 1> kStoryTitles = {"Story"};
constexpr std::array<std::string_view, 6> kCaseTitles = {
    "Output Case", "OutputCase", "Load Case/Combo", "Load Case", "Load Combo", "Case"};
constexpr std::array<std::string_view, 1> kDirectionTitles = {"Direction"};
constexpr std::array<std::string_view, 1> kItemTitles = {"Item"};
constexpr std::array<std::string_view, 1> kDriftTitles = {"Drift"};
constexpr std::array<std::string_view, 2> kMaxTitles = {"Max Drift", "Maximum"};
constexpr std::array<std::string_view, 2> kAvgTitles = {"Avg Drift", "Average"};
constexpr std::array<std::string_view, 1> kRatioTitles = {"Ratio"};
constexpr std::array<std::string_view, 2> kCaseTypeTitles = {"Case Type", "CaseType"};
constexpr std::array<std::string_view, 2> kStepTypeTitles = {"Step Type", "StepType"};
constexpr std::array<std::string_view, 1> kFXTitles = {"FX"};
constexpr std::array<std::string_view, 1> kFYTitles = {"FY"};
constexpr std::array<std::string_view, 2> kModeTitles = {"Mode", "StepNum"};
constexpr std::array<std::string_view, 1> kPeriodTitles = {"Period"};
constexpr std::array<std::string_view, 2> kSumUXTitles = {"SumUX", "Sum UX"};
constexpr std::array<std::string_view, 2> kSumUYTitles = {"SumUY", "Sum UY"};
constexpr std::array<std::string_view, 3> kStiffXTitles = {"Stiff X", "StiffX", "Stiffness X"};
constexpr std::array<std::string_view, 3> kStiffYTitles = {"Stiff Y", "StiffY", "Stiffness Y"};
constexpr std::array<std::string_view, 2> kShearXTitles = {"Shear X", "ShearX"};
constexpr std::array<std::string_view, 2> kShearYTitles = {"Shear Y", "ShearY"};

// A drift ratio, like a mass ratio, is a share of 1: a storey's relative displacement over its
// height: 0 to 1. The largest and the average drift of the other table are lengths in the model's
// unit, whichever it is: a million of any of them is past every storey. So is a largest drift a
// million times the average.
constexpr std::string_view kZero = "0";
constexpr std::string_view kWholeHeight = "1";
constexpr std::string_view kMillion = "1000000";
// A force, in the model's unit, whichever it is: 10^15 newtons is past the weight of any
// building. Reactions and shears take either sign.
constexpr std::string_view kLowestForce = "-1000000000000000";
constexpr std::string_view kHighestForce = "1000000000000000";
// A storey's lateral stiffness, a force over a length: 10^18 of any pair of units is past
// the stiffest storey (a rigid storey in ETABS, N/mm, is far below it).
constexpr std::string_view kHighestStiffness = "1000000000000000000";
// Modes are counted from 1; a modal analysis of 100,000 modes is past any building's.
constexpr std::string_view kFirstMode = "1";
constexpr std::string_view kLastMode = "100000";
// A period in seconds: 1,000 s is past any building; a mass ratio is a share of 1.
constexpr std::string_view kLongestPeriod = "1000";

const Column kStory{"Story", kStoryTitles};
const Column kCase{"Output Case", kCaseTitles};
const Column kDirection{"Direction", kDirectionTitles};
const Column kItem{"Direction", kItemTitles};
const Column kDrift{"Drift", kDriftTitles, kZero, kWholeHeight};
const Column kMax{"Max Drift", kMaxTitles, kZero, kMillion};
const Column kAvg{"Avg Drift", kAvgTitles, kZero, kMillion};
const Column kRatio{"Ratio", kRatioTitles, kZero, kMillion};
const Column kCaseType{"Case Type", kCaseTypeTitles};
const Column kStepType{"Step Type", kStepTypeTitles};
const Column kFX{"FX", kFXTitles, kLowestForce, kHighestForce};
const Column kFY{"FY", kFYTitles, kLowestForce, kHighestForce};
const Column kMode{"Mode", kModeTitles, kFirstMode, kLastMode};
const Column kPeriod{"Period", kPeriodTitles, kZero, kLongestPeriod};
const Column kSumUX{"SumUX", kSumUXTitles, kZero, kWholeHeight};
const Column kSumUY{"SumUY", kSumUYTitles, kZero, kWholeHeight};
const Column kStiffX{"Stiff X", kStiffXTitles, kZero, kHighestStiffness};
const Column kStiffY{"Stiff Y", kStiffYTitles, kZero, kHighestStiffness};
const Column kShearX{"Shear X", kShearXTitles, kLowestForce, kHighestForce};
const Column kShearY{"Shear Y", kShearYTitles, kLowestForce, kHighestForce};

bool IsTitleOf(const Column& column, std::string_view title) {
    return std::any_of(column.titles.begin(), column.titles.end(),
                       [&](std::string_view wanted) { return SameLetters(title, wanted); });
}

// The position of the first title of `column` among the header's titles, in the order of
// preference of its titles.
std::optional<std::size_t> Find(const Column& column, const std::vector<std::string>& titles) {
    for (std::string_view wanted : column.titles) {
        for (std::size_t k = 0; k < titles.size(); ++k) {
            if (SameLetters(titles[k], wanted)) return k;
        }
    }
    return std::nullopt;
}

// Two titles of the header that both name `column`, left to right; nothing when at most
// one does.
std::optional<std::pair<std::size_t, std::size_t>> NamedTwice(
    const Column& column, const std::vector<std::string>& titles) {
    std::optional<std::size_t> first;
    for (std::size_t k = 0; k < titles.size(); ++k) {
        if (!IsTitleOf(column, titles[k])) continue;
        if (first) return std::pair{*first, k};
        first = k;
    }
    return std::nullopt;
}

// A needed column found in the header.
struct Found {
    const Column* column;
    std::size_t at;
};

// The pasted table up to its rows: the header's titles as written and as compared, its
// line, and the lines of the rows.
struct Layout {
    std::vector<std::string_view> written;
    std::vector<std::string> titles;
    int headerLine;
    std::vector<PastedLine> rows;
};

TableRefusal Refuse(Kind kind, std::string_view column = {}, int line = 0) {
    TableRefusal refusal{};
    refusal.kind = kind;
    refusal.column = std::string(column);
    refusal.line = line;
    return refusal;
}

// The number in a cell of a column of numbers, or why it cannot be taken.
Read<Decimal> NumberIn(std::string_view cell, const Column& column, int line) {
    const Outcome<Decimal> number = ReadDecimal(cell);
    const auto outOfRange = [&] {
        TableRefusal refusal = Refuse(Kind::OutOfRange, column.name, line);
        refusal.lowest = std::string(column.lowest);
        refusal.highest = std::string(column.highest);
        return refusal;
    };
    if (!number) {
        if (number.refusal() == Refusal::NumberOutOfRange) return outOfRange();
        return Refuse(Kind::NotANumber, column.name, line);
    }
    if (number->SignificantDigits() > kMaxPastedDigits) {
        return Refuse(Kind::TooManyDigits, column.name, line);
    }
    if (*number < Decimal::Of(column.lowest) || *number > Decimal::Of(column.highest)) {
        return outOfRange();
    }
    return *number;
}

// The pasted text without its blank lines and its title line, the header read.
Read<Layout> ReadLayout(std::string_view pasted) {
    std::vector<PastedLine> lines = SplitPastedTable(pasted, CellGaps::TabsOrWideSpaces);
    std::erase_if(lines, IsBlank);
    DropTableTitle(lines);
    if (lines.empty()) return Refuse(Kind::Empty);
    // The header, and a units line under it, come on top of the most rows taken.
    if (lines.size() > static_cast<std::size_t>(kMaxTableRows) + 2)
        return Refuse(Kind::TooManyRows);
    Layout layout;
    layout.written = lines.front().cells;
    for (std::string_view cell : layout.written) layout.titles.push_back(TitleWithoutUnits(cell));
    layout.headerLine = lines.front().number;
    lines.erase(lines.begin());
    layout.rows = std::move(lines);
    return layout;
}

// The header's two titles that name `column`, refused.
std::optional<TableRefusal> TwiceNamedIn(const Layout& layout, const Column& column) {
    const auto twice = NamedTwice(column, layout.titles);
    if (!twice) return std::nullopt;
    TableRefusal refusal = Refuse(Kind::TwiceNamed, column.name, layout.headerLine);
    refusal.firstTitle = std::string(layout.written[twice->first]);
    refusal.secondTitle = std::string(layout.written[twice->second]);
    return refusal;
}

// The needed columns found in order, or the first that is missing or named twice.
Read<std::vector<Found>> FindColumns(const Layout& layout, std::span<const Column* const> needed) {
    std::vector<Found> found;
    for (const Column* column : needed) {
        if (auto twice = TwiceNamedIn(layout, *column)) return *twice;
        std::optional<std::size_t> at = Find(*column, layout.titles);
        // Older tables name the direction only inside "Item": "Max Drift X", "Diaph D1 X".
        if (!at && column == &kDirection) at = Find(kItem, layout.titles);
        if (!at) return Refuse(Kind::MissingColumn, column->name, layout.headerLine);
        found.push_back({column, *at});
    }
    return found;
}

// The last word of an "Item" cell, or the whole "Direction" cell.
std::string DirectionOf(std::string_view cell, bool fromItem) {
    if (!fromItem) return std::string(cell);
    std::size_t end = cell.size();
    while (end > 0 && IsCellSpace(cell[end - 1])) --end;
    std::size_t start = end;
    while (start > 0 && !IsCellSpace(cell[start - 1])) --start;
    return std::string(cell.substr(start, end - start));
}

// What a reader asks of a table: the columns of text and of numbers it needs, and those
// it reads where the table has them. A row whose first text column is the storey is
// left out at the base.
struct Shape {
    std::vector<const Column*> texts;
    std::vector<const Column*> numbers;
    std::vector<const Column*> optionalTexts = {};
    std::vector<const Column*> optionalNumbers = {};
    bool storeys = true;  // texts[0] is the storey
};

// The cells of one row: the needed texts as they are, the needed numbers read, and each
// optional column's cell where the table has the column and the cell is not empty.
struct RowCells {
    std::vector<std::string> texts;
    std::vector<Decimal> numbers;
    std::vector<std::optional<std::string>> optionalTexts;
    std::vector<std::optional<Decimal>> optionalNumbers;
};

// Where an optional column is, or past every cell of every line.
constexpr std::size_t kNowhere = std::numeric_limits<std::size_t>::max();

// Reads a whole table of `shape`.
Read<std::vector<RowCells>> ReadCells(std::string_view pasted, const Shape& shape) {
    const auto layout = ReadLayout(pasted);
    if (!layout) return layout.refusal();
    const Layout& table = *layout;

    std::vector<const Column*> needed = shape.texts;
    needed.insert(needed.end(), shape.numbers.begin(), shape.numbers.end());
    const auto found = FindColumns(table, needed);
    if (!found) return found.refusal();
    const std::vector<Found>& columns = *found;
    const bool directionFromItem = !Find(kDirection, table.titles).has_value();
    const auto optionalAt =
        [&](const std::vector<const Column*>& optional) -> Read<std::vector<std::size_t>> {
        std::vector<std::size_t> at;
        for (const Column* column : optional) {
            if (auto twice = TwiceNamedIn(table, *column)) return *twice;
            at.push_back(Find(*column, table.titles).value_or(kNowhere));
        }
        return at;
    };
    const auto optionalTexts = optionalAt(shape.optionalTexts);
    if (!optionalTexts) return optionalTexts.refusal();
    const auto optionalNumbers = optionalAt(shape.optionalNumbers);
    if (!optionalNumbers) return optionalNumbers.refusal();
    const std::vector<std::size_t>& textAt = *optionalTexts;
    const std::vector<std::size_t>& numberAtOptional = *optionalNumbers;

    const std::size_t textCount = shape.texts.size();
    std::vector<std::size_t> numberAt;
    for (std::size_t k = textCount; k < columns.size(); ++k) numberAt.push_back(columns[k].at);
    for (std::size_t at : numberAtOptional) {
        if (at != kNowhere) numberAt.push_back(at);
    }

    std::span<const PastedLine> lines = table.rows;
    if (!lines.empty() && IsUnitsLine(lines.front(), columns[0].at, numberAt)) {
        lines = lines.subspan(1);
    }
    if (lines.empty()) return Refuse(Kind::NoRows);
    if (lines.size() > static_cast<std::size_t>(kMaxTableRows)) return Refuse(Kind::TooManyRows);

    const auto atBase = [&](const std::vector<std::string_view>& cells) {
        return shape.storeys && columns[0].at < cells.size() && IsBaseStory(cells[columns[0].at]);
    };
    std::vector<RowCells> rows;
    for (const PastedLine& line : lines) {
        const std::vector<std::string_view>& cells = line.cells;
        for (const Found& column : columns) {
            if (column.at >= cells.size()) {
                // A short row at the base is left out all the same.
                if (atBase(cells)) break;
                return Refuse(Kind::MissingCell, column.column->name, line.number);
            }
        }
        if (atBase(cells)) continue;
        RowCells row;
        for (std::size_t k = 0; k < textCount; ++k) {
            const std::string_view cell = cells[columns[k].at];
            row.texts.push_back(columns[k].column == &kDirection
                                    ? DirectionOf(cell, directionFromItem)
                                    : std::string(cell));
        }
        for (std::size_t k = textCount; k < columns.size(); ++k) {
            const auto number = NumberIn(cells[columns[k].at], *columns[k].column, line.number);
            if (!number) return number.refusal();
            row.numbers.push_back(*number);
        }
        for (std::size_t at : textAt) {
            row.optionalTexts.push_back(at < cells.size() && !cells[at].empty()
                                            ? std::optional(std::string(cells[at]))
                                            : std::nullopt);
        }
        for (std::size_t k = 0; k < numberAtOptional.size(); ++k) {
            const std::size_t at = numberAtOptional[k];
            if (at >= cells.size() || cells[at].empty()) {
                row.optionalNumbers.push_back(std::nullopt);
                continue;
            }
            const auto number = NumberIn(cells[at], *shape.optionalNumbers[k], line.number);
            if (!number) return number.refusal();
            row.optionalNumbers.push_back(*number);
        }
        rows.push_back(std::move(row));
    }
    if (rows.empty()) return Refuse(Kind::NoRows);
    return rows;
}

// The words "Max" and "Min" that ETABS 2013 to 2015 write after a spectrum case's name in
// place of a Step Type column.
std::pair<std::string, std::string> WithoutStepSuffix(const std::string& name) {
    for (std::string_view step : {"Max", "Min"}) {
        const std::size_t cut = name.size() >= step.size() + 1 ? name.size() - step.size() : 0;
        if (cut > 0 && SameLetters(std::string_view(name).substr(cut), step) &&
            IsCellSpace(name[cut - 1])) {
            return {std::string(TrimCell(std::string_view(name).substr(0, cut))),
                    std::string(step)};
        }
    }
    return {name, std::string()};
}

}  // namespace

bool IsBaseStory(std::string_view story) {
    return SameLetters(story, "Base");
}

TableOutcome<std::vector<DriftRow>> ReadStoryDrifts(std::string_view pasted) {
    const auto read =
        ReadCells(pasted, {.texts = {&kStory, &kCase, &kDirection}, .numbers = {&kDrift}});
    if (!read) return read.refusal();
    std::vector<DriftRow> rows;
    for (const RowCells& cells : *read) {
        rows.push_back({.story = cells.texts[0],
                        .outputCase = cells.texts[1],
                        .direction = cells.texts[2],
                        .drift = cells.numbers[0]});
    }
    return rows;
}

TableOutcome<std::vector<TorsionRow>> ReadMaxOverAvgDrifts(std::string_view pasted) {
    const auto read = ReadCells(pasted, {.texts = {&kStory, &kCase, &kDirection},
                                         .numbers = {&kMax, &kAvg},
                                         .optionalNumbers = {&kRatio}});
    if (!read) return read.refusal();
    std::vector<TorsionRow> rows;
    for (const RowCells& cells : *read) {
        rows.push_back({.story = cells.texts[0],
                        .outputCase = cells.texts[1],
                        .direction = cells.texts[2],
                        .maxDrift = cells.numbers[0],
                        .avgDrift = cells.numbers[1],
                        .ratio = cells.optionalNumbers[0]});
    }
    return rows;
}

TableOutcome<std::vector<BaseReactionRow>> ReadBaseReactions(std::string_view pasted) {
    const auto read = ReadCells(pasted, {.texts = {&kCase},
                                         .numbers = {&kFX, &kFY},
                                         .optionalTexts = {&kCaseType, &kStepType},
                                         .storeys = false});
    if (!read) return read.refusal();
    std::vector<BaseReactionRow> rows;
    for (const RowCells& cells : *read) {
        BaseReactionRow row{.outputCase = cells.texts[0],
                            .caseType = cells.optionalTexts[0].value_or(std::string()),
                            .stepType = cells.optionalTexts[1].value_or(std::string()),
                            .FX = cells.numbers[0],
                            .FY = cells.numbers[1]};
        if (row.stepType.empty())
            std::tie(row.outputCase, row.stepType) = WithoutStepSuffix(row.outputCase);
        rows.push_back(std::move(row));
    }
    return rows;
}

TableOutcome<std::vector<ModalMassRow>> ReadModalMassRatios(std::string_view pasted) {
    const auto read = ReadCells(
        pasted,
        {.texts = {&kCase}, .numbers = {&kMode, &kPeriod, &kSumUX, &kSumUY}, .storeys = false});
    if (!read) return read.refusal();
    std::vector<ModalMassRow> rows;
    for (const RowCells& cells : *read) {
        rows.push_back({.outputCase = cells.texts[0],
                        .mode = cells.numbers[0],
                        .period = cells.numbers[1],
                        .sumUX = cells.numbers[2],
                        .sumUY = cells.numbers[3]});
    }
    return rows;
}

TableOutcome<std::vector<StiffnessRow>> ReadStoryStiffness(std::string_view pasted) {
    const auto read = ReadCells(pasted, {.texts = {&kStory, &kCase},
                                         .numbers = {&kStiffX, &kStiffY},
                                         .optionalTexts = {&kStepType},
                                         .optionalNumbers = {&kShearX, &kShearY}});
    if (!read) return read.refusal();
    std::vector<StiffnessRow> rows;
    for (const RowCells& cells : *read) {
        StiffnessRow row{.story = cells.texts[0],
                         .outputCase = cells.texts[1],
                         .stepType = cells.optionalTexts[0].value_or(std::string()),
                         .stiffX = cells.numbers[0],
                         .stiffY = cells.numbers[1],
                         .shearX = cells.optionalNumbers[0],
                         .shearY = cells.optionalNumbers[1]};
        if (row.stepType.empty())
            std::tie(row.outputCase, row.stepType) = WithoutStepSuffix(row.outputCase);
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace seismic
