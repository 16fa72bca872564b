// The one-page reports of the two coefficient windows, as placed lines built from the
// windows' field texts and list selections. The reports copy text; they never
// compute, convert or check anything.
#pragma once

#include <optional>
#include <vector>

#include "field_source.h"
#include "printing.h"
#include "report_line.h"

namespace report {

// The report of the empirical-period window (Form_Tarvo).
std::vector<ReportLine> EmpiricalReportPage(const FieldSource& fields);

// The report of the analytical-period window (Form_Tarvotahlili).
std::vector<ReportLine> AnalyticalReportPage(const FieldSource& fields);

// The print commands of the two windows: the page built from `window` as it stands,
// identified in the print dialog as `asking` says and printed or saved as a PDF file
// through `channel`. The answer is the identification used when the dialog was not
// shown.
std::optional<Identification> PrintEmpiricalReport(QWidget* window, Asking asking,
                                                   const PrintChannel& channel = SystemChannel());
std::optional<Identification> PrintAnalyticalReport(QWidget* window, Asking asking,
                                                    const PrintChannel& channel = SystemChannel());

}  // namespace report
