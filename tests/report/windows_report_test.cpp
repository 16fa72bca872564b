#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "application.h"
#include "coefficient_reports.h"
#include "controls.h"
#include "form_eq.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "print_actions.h"
#include "report_lines.h"
#include "zoom.h"

using report::FieldSource;
using report::ReportLine;
using WindowFactory = std::function<std::unique_ptr<QWidget>()>;

namespace {

QStringList Texts(const std::vector<ReportLine>& page) {
    QStringList texts;
    for (const ReportLine& line : page) texts << line.pieces.join(QStringLiteral("|"));
    return texts;
}

// What the windows hold when they open: the typed numbers, factor labels of one
// space, empty results and no list row selected.
FieldSource OpeningFields(const QString& text1) {
    return FieldSource{[text1](const QString& name) {
                           if (name == "Text2") return QStringLiteral("2500");
                           if (name == "Text1") return text1;
                           return name.startsWith("Label1(") ? QStringLiteral(" ") : QString();
                       },
                       [](const QString&) { return QString(); }};
}

// Chooses the first row of every list and presses the compute button.
void ChooseAndCompute(QWidget* window) {
    for (QListWidget* list : window->findChildren<QListWidget*>()) list->setCurrentRow(0);
    window->findChild<QPushButton*>("Command1")->click();
}

// The pieces of `page` that came out empty.
QStringList EmptyPieces(const std::vector<ReportLine>& page) {
    QStringList empty;
    for (std::size_t i = 0; i < page.size(); ++i) {
        for (const QString& piece : page[i].pieces) {
            if (piece.isEmpty()) empty << QStringLiteral("line %1").arg(i + 1);
        }
    }
    return empty;
}

// A channel that saves what a window prints as a PDF file in `folder`, the sheet added
// as `addSheet` says, without asking anything.
report::PrintChannel SavingChannel(const QTemporaryDir& folder, bool addSheet) {
    return report::PrintChannel{
        .openPrinter = [] { return std::unique_ptr<QPrinter>(); },
        .whyNoPrinter = [] { return report::PrinterProblem{}; },
        .askPdfPath = [&folder](QWidget*, const QString&,
                                const QString&) { return folder.filePath("printed.pdf"); },
        .tell = [](QWidget*, const QString& message) { QFAIL(qPrintable(message)); },
        .askRequest =
            [addSheet](QWidget*, const report::PrintSettings& remembered, QDate, bool) {
                report::PrintSettings settings = remembered;
                settings.addSheet = addSheet;
                return std::optional(report::PrintRequest{.settings = settings});
            },
        .settings =
            [&folder] {
                return std::make_unique<QSettings>(folder.filePath("settings.ini"),
                                                   QSettings::IniFormat);
            },
        .today = [] { return QDate(2026, 12, 13); },
    };
}

// The text of each page of the PDF file `path`, through poppler's pdftotext.
QStringList PdfPages(const QString& path) {
    QProcess process;
    process.start(QStandardPaths::findExecutable("pdftotext"), {"-enc", "UTF-8", path, "-"});
    process.waitForFinished();
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

QString BoxText(const QWidget* window, const char* name) {
    return window->findChild<QLineEdit*>(name)->text();
}

}  // namespace

Q_DECLARE_METATYPE(WindowFactory)
Q_DECLARE_METATYPE(testing_report::PageBuilder)

// The reports read the real windows by their controls' names.
class WindowsReportTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        ui::ConfigureApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void empiricalWindowRightAfterOpening() {
        ui::Form_Tarvo window(nullptr);
        QCOMPARE(Texts(report::EmpiricalReportPage(report::WindowFields(&window))),
                 Texts(report::EmpiricalReportPage(OpeningFields("20"))));
    }

    void analyticalWindowRightAfterOpening() {
        ui::Form_Tarvotahlili window(nullptr);
        QCOMPARE(Texts(report::AnalyticalReportPage(report::WindowFields(&window))),
                 Texts(report::AnalyticalReportPage(OpeningFields("2"))));
    }

    // After a calculation with a row chosen in every list, every field the page reads
    // has text, so no name is missed.
    void empiricalWindowAfterACalculation() {
        ui::Form_Tarvo window(nullptr);
        ChooseAndCompute(&window);
        const std::vector<ReportLine> page =
            report::EmpiricalReportPage(report::WindowFields(&window));
        QCOMPARE(EmptyPieces(page), QStringList());
        QCOMPARE(page[testing_report::LineShowing(report::EmpiricalReportPage, "List1")].pieces,
                 QStringList{window.findChild<QListWidget*>("List1")->item(0)->text()});
    }

    void analyticalWindowAfterACalculation() {
        ui::Form_Tarvotahlili window(nullptr);
        ChooseAndCompute(&window);
        const std::vector<ReportLine> page =
            report::AnalyticalReportPage(report::WindowFields(&window));
        QCOMPARE(EmptyPieces(page), QStringList());
        QCOMPARE(
            page[testing_report::LineShowing(report::AnalyticalReportPage, "Text7")].pieces.join(
                ""),
            QStringLiteral("باشد براي طراحي المان استفاده ميشود"
                           "1.25T>T(Etabs) "
                           "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر"));
    }

