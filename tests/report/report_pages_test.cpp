/*
 * Checks the line lists that the empirical and analytical report builders return, without laying
 * them out. It covers line coordinates and order, the closing factor lines, what a page shows
 * before any calculation, and the adapter that reads a live window's controls. Lines are found
 * with testing_report::LineShowing on a marker-filled page, and the same index is then read from a
 * page built from other fields. Describe flattens a line into one string, so a failing comparison
 * names it.
 */
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QtTest>

#include "coefficient_reports.h"
#include "factor_labels.h"
#include "report_lines.h"

using report::FieldSource;
using report::ReportLine;
using testing_report::Field;
using testing_report::MarkerFields;
using testing_report::PageBuilder;

namespace {

// A field source answering from fixed maps; names it does not hold read as empty.
FieldSource FakeFields(const QMap<QString, QString>& texts, const QMap<QString, QString>& rows) {
    // QMap::value gives an empty string for any name not held, which stands for an empty box or an
    // unselected list.
    return FieldSource{[texts](const QString& name) { return texts.value(name); },
                       [rows](const QString& name) { return rows.value(name); }};
}

QString Spaces(int count) {
    return QString(count, u' ');
}

// Gives a short direction name for Describe.
QString DirectionName(Qt::LayoutDirection direction) {
    switch (direction) {
        case Qt::LeftToRight:
            return QStringLiteral("ltr");
        case Qt::RightToLeft:
            return QStringLiteral("rtl");
        case Qt::LayoutDirectionAuto:
            // Falls through to the shared return below, which also covers any value outside the
            // enum.
            break;
    }
    return QStringLiteral("auto");
}

// One line as text, piece boundaries marked, so a failing comparison names the line.
QString Describe(int number, const ReportLine& line) {
    // Joining with »« puts the boundaries between pieces inside the outer guillemets.
    return QStringLiteral("#%1 (%2, %3) %4 %5 %6 «%7»")
        .arg(number)
        .arg(line.x)
        .arg(line.y)
        .arg(static_cast<int>(line.face))
        .arg(line.size)
        .arg(DirectionName(line.direction))
        .arg(line.pieces.join(QStringLiteral("»«")));
}

// The texts the windows hold right after opening: the typed numbers, blank factor
// labels, empty results, no list row selected.
FieldSource OpeningFields(const QString& text1) {
    // Text1 differs by report: the empirical page reads it as a height and the analytical page as
    // a period.
    QMap<QString, QString> texts{{"Text2", "2500"}, {"Text1", text1}};
    // These factor labels hold a single space, as blank labels do.
    for (int index : {14, 15, 16, 17, 19, 20, 21, 22}) {
        texts.insert(QStringLiteral("Label1(%1)").arg(index), " ");
    }
    return FakeFields(texts, {});
}

enum class Report { Empirical, Analytical };

}  // namespace

// PageBuilder is a plain function pointer; registering it lets a data row carry either builder.
Q_DECLARE_METATYPE(PageBuilder)

class ReportPagesTest : public QObject {
    Q_OBJECT

  private slots:
    // The lines run down the page in the order they are listed, each inside the page.
    void linesRunDownThePage_data() {
        QTest::addColumn<PageBuilder>("build");
        QTest::newRow("empirical") << PageBuilder(report::EmpiricalReportPage);
        QTest::newRow("analytical") << PageBuilder(report::AnalyticalReportPage);
    }

    void linesRunDownThePage() {
        QFETCH(PageBuilder, build);
        const std::vector<ReportLine> page = build(MarkerFields());
        QVERIFY(!page.empty());
        for (std::size_t i = 0; i < page.size(); ++i) {
            QVERIFY2(page[i].x >= 0 && page[i].y >= 0, qPrintable(Describe(int(i) + 1, page[i])));
            if (i > 0) {
                // y may stay equal between lines but never decrease.
                QVERIFY2(page[i].y >= page[i - 1].y, qPrintable(Describe(int(i) + 1, page[i])));
            }
        }
    }

    // Both pages close with the lateral system's factors, each its caption, " = " and its
    // value, read from the window's labels in pairs.
    void bothPagesCloseWithTheFactors() {
        const std::vector<ReportLine> empirical = report::EmpiricalReportPage(MarkerFields());
        const std::vector<ReportLine> analytical = report::AnalyticalReportPage(MarkerFields());
        // The last `count` lines of each page must be the factor lines, in kFactorLabels' order.
        const std::size_t count = std::size(desktop::kFactorLabels);
        QVERIFY(empirical.size() > count && analytical.size() > count);
        for (std::size_t k = 0; k < count; ++k) {
            const ReportLine& line = empirical[empirical.size() - count + k];
            const desktop::FactorLabels& factor = desktop::kFactorLabels[k];
            QCOMPARE(line.pieces, (QStringList{Field(factor.name), " = ", Field(factor.value)}));
            // Describe with number 0 compares position, face, size, direction and pieces, so both
            // pages must end in identical factor lines.
            QCOMPARE(Describe(0, analytical[analytical.size() - count + k]), Describe(0, line));
        }
    }

