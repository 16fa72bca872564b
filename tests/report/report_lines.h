// The lines of a coefficient report found by what they show, not by their place on
// the page, so that a line added to a page moves no test.
#pragma once

#include <vector>

#include <QString>

#include "coefficient_reports.h"

namespace testing_report {

// Builds a page from a window's fields: report::EmpiricalReportPage or
// report::AnalyticalReportPage.
using PageBuilder = std::vector<report::ReportLine> (*)(const report::FieldSource&);

// Every field reads as its own name in angle brackets and every list as its name in
// square brackets, both with a space at each end, so a page shows which source fills
// each piece and that nothing is trimmed.
inline QString Field(const QString& name) {
    return " <" + name + "> ";
}
inline QString Row(const QString& name) {
    return " [" + name + "] ";
}
inline report::FieldSource MarkerFields() {
    return report::FieldSource{[](const QString& name) { return Field(name); },
                               [](const QString& name) { return Row(name); }};
}

// The index of the line of `build`'s page that shows the field or list named `key`,
// or, where none does, of the first line whose own text holds `key`; -1 when there is
// neither. The same index finds the line in a page built from any fields.
inline int LineShowing(PageBuilder build, const QString& key) {
    const std::vector<report::ReportLine> page = build(MarkerFields());
    for (const QString& wanted : {Field(key), Row(key)}) {
        for (std::size_t i = 0; i < page.size(); ++i) {
            if (page[i].pieces.contains(wanted)) return int(i);
        }
    }
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (page[i].pieces.join(QString()).contains(key)) return int(i);
    }
    return -1;
}

}  // namespace testing_report
