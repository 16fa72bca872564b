#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "application.h"
#include "coefficient_reports.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "zoom.h"

using report::FieldSource;
using report::ReportLine;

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

}  // namespace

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
        QCOMPARE(page[8].pieces,
                 QStringList{window.findChild<QListWidget*>("List1")->item(0)->text()});
    }

    void analyticalWindowAfterACalculation() {
        ui::Form_Tarvotahlili window(nullptr);
        ChooseAndCompute(&window);
        const std::vector<ReportLine> page =
            report::AnalyticalReportPage(report::WindowFields(&window));
        QCOMPARE(EmptyPieces(page), QStringList());
        QCOMPARE(page[17].pieces.join(""),
                 QStringLiteral("باشد براي طراحي المان استفاده ميشود"
                                "1.25T>T(Etabs) "
                                "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر"));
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
};

QTEST_MAIN(WindowsReportTest)
#include "windows_report_test.moc"
