#include <QFontMetricsF>
#include <QImage>
#include <QMap>
#include <QtTest>

#include "coefficient_reports.h"
#include "computed_texts.h"
#include "fonts.h"
#include "report_line.h"

using report::FieldSource;
using report::PlacedPiece;
using report::ReportLine;

namespace {

enum class Report { Empirical, Analytical };

// The fields of the two windows after a calculation, with the texts the windows write.
FieldSource ComputedFields() {
    QMap<QString, QString> texts{{"Text10", "    ضريب زلزله حداقل C= 0.042"}};
    for (const auto& [name, text] :
         testing_report::ComputedBoxes() + testing_report::ComputedLabels()) {
        texts.insert(name, text);
    }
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
    return FieldSource{[texts](const QString& name) { return texts.value(name); },
                       [rows](const QString& name) { return rows.value(name); }};
}

// The analytical window's period line and note differ from the empirical window's.
FieldSource AnalyticalFields() {
    const FieldSource common = ComputedFields();
    const QMap<QString, QString> texts{
        {"Text3", "  زمان تحليلي T(Etabs ) = 0.85 ثانيه "},
        {"Text7", "ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر"},
        {"Text11", "1.25T>T(Etabs) "},
        {"Text12", "باشد براي طراحي المان استفاده ميشود"},
    };
    return FieldSource{[texts, common](const QString& name) {
                           return texts.contains(name) ? texts.value(name) : common.text(name);
                       },
                       common.selectedRow};
}

std::vector<ReportLine> Page(Report report) {
    return report == Report::Empirical ? report::EmpiricalReportPage(ComputedFields())
                                       : report::AnalyticalReportPage(AnalyticalFields());
}

// An A4 sheet less a 5 mm border, at 100 dots per inch, to lay pages out for.
QImage Device() {
    QImage image(787, 1130, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(100 / 0.0254));
    image.setDotsPerMeterY(qRound(100 / 0.0254));
    return image;
}

// Where `fragment` of line `line` (counted from 1) lands across the device: the middle
// of its glyphs; -1 when the line does not hold it.
double MiddleOf(const std::vector<PlacedPiece>& placed, int line, const QString& fragment) {
    for (const PlacedPiece& piece : placed) {
        if (piece.line != std::size_t(line - 1)) continue;
        const int at = int(piece.layout->text().indexOf(fragment));
        if (at < 0) continue;
        const QTextLine text = piece.textLine();
        return piece.topLeft.x() + (text.cursorToX(at) + text.cursorToX(at + fragment.size())) / 2;
    }
    return -1;
}

}  // namespace

Q_DECLARE_METATYPE(Report)

class ReportLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { desktop::LoadBundledFonts(); }

    // Each line read by a right-to-left reader meets these fragments in this order: each
    // lies to the left of the one before. A left-to-right island (a Latin name with its
    // number) is read as one fragment.
    void linesReadInOrder_data() {
        QTest::addColumn<Report>("report");
        QTest::addColumn<int>("line");
        QTest::addColumn<QStringList>("readingOrder");
        const auto E = Report::Empirical;
        const auto A = Report::Analytical;
        QTest::addRow("title") << E << 1
                               << QStringList{"محاسبه ضرايب", "K,C", "براساس استاندارد", "2800",
                                              "ويرايش"};
        QTest::addRow("analytical title") << A << 1 << QStringList{"محاسبه ضرايب", "K,C", "براساس"};
        QTest::addRow("period from the analysis")
            << A << 4 << QStringList{"زمان تناوب تحليلي از خروجي", "Etabs"};
        QTest::addRow("25 percent") << E << 12 << QStringList{"زمان تناوب تجربي", "25", "درصد"};
        QTest::addRow("soil row") << E << 15 << QStringList{"تيپ", "IV", "خطر نسبي متوسط"};
        QTest::addRow("soil row and caption")
            << A << 11 << QStringList{"تيپ زمين", "IV", "خطر نسبي متوسط"};
        QTest::addRow("importance row") << E << 11 << QStringList{"گروه", "1", "ضريب اهميت", "1/4"};
        QTest::addRow("T and B") << E << 19
                                 << QStringList{"ضريب بازتاب", "B = 1.857", "زمان تناوب تجربي",
                                                "T = 0.7", "ثانيه"};
        QTest::addRow("analytical T")
            << A << 14 << QStringList{"زمان تحليلي", "T(Etabs ) = 0.85", "ثانيه"};
        QTest::addRow("C for ETABS")
            << E << 20 << QStringList{"ضريب زلزله", "C = 0.1083", "براي استفاده در", "ETABS"};
        QTest::addRow("K for ETABS and Cmin")
            << E << 21
            << QStringList{"ضريب زلزله حداقل", "C= 0.042", "K = 1.1", "براي استفاده در", "ETABS"};
        QTest::addRow("infill") << A << 8 << QStringList{"آيا ميانقاب", "ميکند", "بلي"};
        QTest::addRow("note on 1.25 T")
            << A << 18 << QStringList{"ضرايب فوق", "اگر", "1.25T>T(Etabs)", "باشد", "ميشود"};
    }

    void linesReadInOrder() {
        QFETCH(Report, report);
        QFETCH(int, line);
        QFETCH(QStringList, readingOrder);
        QImage device = Device();
        const std::vector<PlacedPiece> placed = report::LayOutPage(Page(report), &device);
        double previous = std::numeric_limits<double>::infinity();
        for (const QString& fragment : readingOrder) {
            const double middle = MiddleOf(placed, line, fragment);
            QVERIFY2(middle >= 0, qPrintable("no " + fragment));
            QVERIFY2(middle < previous, qPrintable(fragment + " is not left of the one before"));
            previous = middle;
        }
    }

    // No two pieces of a line touch: a space the Part puts at a piece's end stays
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
        for (std::size_t i = 1; i < placed.size(); ++i) {
            if (placed[i].line != placed[i - 1].line) continue;
            const ReportLine& line = page[placed[i].line];
            const double space = QFontMetricsF(desktop::FaceFont(line.face, line.size), &device)
                                     .horizontalAdvance(' ');
            const double gap = placed[i].topLeft.x() - placed[i - 1].right();
            QVERIFY2(gap >= space * 0.99,
                     qPrintable(QStringLiteral("line %1: «%2» and «%3» are %4 px apart")
                                    .arg(placed[i].line + 1)
                                    .arg(placed[i - 1].layout->text(), placed[i].layout->text())
                                    .arg(gap)));
            ++joins;
        }
        QVERIFY(joins >= 10);
    }

    // The issue's own case: the unit follows the number with the space the Part puts
    // before it, on the number's side.
    void leadingSpaceOfAPersianPieceStaysOnItsLeft() {
        QImage device = Device();
        const QFont font = desktop::FaceFont(desktop::Face::ReportNazanin, 16);
        const double space = QFontMetricsF(font, &device).horizontalAdvance(' ');
        const std::vector<PlacedPiece> alone =
            report::LayOutPage({{1, 1, desktop::Face::ReportNazanin, 16, {"ثانيه"}}}, &device);
        const std::vector<PlacedPiece> spaced =
            report::LayOutPage({{1, 1, desktop::Face::ReportNazanin, 16, {" ثانيه"}}}, &device);
        QCOMPARE(spaced.front().topLeft.x(), alone.front().topLeft.x() + space);
    }
};

QTEST_MAIN(ReportLayoutTest)
#include "report_layout_test.moc"
