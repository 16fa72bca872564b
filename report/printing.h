// Putting a report page on paper: the engineer identifies the page (project, engineer,
// date) in a small dialog, unless asked not to be asked, and the page goes to the
// system's default printer as one A4 portrait sheet, without the system's dialog, or
// straight into a PDF file. When the page cannot be printed the engineer is offered
// the same page as a PDF file instead.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "footer_band.h"
#include "identification.h"
#include "report_line.h"

class QPrinter;
class QSettings;
class QWidget;

namespace report {

// Why the system offers no printer.
enum class NoPrinter {
    NoDefault,           // printers are set up, but none of them is the default
    NoneSetUp,           // the print service answers but has no printer
    ServiceUnreachable,  // the print service itself does not answer
};

// What the engineer is told when there is no printer to print on.
struct PrinterProblem {
    NoPrinter reason = NoPrinter::NoneSetUp;
    QStringList installed;  // the printers set up, when none is the default
};

// Where the engineer sends the page.
enum class Destination { Printer, Pdf };

// The print dialog's answer.
struct PrintRequest {
    PrintSettings settings;
    Destination destination = Destination::Printer;
};

// What printing needs from the machine and the engineer; tests put their own in.
struct PrintChannel {
    // The printer to print on; nullptr when the system has none.
    std::function<std::unique_ptr<QPrinter>()> openPrinter;
    // Why `openPrinter` found none.
    std::function<PrinterProblem()> whyNoPrinter;
    // Tells the engineer why the page was not printed, when `reason` is not empty, and
    // asks where to save it as a PDF file, suggesting `fileName`; an empty answer saves
    // nothing.
    std::function<QString(QWidget* window, const QString& reason, const QString& fileName)>
        askPdfPath;
    // Tells the engineer that the PDF file could not be written.
    std::function<void(QWidget* window, const QString& message)> tell;
    // Asks for the page's identification and where to send it, starting from what was
    // remembered; nothing when the engineer cancels.
    std::function<std::optional<PrintRequest>(QWidget* window, const PrintSettings& remembered,
                                              QDate today)>
        askRequest;
    // Where the dialog's fields are remembered between runs.
    std::function<std::unique_ptr<QSettings>()> settings;
    std::function<QDate()> today;
};

// The system's default printer, the Persian print dialog, question and save dialog
// over `window`, the user's settings and the system's date.
PrintChannel SystemChannel();

// Whether Print shows the dialog.
enum class Asking {
    AsRemembered,  // unless the engineer switched it off ("هر بار پرسيده شود")
    Never,         // prints at once with the remembered fields, as Ctrl+P does
    Always,        // whatever was chosen before, as Shift with Print does
};

// Prints the report page `page`, which is the page `identity` (e.g. "ضرايب زلزله —
// زمان تناوب تجربي"), through `channel`: identified by the dialog's fields in a band
// at its foot, unless they are all empty, and titled with the project and `identity`.
// The engineer is told when the fields could not be remembered; the page still goes
// out. Without the dialog, the answer is the identification that was used.
std::optional<Identification> PrintReport(QWidget* window, const std::vector<ReportLine>& page,
                                          const QString& identity, Asking asking,
                                          const PrintChannel& channel);

// Prints `page` through `channel` as the document `title`, with `footer` when given,
// or offers it as a PDF file when there is no printer or the job cannot start.
// Nothing in `window` changes.
void PrintPage(QWidget* window, const std::vector<ReportLine>& page, const QString& title,
               const PrintChannel& channel, const FooterBand* footer = nullptr);

// Writes `page` as a one-page A4 PDF file titled `title`, with `footer` when given,
// whole or not at all (an existing file of that name then stays as it was); the
// answer is the reason in Persian when the file was not written.
[[nodiscard]] std::optional<QString> WritePdf(const std::vector<ReportLine>& page,
                                              const QString& path, const QString& title,
                                              const FooterBand* footer = nullptr);

// The name a saved report is offered under: the project and the Solar Hijri date,
// e.g. "برج آفتاب 1405.09.22.pdf", bounded so that every system takes it. The date's
// parts are joined by dots: after Persian letters, digits joined by hyphens would be
// shown day first ("22-09-1405"), digits joined by dots read year first.
QString SuggestedPdfName(const Identification& identification, QDate date);

}  // namespace report
