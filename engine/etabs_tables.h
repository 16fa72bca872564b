// Tables copied out of ETABS's table viewer, as the engineer pastes them: an optional
// title line ("TABLE:  Story Drifts"), a line of column titles, an optional line of
// units, then one line per row, the cells separated by tabs. Columns are found by
// their titles, whatever their order and whatever other columns a version adds; the
// older and the current column sets both read. A table that lacks a needed column, or
// a cell that is not a number where a number is needed, or a number outside the range
// its column can hold, is refused as a whole with the line and the column named. Numbers
// are kept exactly as pasted (exact_decimal.h), so that a check decides on the digits
// the engineer sees.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact_decimal.h"
#include "outcome.h"

namespace seismic {

// The most rows a pasted table may have: 200 storeys, each with 40 output cases in two
// directions, is more than any building's analysis lists.
inline constexpr int kMaxTableRows = 200 * 40 * 2;

// The most significant digits a pasted number may have: a double's round trip, more
// than ETABS writes.
inline constexpr int kMaxPastedDigits = 17;

// Why a pasted table was not taken.
struct TableRefusal {
    enum class Kind {
        Empty,          // nothing but blank lines
        MissingColumn,  // no column with any of the titles `column` names
        NotANumber,     // the cell of `column` on `line` is not a number
        MissingCell,    // `line` ends before `column`
        NoRows,         // titles but no row under them
        OutOfRange,     // the number in the cell of `column` on `line` is outside `range`
        TooManyDigits,  // that number has more than kMaxPastedDigits significant digits
        TwiceNamed,     // two titles of the header on `line` name `column`: `titles`
        TooManyRows,    // more than kMaxTableRows lines under the header
    };
    Kind kind;
    std::string column;  // the column's title as this program names it, e.g. "Drift"
    int line = 0;        // 1-based line of the pasted text; 0 when no line is at fault
    // OutOfRange: the lowest and the highest number the column holds, as written here.
    std::string lowest = {}, highest = {};
    // TwiceNamed: the two titles as the header writes them, left to right.
    std::string firstTitle = {}, secondTitle = {};
};

// A table's rows, or why the table was not taken.
template <class Rows>
using TableOutcome = Outcome<Rows, TableRefusal>;

// One row of ETABS's "Story Drifts": the storey drift ratio (relative displacement over
// storey height) of an output case in one direction.
struct DriftRow {
    std::string story;
    std::string outputCase;
    std::string direction;  // "X" or "Y"
    Decimal drift;          // elastic, under the case's forces; 0 to 1
};

// One row of the table of the largest over the average storey drift at a storey's two
// ends ("Story Max Over Avg Drifts", formerly "Diaphragm Max/Avg Drifts").
struct TorsionRow {
    std::string story;
    std::string outputCase;
    std::string direction;  // from "Direction" or, in the older set, "Item" ("Diaph D1 X")
    Decimal maxDrift;       // in the table's length unit; 0 to 1,000,000 of it
    Decimal avgDrift;
    // ETABS's own largest over average, formed from its unrounded drifts; absent where
    // the table has no "Ratio" column or leaves the cell empty. 0 to 1,000,000.
    std::optional<Decimal> ratio;
};

// Column titles read (compared without case and without the units in brackets):
//   story: "Story"; case: "Output Case", "OutputCase", "Load Case/Combo", "Load Case",
//   "Load Combo", "Case";
//   direction: "Direction", or "Item" whose last word is the direction;
//   drift: "Drift"; largest: "Max Drift", "Maximum"; average: "Avg Drift", "Average";
//   ETABS's ratio: "Ratio".
TableOutcome<std::vector<DriftRow>> ReadStoryDrifts(std::string_view pasted);

// Whether `story` is the base level as ETABS names it ("Base", in any case); its rows
// are left out of both tables.
bool IsBaseStory(std::string_view story);
TableOutcome<std::vector<TorsionRow>> ReadMaxOverAvgDrifts(std::string_view pasted);

// One row of ETABS's "Base Reactions": the forces at the base under an output case. A
// spectrum case has a row for its largest values (step "Max") and one for their
// negatives ("Min"); a static case one row with no step.
struct BaseReactionRow {
    std::string outputCase;  // without the " Max" / " Min" ETABS 2013 to 2015 append
    std::string caseType;    // "LinStatic", "LinRespSpec"; empty where the table has none
    std::string stepType;    // "Max", "Min" or empty
    Decimal FX, FY;          // in the model's force unit; -10^15 to 10^15 of it
};

// Columns: case as above, also "OutputCase"; "FX", "FY"; where the table has them "Case
// Type" and "Step Type" (or "StepType"). Without a step column, a case named "... Max"
// or "... Min" has that step.
TableOutcome<std::vector<BaseReactionRow>> ReadBaseReactions(std::string_view pasted);

// One row of ETABS's "Modal Participating Mass Ratios": a mode of a modal case with the
// shares of the mass its modes up to it carry in X and in Y (ETABS's own sums).
struct ModalMassRow {
    std::string outputCase;
    Decimal mode;          // 1 to 100,000
    Decimal period;        // in seconds; 0 to 1,000
    Decimal sumUX, sumUY;  // 0 to 1
};

// Columns: "Case" (or a case title above), "Mode", "Period", "SumUX", "SumUY" ("Sum UX").
TableOutcome<std::vector<ModalMassRow>> ReadModalMassRatios(std::string_view pasted);

// One row of ETABS's "Story Stiffness": a storey's lateral stiffness in X and in Y
// (its shear over its drift) under an output case.
struct StiffnessRow {
    std::string story;
    std::string outputCase;  // without a " Max" / " Min" of ETABS 2013 to 2015
    std::string stepType;    // "Max", "Min" or empty
    Decimal stiffX, stiffY;  // force over length in the model's units; 0 to 10^18
    // The storey shears, where the table gives them: they tell which direction the case
    // loads. -10^15 to 10^15.
    std::optional<Decimal> shearX, shearY;
};

// Columns: "Story"; case as above; "Stiff X" / "StiffX" / "Stiffness X" and the same in
// Y; where the table has them "Shear X" / "ShearX", "Shear Y" / "ShearY", "Step Type".
// Further columns, such as the "Irregular" of ETABS 22, are passed over.
TableOutcome<std::vector<StiffnessRow>> ReadStoryStiffness(std::string_view pasted);

}  // namespace seismic
