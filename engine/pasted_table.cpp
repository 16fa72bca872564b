#include "pasted_table.h"

#include <algorithm>

#include "number_text.h"

namespace seismic {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::vector<std::string_view> SplitCells(std::string_view line, CellGaps gaps) {
    std::vector<std::string_view> cells;
    if (gaps == CellGaps::TabsOrWideSpaces && line.find('\t') == std::string_view::npos &&
        line.find("  ") != std::string_view::npos) {
        std::size_t start = 0;
        for (std::size_t k = 0; k < line.size();) {
            if (line[k] == ' ' && k + 1 < line.size() && line[k + 1] == ' ') {
                cells.push_back(TrimCell(line.substr(start, k - start)));
                while (k < line.size() && line[k] == ' ') ++k;
                start = k;
            } else {
                ++k;
            }
        }
        cells.push_back(TrimCell(line.substr(start)));
        return cells;
    }
    std::size_t start = 0;
    for (std::size_t tab = line.find('\t'); tab != std::string_view::npos;
         tab = line.find('\t', start)) {
        cells.push_back(TrimCell(line.substr(start, tab - start)));
        start = tab + 1;
    }
    cells.push_back(TrimCell(line.substr(start)));
    return cells;
}

// A cell of a units line: one short word that is not a number.
bool IsUnitCell(std::string_view cell) {
    if (cell.empty()) return true;
    if (cell.size() > 12) return false;
    if (std::any_of(cell.begin(), cell.end(), IsCellSpace)) return false;
    return !ReadDecimal(cell).ok();
}

}  // namespace

std::vector<PastedLine> SplitPastedTable(std::string_view pasted, CellGaps gaps) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (pasted.starts_with(kByteOrderMark)) pasted.remove_prefix(kByteOrderMark.size());
    std::vector<PastedLine> lines;
    const auto add = [&](std::string_view text) {
        lines.push_back({text, SplitCells(text, gaps), static_cast<int>(lines.size()) + 1});
    };
    std::size_t start = 0;
    for (std::size_t k = 0; k < pasted.size(); ++k) {
        if (pasted[k] != '\n' && pasted[k] != '\r') continue;
        add(pasted.substr(start, k - start));
        if (pasted[k] == '\r' && k + 1 < pasted.size() && pasted[k + 1] == '\n') ++k;
        start = k + 1;
    }
    if (start < pasted.size() || lines.empty()) add(pasted.substr(start));
    return lines;
}

bool IsBlank(const PastedLine& line) {
    return TrimCell(line.text).empty();
}

bool IsTableTitleLine(std::string_view line) {
    const std::string_view text = TrimCell(line);
    return text.size() >= 6 && SameLetters(text.substr(0, 6), "TABLE:");
}

void DropTableTitle(std::vector<PastedLine>& lines) {
    if (!lines.empty() && IsTableTitleLine(lines.front().text)) lines.erase(lines.begin());
}

bool IsUnitsLine(const PastedLine& line, std::size_t nameAt,
                 std::span<const std::size_t> numbersAt) {
    const std::vector<std::string_view>& cells = line.cells;
    if (nameAt < cells.size() && !cells[nameAt].empty()) return false;
    for (std::size_t at : numbersAt) {
        if (at < cells.size() && ReadDecimal(cells[at]).ok()) return false;
    }
    return std::all_of(cells.begin(), cells.end(), IsUnitCell);
}

std::size_t LineBreaks(std::string_view pasted) {
    std::size_t breaks = 0;
    for (std::size_t k = 0; k < pasted.size(); ++k) {
        if (pasted[k] == '\r' && k + 1 < pasted.size() && pasted[k + 1] == '\n') ++k;
        if (pasted[k] == '\n' || pasted[k] == '\r') ++breaks;
    }
    return breaks;
}

bool IsCellSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view TrimCell(std::string_view cell) {
    while (!cell.empty() && IsCellSpace(cell.front())) cell.remove_prefix(1);
    while (!cell.empty() && IsCellSpace(cell.back())) cell.remove_suffix(1);
    return cell;
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

}  // namespace seismic
