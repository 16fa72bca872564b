// Putting a report page on paper: one A4 portrait sheet on the system's default
// printer, without a dialog or preview. When the page cannot be printed the engineer
// is offered the same page as a PDF file instead.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>

#include "report_line.h"

class QPrinter;
class QWidget;

namespace report {

// Why the system offers no printer.
enum class NoPrinter {
    NoneSetUp,           // the print service answers but has no printer
    ServiceUnreachable,  // the print service itself does not answer
};

// What printing needs from the machine and the engineer; tests put their own in.
struct PrintChannel {
    // The printer to print on; nullptr when the system has none.
    std::function<std::unique_ptr<QPrinter>()> openPrinter;
    // Why `openPrinter` found none.
    std::function<NoPrinter()> whyNoPrinter;
    // Tells the engineer why the page was not printed and asks where to save it as a
    // PDF file; an empty answer saves nothing.
    std::function<QString(QWidget* window, const QString& reason)> askPdfPath;
    // Tells the engineer that the PDF file could not be written.
    std::function<void(QWidget* window, const QString& message)> tell;
};

// The system's default printer, a Persian question and a save dialog over `window`.
PrintChannel SystemChannel();

// Prints `page` through `channel` as the document `title`, or offers it as a PDF file
// when there is no printer or the job cannot start. Nothing in `window` changes.
void PrintPage(QWidget* window, const std::vector<ReportLine>& page, const QString& title,
               const PrintChannel& channel);

// Writes `page` as a one-page A4 PDF file titled `title`, whole or not at all (an
// existing file of that name then stays as it was); the answer is the reason in
// Persian when the file was not written.
[[nodiscard]] std::optional<QString> WritePdf(const std::vector<ReportLine>& page,
                                              const QString& path, const QString& title);

}  // namespace report