    // Every field a page reads is a control of its window, read once, and every result
    // of the window is on its page but those shown there through another field.
    void everyResultOnThePageOnce_data() {
        QTest::addColumn<WindowFactory>("make");
        QTest::addColumn<testing_report::PageBuilder>("build");
        QTest::addColumn<QStringList>("shownOtherwise");
        // The empirical window repeats the typed height and the chosen system's name;
        // the analytical page shows the system only through its factors. Neither page
        // prints the window's base-shear line: V is the calculation sheet's.
        QTest::newRow("empirical")
            << WindowFactory([] { return std::unique_ptr<QWidget>(new ui::Form_Tarvo(nullptr)); })
            << testing_report::PageBuilder(report::EmpiricalReportPage)
            << QStringList{"Text11", "Label1(5)", "Text4"};
        QTest::newRow("analytical") << WindowFactory([] {
            return std::unique_ptr<QWidget>(new ui::Form_Tarvotahlili(nullptr));
        }) << testing_report::PageBuilder(report::AnalyticalReportPage)
                                    << QStringList{"Label1(1)", "Text4"};
    }

    void everyResultOnThePageOnce() {
        QFETCH(WindowFactory, make);
        QFETCH(testing_report::PageBuilder, build);
        QFETCH(QStringList, shownOtherwise);
        const std::unique_ptr<QWidget> window = make();
        // Every piece the fields filled, by the name of its field.
        QMap<QString, int> read;
        const QRegularExpression marker(QStringLiteral("^ [<\\[](.+)[>\\]] $"));
        for (const ReportLine& line : build(testing_report::MarkerFields())) {
            for (const QString& piece : line.pieces) {
                const QRegularExpressionMatch match = marker.match(piece);
                if (match.hasMatch()) ++read[match.captured(1)];
            }
        }
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            QVERIFY2(window->findChild<QWidget*>(it.key()) != nullptr, qPrintable(it.key()));
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        }
        for (const QWidget* output : ui::ControlsWithRole(window.get(), ui::Role::Output)) {
            const QString name = output->objectName();
            QVERIFY2(read.contains(name) != shownOtherwise.contains(name), qPrintable(name));
        }
    }

    // The page is the same whatever the window's zoom: its places, faces and sizes are
    // the page's own.
    void pageDoesNotFollowTheWindowZoom() {
        ui::Form_Tarvo window(nullptr);
        ChooseAndCompute(&window);
        const auto placed = [&window] {
            QStringList lines;
            for (const ReportLine& line :
                 report::EmpiricalReportPage(report::WindowFields(&window))) {
                lines << QStringLiteral("%1 %2 %3 %4")
                             .arg(line.x)
                             .arg(line.y)
                             .arg(line.size)
                             .arg(line.pieces.join(QStringLiteral("|")));
            }
            return lines;
        };
        const QStringList atDefault = placed();
        for (double zoom : {0.8, 2.0}) {
            ui::ApplyZoom(&window, zoom);
            QCOMPARE(placed(), atDefault);
        }
    }

    // A coefficient window prints its page and, when asked, the sheet of the
    // calculation behind its results, whose numbers are the window's.
    void coefficientWindowsPrintTheirSheet() {
#ifdef Q_OS_WIN
        QSKIP("poppler's pdftotext runs on Linux only");
#endif
        ui::Form_Tarvo window(nullptr);
        ChooseAndCompute(&window);
        QTemporaryDir folder;
        const QString pdf = folder.filePath("printed.pdf");
        ui::PrintWindowReport(&window, report::Asking::Always, SavingChannel(folder, true));
        const QStringList pages = PdfPages(pdf);
        QCOMPARE(pages.size(), 2);
        // "ضريب زلزله C = 0.1234" and the like: the number ends each result box.
        for (const char* box : {"Text8", "Text7", "Text3", "Text6", "Text4", "Text5"}) {
            const QString number = BoxText(&window, box)
                                       .split(u' ', Qt::SkipEmptyParts)
                                       .filter(QRegularExpression("^[0-9.]+$"))
                                       .value(0);
            QVERIFY2(!number.isEmpty(), box);
            QVERIFY2(pages[1].contains(" = " + number), qPrintable(number + "\n" + pages[1]));
        }
        ui::PrintWindowReport(&window, report::Asking::Always, SavingChannel(folder, false));
        QCOMPARE(PdfPages(pdf).size(), 1);
    }

    // Before any calculation there is no sheet to add.
    void noSheetBeforeACalculation() {
        ui::Form_Tarvotahlili window(nullptr);
        QCOMPARE(report::AnalyticalReport(&window, std::nullopt).sheet.size(), std::size_t(0));
    }

    // The storey window prints one page; before its first calculation Print computes
    // first, so the page and the window show the same results.
    void storeyWindowComputesThenPrints() {
#ifdef Q_OS_WIN
        QSKIP("poppler's pdftotext runs on Linux only");
#endif
        ui::Form_EQ window(nullptr);
        QVERIFY(BoxText(&window, "Text6").isEmpty());
        QTemporaryDir folder;
        ui::PrintWindowReport(&window, report::Asking::Never, SavingChannel(folder, true));
        QVERIFY(BoxText(&window, "Text6").startsWith("100"));
        const QStringList pages = PdfPages(folder.filePath("printed.pdf"));
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].contains("V = C × W = 0.1 × 1000 = 100 ton"), qPrintable(pages[0]));
        QVERIFY2(pages[0].contains("Mr / Mo = 7700 / 2100 = 3.67"), qPrintable(pages[0]));
    }
};

QTEST_MAIN(WindowsReportTest)
#include "windows_report_test.moc"
