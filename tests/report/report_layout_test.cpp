/*
 * Checks how report pages are laid out and printed. Empirical and analytical coefficient pages are
 * built from fixed field texts, alongside storey-distribution pages and multi-page analysis
 * checks. The pages are then laid out on an A4 image at 100 dpi, or written to PDF. PDF output is
 * turned into images through pdftoppm, and the bounding box of non-white pixels is measured
 * against the paper's edges and against the strip that holds the mark. Laid-out pieces are found
 * by text fragment to check right-to-left reading order, spacing and font runs. initTestCase loads
 * the bundled fonts before any slot runs, and the PDF-based slots skip on Windows.
 */
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "analysis_checks_report.h"
#include "calculation_sheet.h"
#include "coefficient_cases.h"
#include "coefficient_reports.h"
#include "computed_texts.h"
#include "direction_marks.h"
#include "fonts.h"
#include "identifications.h"
#include "printing.h"
#include "report_line.h"
#include "report_lines.h"
#include "storey_report.h"

using report::FieldSource;
using report::PlacedPiece;
using report::ReportLine;

namespace {

// Selects both the page builder and the field set that Page uses, so the two always match.
enum class Report { Empirical, Analytical };

// The fields of the two windows after a calculation, with the texts the windows write.
FieldSource ComputedFields() {
    // Text10 is seeded before the computed boxes and labels are merged in, so a computed entry of
    // the same name replaces it.
    QMap<QString, QString> texts{{"Text10", "    ضريب زلزله حداقل C= 0.042"}};
    for (const auto& [name, text] :
         testing_report::ComputedBoxes() + testing_report::ComputedLabels()) {
        texts.insert(name, text);
    }
    // Inserted after the merge, so this value of Text1 wins over any computed one.
    texts.insert("Text1", "0.85");
    const QMap<QString, QString> rows{
        {"List1", "بلي"},
        {"List2", "A=0.35  پهنه با خطر نسبي خيلي زياد"},
        {"List3", "خطر نسبي متوسط وکم- IV تيپ"},
        {"List4", "گروه 1 - ضريب اهميت 1/4"},
        {"List5", "سيستم قاب خمشي فولادي"},
        {"List6", "سيستم قاب خمشي:  - فولادي ويژه"},
        {"List7", "افزايش داده نشود"},
        {"List8", "خطرنسبي خيلي زياد و زياد"},
    };
    // The lambdas capture the maps by value, so the source outlives this function; QMap::value
    // gives an empty string for any name not held.
    return FieldSource{[texts](const QString& name) { return texts.value(name); },
                       [rows](const QString& name) { return rows.value(name); }};
}

// The analytical window's period line and note differ from the empirical window's.
FieldSource AnalyticalFields() {
    // Every name not overridden below falls back to the empirical texts, and list selections are
    // shared unchanged.
    const FieldSource common = ComputedFields();
    const QMap<QString, QString> texts{
        {"Text3", "  زمان تحليلي T(Etabs ) = 0.85 ثانيه "},
        {"Text7", "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر"},
        {"Text11", "1.25T>T(Etabs) "},
        {"Text12", "باشد براي طراحي المان استفاده ميشود"},
    };
    // The empirical source is captured by value, so its own captured maps stay alive inside this
    // one.
    return FieldSource{[texts, common](const QString& name) {
                           return texts.contains(name) ? texts.value(name) : common.text(name);
                       },
                       common.selectedRow};
}

testing_report::PageBuilder Builder(Report report) {
    // linesReadInOrder uses the same builder twice: once to build the page it measures and once to
    // find the line's index with marker fields, so both must agree.
    return report == Report::Empirical ? report::EmpiricalReportPage : report::AnalyticalReportPage;
}

std::vector<ReportLine> Page(Report report) {
    return Builder(report)(report == Report::Empirical ? ComputedFields() : AnalyticalFields());
}

// An A4 sheet at 100 dots per inch, to lay pages out for.
QImage Device() {
    // 827 x 1170 pixels is 8.27 x 11.70 inches at 100 dpi, which is A4's 210 x 297 mm.
    QImage image(827, 1170, QImage::Format_RGB32);
    // 100 / 0.0254 is about 3937.0 dots per metre, so font metrics measured on this image match
    // 100 dpi.
    image.setDotsPerMeterX(qRound(100 / 0.0254));
    image.setDotsPerMeterY(qRound(100 / 0.0254));
    return image;
}

// Where `fragment` of the line at `line` lands across the device: the middle of its
// glyphs; -1 when the line does not hold it.
double MiddleOf(const std::vector<PlacedPiece>& placed, int line, const QString& fragment) {
    // Only the first piece of the given line that contains the fragment is used; later occurrences
    // are never reached.
    for (const PlacedPiece& piece : placed) {
        if (piece.line != std::size_t(line)) continue;
        // indexOf gives a character index within the piece's own text, and cursorToX turns it into
        // an x offset inside the piece's layout.
        const int at = int(piece.layout->text().indexOf(fragment));
        if (at < 0) continue;
        const QTextLine text = piece.textLine();
        // Averaging the cursor x at the fragment's start and end gives its middle in either
        // direction; in right-to-left text the start cursor lies right of the end. Example:
        // cursors at 120 and 80 in a piece at x 300 give 400.
        return piece.topLeft.x() + (text.cursorToX(at) + text.cursorToX(at + fragment.size())) / 2;
    }
    return -1;
}

using testing_report::Fullest;
using testing_report::kTypical;

// The first `storeys` entries all get the same pair of values, so the page shows that many
// identical storey rows.
report::ReportPage StoreyPage(int storeys) {
    seismic::DistributionInputs in{.C = 0.1f, .T = 1.7f, .L = 20.0f, .Wf = 500.0f, .storeys = {}};
    for (int i = 0; i < storeys; ++i) in.storeys[std::size_t(i)] = {98765.43f, 12.345f};
    // The page is built from the inputs together with their explained distribution, which is
    // dereferenced directly.
    return report::StoreyDistributionPage({in, *seismic::ExplainStoreyDistribution(in)});
}

// The checks of a building of `storeys` storeys under two load cases in both directions.
std::vector<report::ReportPage> ChecksPages(int storeys) {
    // Rows run from the top storey down; each storey gets four rows, two load cases times two
    // directions. Twelve storeys give 48 drift rows and 48 torsion rows, in the order
    // checksTablesContinueOnNewPages rebuilds.
    std::vector<seismic::DriftRow> drifts;
    std::vector<seismic::TorsionRow> torsion;
    for (int storey = storeys; storey >= 1; --storey) {
        for (const char* load : {"EQX-Drift", "EQY-Drift"}) {
            for (const char* direction : {"X", "Y"}) {
                const std::string story = "Story" + std::to_string(storey);
                // Every drift row carries the same value, so the page count depends only on how
                // many rows there are.
                drifts.push_back({story, load, direction, seismic::Decimal::Of("0.0031")});
                // Torsion rows carry two values and leave the optional third empty.
                torsion.push_back({story, load, direction, seismic::Decimal::Of("0.0042"),
                                   seismic::Decimal::Of("0.0031"), std::nullopt});
            }
        }
    }
    // The drift check gets the same Cd and storey count that the pages print, and both check
    // results are dereferenced directly.
    return report::AnalysisChecksPages(
        {.drift = *seismic::CheckStoreyDrifts({.rows = drifts, .Cd = 5.5f, .storeys = storeys}),
         .Cd = 5.5f,
         .storeys = storeys,
         .lateralSystem = "سيستم قاب خمشي:  - فولادي ويژه",
         .torsion = *seismic::CheckTorsionalIrregularity(torsion)});
}

// Every page of a PDF file as an image at `dpi`, through poppler's pdftoppm.
QList<QImage> PdfPages(const QString& pdf, int dpi) {
    // findExecutable searches PATH; if the tool is absent, qFatal ends the whole run instead of
    // failing one row.
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) qFatal("pdftoppm (poppler-utils) is needed; run scripts/install-deps");
    // The images go to a folder named after the PDF, so each PDF's pages stay apart from any
    // other's.
    const QString folder = pdf + "-pages";
    QDir().mkpath(folder);
    // pdftoppm writes one PNG per page under the prefix `page`; its exit code is not read, so a
    // failed run shows up as a wrong page count.
    QProcess::execute(pdftoppm, {"-r", QString::number(dpi), "-png", pdf, folder + "/page"});
    QList<QImage> pages;
    // The names are sorted so the list follows pdftoppm's page numbering.
    for (const QString& name : QDir(folder).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        pages << QImage(folder + "/" + name);
    }
    return pages;
}