    // Printing before any calculation: the typed numbers, blank list lines and only the
    // separators of the result and factor lines.
    void pagesRightAfterOpening_data() {
        QTest::addColumn<Report>("report");
        QTest::addColumn<QStringList>("lines");  // each by the field it shows (report_lines.h)
        QTest::addColumn<QString>("text");
        const auto E = Report::Empirical;
        const auto A = Report::Analytical;
        const QStringList factors{"Label1(14)", "Label1(15)", "Label1(16)", "Label1(17)"};
        QTest::addRow("empirical weight") << E << QStringList{"Text2"} << "2500 ton";
        QTest::addRow("empirical height") << E << QStringList{"Text1"} << "20 m";
        QTest::addRow("empirical lists")
            << E << QStringList{"List5", "List1", "List2", "List4", "List7", "List3", "List6"}
            << "";
        QTest::addRow("empirical hazard level") << E << QStringList{"List8"} << " نوع پهنه با ";
        QTest::addRow("empirical T and B") << E << QStringList{"Text3"} << Spaces(21);
        QTest::addRow("empirical C") << E << QStringList{"Text9"} << "";
        QTest::addRow("empirical K and Cmin") << E << QStringList{"Text5"} << Spaces(16);
        QTest::addRow("empirical factors") << E << factors << "  =  ";
        QTest::addRow("analytical weight") << A << QStringList{"Text2"} << "2500 ton";
        QTest::addRow("analytical period") << A << QStringList{"Text1"} << "2 ثانيه";
        QTest::addRow("analytical lists") << A << QStringList{"List6", "List2", "List4"} << "";
        QTest::addRow("analytical infill")
            << A << QStringList{"List1"} << "آيا ميانقاب مانع براي حرکت قاب ايجاد ميکند ؟";
        QTest::addRow("analytical soil") << A << QStringList{"List3"} << " تيپ زمين ";
        QTest::addRow("analytical hazard level") << A << QStringList{"List8"} << " نوع پهنه با ";
        QTest::addRow("analytical T and B") << A << QStringList{"Text3"} << Spaces(24);
        QTest::addRow("analytical C") << A << QStringList{"Text9"} << Spaces(2);
        QTest::addRow("analytical K, Cmin, note")
            << A << QStringList{"Text5", "Text10", "Text7"} << "";
        QTest::addRow("analytical factors") << A << factors << "  =  ";
    }

    void pagesRightAfterOpening() {
        QFETCH(Report, report);
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        const bool empirical = report == Report::Empirical;
        const PageBuilder build =
            empirical ? report::EmpiricalReportPage : report::AnalyticalReportPage;
        // The empirical page gets 20, shown as 20 m; the analytical page gets 2, shown with its
        // unit.
        const std::vector<ReportLine> page = build(OpeningFields(empirical ? "20" : "2"));
        for (const QString& key : lines) {
            // The line is found on the marker page, then read from the page built from the opening
            // fields.
            const int line = testing_report::LineShowing(build, key);
            QVERIFY2(line >= 0, qPrintable("no line shows " + key));
            // No list has a selected row, so lines showing only lists join to an empty string.
            QCOMPARE(page.at(line).pieces.join(""), text);
        }
    }

    // The live-window adapter reads boxes, labels and list selections by name, exactly
    // as they stand.
    void windowFieldsReadTheControlsByName() {
        QWidget window;
        (new QLineEdit(" 2500 ", &window))->setObjectName("Text2");
        (new QLabel(" ", &window))->setObjectName("Label1(14)");
        auto* infill = new QListWidget(&window);
        infill->setObjectName("List1");
        infill->addItems({"        بلي   ", "خير"});
        infill->item(0)->setSelected(true);
        auto* soil = new QListWidget(&window);
        soil->setObjectName("List3");
        soil->addItems({"I  تيپ", "II  تيپ"});
        // NoUpdate moves the current row without selecting it, so the adapter must report no
        // selection.
        soil->setCurrentRow(1, QItemSelectionModel::NoUpdate);

        const FieldSource fields = report::WindowFields(&window);
        QCOMPARE(fields.text("Text2"), " 2500 ");
        QCOMPARE(fields.text("Label1(14)"), " ");
        // A name with no matching control reads as empty rather than failing.
        QCOMPARE(fields.text("Text99"), "");
        QCOMPARE(fields.selectedRow("List1"), "        بلي   ");
        QCOMPARE(fields.selectedRow("List3"), "");  // a current row is not a selection
    }
};

QTEST_MAIN(ReportPagesTest)
#include "report_pages_test.moc"
