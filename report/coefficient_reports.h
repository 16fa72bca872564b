// The one-page reports of the two coefficient windows, as placed lines built from the
// windows' field texts and list selections. The reports copy text; they never
// compute, convert or check anything.
#pragma once

#include <vector>

#include "field_source.h"
#include "printing.h"
#include "report_line.h"

namespace report {

// The report of the empirical-period window (Form_Tarvo).
std::vector<ReportLine> EmpiricalReportPage(const FieldSource& fields);

// The report of the analytical-period window (Form_Tarvotahlili).
std::vector<ReportLine> AnalyticalReportPage(const FieldSource& fields);

// The print buttons of the two windows: the page built from `window` as it stands,
// identified in the print dialog (unless the engineer switched the dialog off) and
// printed or saved as a PDF file through `channel`.
void PrintEmpiricalReport(QWidget* window, const PrintChannel& channel = SystemChannel());
void PrintAnalyticalReport(QWidget* window, const PrintChannel& channel = SystemChannel());

// Ctrl+P in the two windows: the page printed at once with the remembered
// identification, without the dialog.
void PrintEmpiricalReportWithoutAsking(QWidget* window,
                                       const PrintChannel& channel = SystemChannel());
void PrintAnalyticalReportWithoutAsking(QWidget* window,
                                        const PrintChannel& channel = SystemChannel());

}  // namespace report