// The smallest rectangle holding every pixel that is not white; null when blank.
QRect InkBounds(const QImage& image) {
    // A null QRect united with another rectangle yields that rectangle, so the first ink pixel
    // starts the bounds; an all-white image leaves them null.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Any gray value below 255, faint anti-aliasing included, counts as ink.
            if (qGray(row[x]) < 255) bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

}  // namespace

// Registering both types lets QFETCH carry them through data rows.
Q_DECLARE_METATYPE(Report)
Q_DECLARE_METATYPE(report::PrintedDocument)

class ReportLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before every slot, so layouts and PDFs measure with the bundled faces rather than
    // whatever the system offers.
    void initTestCase() { desktop::LoadBundledFonts(); }

    // Every page keeps all it prints, the footer band and the program's mark included, at
    // least 10 mm inside each edge of the paper, and inside the printable area of a
    // printer whose unprintable border is wider than that.
    void pagesKeepClearOfThePapersEdges_data() {
        QTest::addColumn<report::PrintedDocument>("document");
        QTest::addColumn<QMarginsF>("printerMm");  // none: saved as a PDF file
        // Every document carries the same fixed day, so the footer band prints the same text on
        // every run.
        const QDate day(2026, 12, 13);
        const auto document = [day](std::vector<report::ReportPage> pages,
                                    const report::Identification& id) {
            // The first field is left empty in every document built here.
            return report::PrintedDocument{"", std::move(pages), id, day};
        };
        const report::EmpiricalComputation empirical{
            testing_cases::kTallBuilding,
            *seismic::ExplainEmpiricalCoefficients(testing_cases::kTallBuilding)};
        const report::AnalyticalComputation analytical{
            testing_cases::kAnalyticalLowerBound,
            *seismic::ExplainAnalyticalCoefficients(testing_cases::kAnalyticalLowerBound)};
        const std::vector<report::ReportPage> empiricalReport{
            {Page(Report::Empirical), "تجربي"}, report::EmpiricalSheetPage(empirical)};
        const std::vector<report::ReportPage> analyticalReport{
            {Page(Report::Analytical), "تحليلي"}, report::AnalyticalSheetPage(analytical)};
        // A margin with all four sides zero marks rows that are written with WritePdf instead of
        // through a printer.
        const QMarginsF none;
        QTest::addRow("empirical report and sheet") << document(empiricalReport, kTypical) << none;
        QTest::addRow("analytical report and sheet, fullest band")
            << document(analyticalReport, Fullest()) << none;
        QTest::addRow("report alone, nothing identified")
            << document({empiricalReport.front()}, {}) << none;
        QTest::addRow("35 storeys") << document({StoreyPage(35)}, kTypical) << none;
        QTest::addRow("35 storeys, fullest band") << document({StoreyPage(35)}, Fullest()) << none;
        QTest::addRow("35 storeys, nothing identified") << document({StoreyPage(35)}, {}) << none;
        QTest::addRow("checks over several pages") << document(ChecksPages(12), kTypical) << none;
        // Printer margins wider than 10 mm raise the clearance required on those edges to the
        // printer's margin.
        QTest::addRow("35 storeys, printer with 15 mm borders")
            << document({StoreyPage(35)}, kTypical) << QMarginsF(15, 15, 15, 15);
        // Only the foot is wider than 10 mm here, so only the bottom clearance rises, to 17 mm.
        QTest::addRow("report and sheet, printer with a 17 mm foot")
            << document(empiricalReport, kTypical) << QMarginsF(3.4, 3.4, 3.4, 17);
        QTest::addRow("checks, printer with 12 mm borders")
            << document(ChecksPages(12), Fullest()) << QMarginsF(12, 12, 12, 12);
    }

    void pagesKeepClearOfThePapersEdges() {
        QFETCH(report::PrintedDocument, document);
        QFETCH(QMarginsF, printerMm);
#ifdef Q_OS_WIN
        QSKIP("poppler's pdftoppm runs on Linux only");
#endif
        QTemporaryDir folder;
        const QString pdf = folder.filePath("pages.pdf");
        // QMarginsF::isNull holds when all four sides are zero; WritePdf must return nothing
        // truthy for the write to count as done.
        if (printerMm.isNull()) {
            QVERIFY(!report::WritePdf(document, pdf));
        } else {
            // A PDF printer with these page margins stands in for a printer's unprintable border;
            // the other callbacks are empty, and the PDF path question returns an empty string.
            report::PrintPages(
                nullptr, document,
                {.openPrinter =
                     [&] {
                         auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
                         printer->setOutputFormat(QPrinter::PdfFormat);
                         printer->setOutputFileName(pdf);
                         printer->setPageMargins(printerMm, QPageLayout::Millimeter);
                         return printer;
                     },
                 .whyNoPrinter = {},
                 .askPdfPath = [](QWidget*, const QString&, const QString&) { return QString(); },
                 .tell = {},
                 .askRequest = {},
                 .settings = {},
                 .today = {}});
        }
        constexpr int dpi = 100;
        const QList<QImage> pages = PdfPages(pdf, dpi);
        // One image per page is expected, so a missing or extra page fails before any margin is
        // measured.
        QCOMPARE(pages.size(), qsizetype(document.pages.size()));
        // At 100 dpi one pixel is 25.4 / 100 = 0.254 mm.
        const auto mm = [](int pixels) { return pixels * 25.4 / dpi; };
        const double pixel = mm(1);
        // Each required clearance is 10 mm or the printer's margin, whichever is larger, less one
        // pixel of tolerance. Example: 15 mm borders give 15 - 0.254 = 14.746 mm.
        const double left = std::max(10.0, printerMm.left()) - pixel;
        const double top = std::max(10.0, printerMm.top()) - pixel;
        const double right = std::max(10.0, printerMm.right()) - pixel;
        const double bottom = std::max(10.0, printerMm.bottom()) - pixel;
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QRect ink = InkBounds(pages[i]);
            // Every page must print something, so a blank page fails here rather than passing
            // every margin.
            QVERIFY(!ink.isNull());
            // From the paper's edges to the ink, in mm; a pixel's width is the error: a
            // pixel the ink only enters is counted whole.
            const double fromLeft = mm(ink.left());
            const double fromTop = mm(ink.top());
            // ink.right() is the last inked column, so width - 1 - right counts the blank columns
            // after it. Example: at width 827 and right 780, that is 46 px, or 11.684 mm.
            const double fromRight = mm(pages[i].width() - 1 - ink.right());
            const double fromBottom = mm(pages[i].height() - 1 - ink.bottom());
            const QString where =
                QStringLiteral("page %1: %2 mm from the left, %3 top, %4 right, %5 bottom")
                    .arg(i + 1)
                    .arg(fromLeft, 0, 'f', 1)
                    .arg(fromTop, 0, 'f', 1)
                    .arg(fromRight, 0, 'f', 1)
                    .arg(fromBottom, 0, 'f', 1);
            QVERIFY2(
                fromLeft >= left && fromTop >= top && fromRight >= right && fromBottom >= bottom,
                qPrintable(where));
        }
    }

    // The program's name has one place, the same on every kind of page whatever its
    // band: centred at the foot of the marking area, 10 mm above the paper's edge.
    void markSitsInOnePlace_data() {
        QTest::addColumn<report::Identification>("identification");
        QTest::addColumn<bool>("onePage");
        QTest::addRow("a real project's fields") << kTypical << false;
        QTest::addRow("every field full") << Fullest() << false;
        QTest::addRow("one page, nothing identified") << report::Identification{} << true;
    }

    void markSitsInOnePlace() {
        QFETCH(report::Identification, identification);
        QFETCH(bool, onePage);
#ifdef Q_OS_WIN
        QSKIP("poppler's pdftoppm runs on Linux only");
#endif
        const report::EmpiricalComputation empirical{
            testing_cases::kTallBuilding,
            *seismic::ExplainEmpiricalCoefficients(testing_cases::kTallBuilding)};
        const report::AnalyticalComputation analytical{
            testing_cases::kAnalyticalLowerBound,
            *seismic::ExplainAnalyticalCoefficients(testing_cases::kAnalyticalLowerBound)};
        std::vector<report::ReportPage> kinds{{Page(Report::Empirical), "تجربي"},
                                              report::EmpiricalSheetPage(empirical),
                                              {Page(Report::Analytical), "تحليلي"},
                                              report::AnalyticalSheetPage(analytical),
                                              StoreyPage(35)};
        const std::vector<report::ReportPage> checks = ChecksPages(12);
        kinds.insert(kinds.end(), checks.begin(), checks.end());
        // Cutting the list to one page checks the mark on a lone report page with an empty band.
        if (onePage) kinds.resize(1);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("kinds.pdf");
        QVERIFY(!report::WritePdf({"", kinds, identification, QDate(2026, 12, 13)}, pdf));

        constexpr int dpi = 100;
        const QList<QImage> pages = PdfPages(pdf, dpi);
        QCOMPARE(pages.size(), qsizetype(kinds.size()));
        // The strip from just above the mark to the paper's foot holds the mark alone.
        QImage sheet(pages.front().size(), QImage::Format_RGB32);
        sheet.setDotsPerMeterX(qRound(dpi / 0.0254));
        sheet.setDotsPerMeterY(qRound(dpi / 0.0254));
        // dpi / 25 is 4 pixels, about 1 mm, so the strip starts just above the mark's top and
        // leaves out everything printed higher up.
        const int stripTop =
            int(report::LayOutSheet({}, nullptr, &sheet).mark.topLeft.y()) - dpi / 25;
        const auto strip = [&](const QImage& page) {
            // page.copy shifts coordinates, so strip bounds are relative to stripTop and
            // comparable across pages.
            return InkBounds(page.copy(0, stripTop, page.width(), page.height() - stripTop));
        };
        const QRect first = strip(pages.front());
        QVERIFY(!first.isNull());
        // Centred means left + right equals the width within 2 px. Example: on an 827 px sheet,
        // ink from 300 to 526 sums to 826.
        QVERIFY2(qAbs(first.left() + first.right() - sheet.width()) <= 2,
                 qPrintable(QStringLiteral("%1 to %2").arg(first.left()).arg(first.right())));
        // dpi / 2.54 is about 39.4 px, or 10 mm; adding stripTop turns the strip's bottom back
        // into page coordinates.
        QVERIFY2(sheet.height() - (stripTop + first.bottom()) >= dpi / 2.54,
                 qPrintable(QString::number(stripTop + first.bottom())));
        for (qsizetype i = 1; i < pages.size(); ++i) {
            // The mark's box on each later page must equal the first page's box to the pixel.
            QCOMPARE(strip(pages[i]), first);
        }
    }

    // The checks' tables run on over as many pages as their rows take: every row once and
    // in order, each page's rows under their table's headings on that page, and no
    // headings left at a page's foot without a row under them.
    void checksTablesContinueOnNewPages_data() {
        QTest::addColumn<int>("storeys");
        QTest::addRow("one page") << 2;
        QTest::addRow("drift table turns the page") << 9;
        QTest::addRow("both tables turn the page") << 12;
        QTest::addRow("many pages") << 30;
    }

    void checksTablesContinueOnNewPages() {
        QFETCH(int, storeys);
        const std::vector<report::ReportPage> pages = ChecksPages(storeys);
        QStringList rows;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            // The page's lines row by row, each row's texts from the right.
            QMap<double, QStringList> table;
            for (const ReportLine& line : pages[p].lines) {
                // Direction marks are stripped so cells compare as plain text against the heading
                // word and the Story prefix.
                table[line.y] << desktop::WithoutDirectionMarks(line.pieces.join(""));
            }
            bool underHeadings = false;
            bool headingsWaiting = false;
            for (const QStringList& cells : table) {
                // A heading row opens a table. Any row that is neither a heading nor a storey row
                // closes it, so a storey row after such a row fails.
                if (cells.value(0) == "طبقه") {
                    underHeadings = true;
                    headingsWaiting = true;
                } else if (cells.value(0).startsWith("Story")) {
                    QVERIFY2(underHeadings,
                             qPrintable(QStringLiteral("page %1: %2 without headings")
                                            .arg(p + 1)
                                            .arg(cells.join(" "))));
                    headingsWaiting = false;
                    // The first three cells name the storey, load and direction; drift and torsion
                    // rows both go into `rows`, in page order.
                    rows << cells.mid(0, 3).join(" ");
                } else {
                    underHeadings = false;
                }
            }
            // A flag still set at the page's end means a heading row with no storey row under it.
            QVERIFY2(!headingsWaiting,
                     qPrintable(QStringLiteral("page %1 ends in headings").arg(p + 1)));
        }
        QStringList expected;
        // Two tables, drift then torsion, each in the order ChecksPages builds: storeys from the
        // top down, then load, then direction.
        for (int table = 0; table < 2; ++table) {
            for (int storey = storeys; storey >= 1; --storey) {
                for (const char* load : {"EQX-Drift", "EQY-Drift"}) {
                    for (const char* direction : {"X", "Y"}) {
                        expected
                            << QStringLiteral("Story%1 %2 %3").arg(storey).arg(load, direction);
                    }
                }
            }
        }
        QCOMPARE(rows, expected);
        // Two storeys must fit on one page, and every storey count used above two must spill onto
        // a second.
        QCOMPARE(pages.size() > 1, storeys > 2);
    }

    // Each line read by a right-to-left reader meets these fragments in this order: each
    // lies to the left of the one before. A left-to-right island (a Latin name with its
    // number) is read as one fragment.
    void linesReadInOrder_data() {
        QTest::addColumn<Report>("report");
        QTest::addColumn<QString>("line");  // the field it shows, or its own text
        QTest::addColumn<QStringList>("readingOrder");
        const auto E = Report::Empirical;
        const auto A = Report::Analytical;
        QTest::addRow("title") << E << "K,C"
                               << QStringList{"محاسبه ضرايب", "K,C", "براساس استاندارد", "2800",
                                              "ويرايش"};
        QTest::addRow("analytical title")
            << A << "K,C" << QStringList{"محاسبه ضرايب", "K,C", "براساس"};
        QTest::addRow("period from the analysis")
            << A << "زمان تناوب تحليلي از خروجي"
            << QStringList{"زمان تناوب تحليلي از خروجي", "Etabs"};
        QTest::addRow("25 percent")
            << E << "25 درصد" << QStringList{"زمان تناوب تجربي", "25", "درصد"};
        QTest::addRow("soil row") << E << "List3" << QStringList{"تيپ", "IV", "خطر نسبي متوسط"};
        QTest::addRow("soil row and caption")
            << A << "List3" << QStringList{"تيپ زمين", "IV", "خطر نسبي متوسط"};
        QTest::addRow("importance row")
            << E << "List4" << QStringList{"گروه", "1", "ضريب اهميت", "1/4"};
        // Fragments may lie in different pieces of one line; the order is measured across piece
        // boundaries on the device.
        QTest::addRow("T and B") << E << "Text3"
                                 << QStringList{"ضريب بازتاب", "B = 1.857", "زمان تناوب تجربي",
                                                "T = 0.7", "ثانيه"};
        QTest::addRow("analytical T")
            << A << "Text3" << QStringList{"زمان تحليلي", "T(Etabs ) = 0.85", "ثانيه"};
        QTest::addRow("C for ETABS")
            << E << "Text9" << QStringList{"ضريب زلزله", "C = 0.1083", "براي استفاده در", "ETABS"};
        QTest::addRow("K for ETABS and Cmin")
            << E << "Text5"
            << QStringList{"ضريب زلزله حداقل", "C= 0.042", "K = 1.1", "براي استفاده در", "ETABS"};
        QTest::addRow("infill") << A << "List1" << QStringList{"آيا ميانقاب", "ميکند", "بلي"};
        QTest::addRow("note on 1.25 T")
            << A << "Text7" << QStringList{"ضرايب فوق", "اگر", "1.25T>T(Etabs)", "باشد", "ميشود"};
    }

    void linesReadInOrder() {
        QFETCH(Report, report);
        QFETCH(QString, line);
        QFETCH(QStringList, readingOrder);
        QImage device = Device();
        // The page is built from the computed fields, while the index comes from the marker page;
        // LineShowing's index holds for a page built from any fields.
        const std::vector<PlacedPiece> placed = report::LayOutPage(Page(report), &device);
        const int index = testing_report::LineShowing(Builder(report), line);
        QVERIFY2(index >= 0, qPrintable("no line shows " + line));
        // Starting at infinity lets the first fragment lie anywhere.
        double previous = std::numeric_limits<double>::infinity();
        for (const QString& fragment : readingOrder) {
            const double middle = MiddleOf(placed, index, fragment);
            QVERIFY2(middle >= 0, qPrintable("no " + fragment));
            // Strictly left: equal middles fail as well.
            QVERIFY2(middle < previous, qPrintable(fragment + " is not left of the one before"));
            previous = middle;
        }
    }

    // No two pieces of a line touch: a space the report puts at a piece's end stays
    // between it and its neighbour ("0.85 ثانيه", not "0.85ثانيه"), and pieces that
    // bring no space of their own keep a space's width apart.
    void piecesNeverTouch_data() {
        QTest::addColumn<Report>("report");
        QTest::addRow("empirical") << Report::Empirical;
        QTest::addRow("analytical") << Report::Analytical;
    }

    void piecesNeverTouch() {
        QFETCH(Report, report);
        const std::vector<ReportLine> page = Page(report);
        QImage device = Device();
        const std::vector<PlacedPiece> placed = report::LayOutPage(page, &device);
        int joins = 0;
        // Neighbouring pieces in the placed list are compared only when they share a line; the
        // list runs left to right, so the gap is the later piece's left minus the earlier one's
        // right.
        for (std::size_t i = 1; i < placed.size(); ++i) {
            if (placed[i].line != placed[i - 1].line) continue;
            const ReportLine& line = page[placed[i].line];
            // The space width uses the line's own face and size, so lines in different fonts are
            // held to their own measure.
            const double space = QFontMetricsF(desktop::FaceFont(line.face, line.size), &device)
                                     .horizontalAdvance(' ');
            const double gap = placed[i].topLeft.x() - placed[i - 1].right();
            // The 1% slack absorbs rounding in the layout's advances.
            QVERIFY2(gap >= space * 0.99,
                     qPrintable(QStringLiteral("line %1: «%2» and «%3» are %4 px apart")
                                    .arg(placed[i].line + 1)
                                    .arg(placed[i - 1].layout->text(), placed[i].layout->text())
                                    .arg(gap)));
            ++joins;
        }
        // At least ten neighbouring pairs must have been checked, so a page that places few pieces
        // side by side cannot pass by default.
        QVERIFY(joins >= 10);
    }

    // The unit follows the number with the space the report puts before it, on the
    // number's side.
    void leadingSpaceOfAPersianPieceStaysOnItsLeft() {
        QImage device = Device();
        const QFont font = desktop::FaceFont(desktop::Face::ReportNazanin, 16);
        const double space = QFontMetricsF(font, &device).horizontalAdvance(' ');
        const std::vector<PlacedPiece> alone =
            report::LayOutPage({{1, 1, desktop::Face::ReportNazanin, 16, {"ثانيه"}}}, &device);
        const std::vector<PlacedPiece> spaced =
            report::LayOutPage({{1, 1, desktop::Face::ReportNazanin, 16, {" ثانيه"}}}, &device);
        // The only difference between the two pieces is the leading space, and the spaced piece
        // must start exactly one space width right of the bare one.
        QCOMPARE(spaced.front().topLeft.x(), alone.front().topLeft.x() + space);
    }

    // A Latin name or address inside a Persian line keeps its Latin digits: its run is set
    // in the Latin face, since the Persian one draws every digit as a Persian digit.
    void latinRunsOfAPersianLineAreSetInTheLatinFace() {
        QImage device = Device();
        // The run length compared below is that of the wrapped name, so it includes whatever
        // InItsOwnDirection adds.
        const QString name = desktop::InItsOwnDirection("Story2");
        const std::vector<PlacedPiece> placed = report::LayOutPage(
            {{1, 1, desktop::Face::ReportNazanin, 12, {"در طبقه " + name + " مجاز است"}}}, &device);
        QCOMPARE(placed.size(), std::size_t(1));
        const QList<QTextLayout::FormatRange> runs = placed.front().layout->formats();
        // One format range alone: only the Latin run is given its own font, and the Persian text
        // keeps the layout's default face.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.front().length, name.size());
        QCOMPARE(runs.front().format.font().family(),
                 desktop::FaceFont(desktop::Face::ReportArial, 12).family());
    }
};

QTEST_MAIN(ReportLayoutTest)
#include "report_layout_test.moc"
