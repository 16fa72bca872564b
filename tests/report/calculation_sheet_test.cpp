// The calculation sheets and the storey distribution's page: every number on them is
// the number of the calculation's result record, written with the windows' digits,
// and every page keeps its texts apart and leaves room for the footer band.
#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRawFont>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include "calculation_sheet.h"
#include "coefficient_cases.h"
#include "fonts.h"
#include "footer_band.h"
#include "identifications.h"
#include "modal_windows.h"
#include "number_text.h"
#include "print_dialog.h"
#include "shown_decimals.h"
#include "storey_report.h"

namespace lateral = testing_cases::lateral;

using report::ReportLine;
using report::ReportPage;
using testing_report::WhenModalOpens;
using namespace testing_cases;

namespace {

constexpr int kDpi = 100;
const QDate kDay(2026, 12, 13);

QString Rounded(float value, int decimals) {
    return QString::fromStdString(seismic::RoundedText(value, decimals));
}
QString Rounded(double value, int decimals) {
    return QString::fromStdString(seismic::RoundedText(value, decimals));
}

QStringList Texts(const ReportPage& page) {
    QStringList texts;
    for (const ReportLine& line : page.lines) texts << line.pieces.join("");
    return texts;
}

// What the page says `symbol` comes to: the value after the last " = " of the last
// line that opens with "symbol = ".
QString Outcome(const QStringList& texts, const QString& symbol) {
    QString found;
    for (const QString& text : texts) {
        if (text.startsWith(symbol + " = ")) found = text.mid(text.lastIndexOf(" = ") + 3);
    }
    return found;
}

// An A4 sheet at `kDpi`.
QImage Sheet() {
    QImage image(int(21 / 2.54 * kDpi), int(29.7 / 2.54 * kDpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    return image;
}

QRectF Box(const report::PlacedPiece& piece) {
    return {piece.topLeft, QPointF(piece.right(), piece.bottom())};
}

using testing_report::Fullest;
using testing_report::kTypical;

// Whether `page` lays out with every text in the sheet's marking area, at its own size,
// no two texts of different lines touching, and the footer band of `identification`
// in the room the texts leave, the sheet drawn at its size unless `shrinks`.
void ExpectFits(const ReportPage& page, const report::Identification& identification,
                bool shrinks = false) {
    QImage device = Sheet();
    const std::vector<report::PlacedPiece> placed = report::LayOutPage(page.lines, &device);
    const QRectF area = report::MarkingArea(&device);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QString text = placed[i].layout->text();
        QVERIFY2(area.contains(Box(placed[i])), qPrintable(text));
        const ReportLine& line = page.lines[placed[i].line];
        // No line was set smaller to fit.
        QCOMPARE(placed[i].layout->font().pointSizeF(),
                 desktop::FaceFont(line.face, line.size).pointSizeF());
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            if (placed[j].line == placed[i].line) continue;
            QVERIFY2(!Box(placed[i]).intersects(Box(placed[j])),
                     qPrintable(text + " / " + placed[j].layout->text()));
        }
    }
    // Every character is in one of the line's own bundled faces: none comes from a
    // face the machine happens to have.
    for (const ReportLine& line : page.lines) {
        const QFont font = desktop::FaceFont(line.face, line.size);
        for (const QChar c : line.pieces.join("")) {
            if (c.isSpace() || c.category() == QChar::Other_Format) continue;
            const QStringList families = font.families();
            QVERIFY2(std::any_of(families.begin(), families.end(),
                                 [c](const QString& family) {
                                     return QRawFont::fromFont(QFont(family)).supportsCharacter(c);
                                 }),
                     qPrintable(QString(c) + " in " + line.pieces.join("")));
        }
    }
    const report::FooterBand band{.identification = identification,
                                  .date = kDay,
                                  .pageIdentity = page.identity,
                                  .page = 2,
                                  .pages = 2};
    const report::SheetLayout sheet = report::LayOutSheet(page.lines, &band, &device);
    QCOMPARE(sheet.fit.m11() < 1, shrinks);
    QVERIFY(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(sheet.bounds()));
    for (const QRectF& column : sheet.band->columns) {
        for (const report::PlacedPiece& piece : placed) {
            QVERIFY2(!sheet.fit.mapRect(Box(piece)).intersects(column),
                     qPrintable(piece.layout->text()));
        }
    }
}

report::EmpiricalComputation Empirical(const seismic::EmpiricalInputs& in) {
    return {in, *seismic::ExplainEmpiricalCoefficients(in)};
}
report::AnalyticalComputation Analytical(const seismic::AnalyticalInputs& in) {
    return {in, *seismic::ExplainAnalyticalCoefficients(in)};
}

seismic::DistributionInputs Storeys(int count, float T) {
    seismic::DistributionInputs in{.C = 0.1f, .T = T, .L = 20.0f, .Wf = 500.0f, .storeys = {}};
    for (int i = 0; i < count; ++i) in.storeys[std::size_t(i)] = {100.0f, 3.0f};
    return in;
}

report::DistributionComputation Distribution(const seismic::DistributionInputs& in) {
    return {in, *seismic::ExplainStoreyDistribution(in)};
}

// Every list at its last row, so that the longest rows of each are on the sheet.
seismic::EmpiricalInputs LongestRows(int lateralSystem) {
    return {.H = 123.456f,
            .W = 98765.4f,
            .infill = 1,
            .zone = 3,
            .soil = 4,
            .importance = 3,
            .periodSystem = 4,
            .lateralSystem = lateralSystem,
            .increase = 1,
            .hazardLevel = 1};
}

}  // namespace

Q_DECLARE_METATYPE(seismic::CoefficientResult)
Q_DECLARE_METATYPE(ReportPage)
Q_DECLARE_METATYPE(report::Identification)

class CalculationSheetTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { desktop::LoadBundledFonts(); }

    // The value each step comes to on the sheet is the result record's value, in the
    // windows' digits: the period, B1, N, B, C with its lower bound, V and K.
    void sheetShowsTheResults_data() {
        QTest::addColumn<ReportPage>("page");
        QTest::addColumn<seismic::CoefficientResult>("result");
        QTest::addColumn<QString>("governing");
        const auto empirical = [](const char* name, const seismic::EmpiricalInputs& in,
                                  const QString& governing) {
            const report::EmpiricalComputation c = Empirical(in);
            QTest::newRow(name) << report::EmpiricalSheetPage(c) << c.explained.result << governing;
        };
        const auto analytical = [](const char* name, const seismic::AnalyticalInputs& in,
                                   const QString& governing) {
            const report::AnalyticalComputation c = Analytical(in);
            QTest::newRow(name) << report::AnalyticalSheetPage(c) << c.explained.result
                                << governing;
        };
        empirical("no row chosen", kWindowDefaults, "C ≥ Cmin");
        empirical("the 25 percent increase", kIncreasedPeriodOnTs, "C ≥ Cmin");
        empirical("tall building, lower bound governs", kTallBuilding, "C < Cmin");
        empirical("steel frame with infill", kSpecialSteelMomentFrame, "C ≥ Cmin");
        analytical("analytical, no row chosen", {.T = 2, .W = 2500}, "C ≥ Cmin");
        analytical("analytical, lower bound governs", kAnalyticalLowerBound, "C < Cmin");
    }

    void sheetShowsTheResults() {
        QFETCH(ReportPage, page);
        QFETCH(seismic::CoefficientResult, result);
        QFETCH(QString, governing);
        using namespace seismic::shown;
        const QStringList texts = Texts(page);
        QCOMPARE(Outcome(texts, "T"), Rounded(result.T, kPeriod) + " s");
        QCOMPARE(Outcome(texts, "B1"), Rounded(result.B1, kSpectrumFactors));
        QCOMPARE(Outcome(texts, "N"), Rounded(result.N, kSpectrumFactors));
        QCOMPARE(Outcome(texts, "B"), Rounded(result.B, kReflection));
        QCOMPARE(Outcome(texts, "Cmin"), Rounded(result.Cmin, kCoefficient));
        QCOMPARE(Outcome(texts, "C"), Rounded(result.C, kCoefficient));
        QCOMPARE(Outcome(texts, "V"), Rounded(result.V, kBaseShear) + " ton");
        QCOMPARE(Outcome(texts, "K"), Rounded(result.K, kExponent));
        QVERIFY2(texts.contains(governing), qPrintable(texts.join('\n')));
        // The lateral system's factors, as the window's factor labels write them.
        QVERIFY(
            texts.contains(QStringLiteral("Ru = %1, Omega0 = %2, Cd = %3, Hmax = %4 m")
                               .arg(QString::fromStdString(seismic::ShortestText(result.Ru)),
                                    QString::fromStdString(seismic::ShortestText(result.Omega0)),
                                    QString::fromStdString(seismic::ShortestText(result.Cd)),
                                    QString::fromStdString(seismic::ShortestText(result.Hmax)))));
    }

    // A list left without a row says so, with the value the calculation used in its
    // place; a chosen row is named as the list shows it.
    void listsNameTheirRowOrTheValueUsedInstead() {
        const QStringList none = Texts(report::EmpiricalSheetPage(Empirical({.H = 20, .W = 2500})));
        QCOMPARE(std::count_if(none.begin(), none.end(),
                               [](const QString& text) {
                                   return text.startsWith(QStringLiteral("انتخاب نشده"));
                               }),
                 8);
        for (const char* used :
             {"A = 0.35", "I = 1", "F = 0.8", "T = 0.7 s", "T × 1", "k = 0.7, Nmax = 1.7",
              "T0 = 0.1 s, Ts = 0.5 s, S = 1.5, S0 = 0"}) {
            QVERIFY2(none.contains(QString::fromUtf8(used)), used);
        }
        const QStringList chosen = Texts(
            report::EmpiricalSheetPage(Empirical(LongestRows(lateral::kSpecialSteelMomentFrame))));
        QVERIFY(std::none_of(chosen.begin(), chosen.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("انتخاب نشده"));
        }));
        QVERIFY(chosen.contains(QStringLiteral("سيستم قاب خمشي:  - فولادي ويژه").simplified()));
        QVERIFY(chosen.contains(QStringLiteral("T × 1.25")));
        QVERIFY(chosen.contains(QStringLiteral("H = 123.456 m")));
        // The clause of the period formula, where it is sure.
        QVERIFY(std::any_of(chosen.begin(), chosen.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("زمان تناوب تجربي، بند 3-3-3-1"));
        }));
    }

    // Every page keeps its texts apart, at their sizes, whatever rows are chosen, and
    // leaves the footer band room: the sheets even the fullest band, the storey page
    // with 35 storeys a real project's (the fullest one makes that page a sixteenth
    // smaller, whole).
    void sheetsFitTheirPage_data() {
        QTest::addColumn<ReportPage>("page");
        QTest::addColumn<report::Identification>("identification");
        QTest::addColumn<bool>("shrinks");
        for (int system = -1; system < seismic::LateralSystem.size(); ++system) {
            QTest::addRow("empirical, lateral system %d", system)
                << report::EmpiricalSheetPage(Empirical(LongestRows(system))) << Fullest() << false;
        }
        QTest::addRow("empirical, no row")
            << report::EmpiricalSheetPage(Empirical({.H = 20, .W = 2500})) << Fullest() << false;
        QTest::addRow("analytical, longest rows")
            << report::AnalyticalSheetPage(
                   Analytical({.T = 0.05f,
                               .W = 98765.4f,
                               .zone = 3,
                               .soil = 3,
                               .importance = 3,
                               .lateralSystem = lateral::kIntermediateConcreteFrameAndSpecialWall,
                               .hazardLevel = 1}))
            << Fullest() << false;
        QTest::addRow("35 storeys")
            << report::StoreyDistributionPage(Distribution(Storeys(35, 3))) << kTypical << false;
        seismic::DistributionInputs heavy = Storeys(35, 1.7f);
        for (auto& storey : heavy.storeys) storey = {98765.43f, 12.345f};
        QTest::addRow("35 heavy, tall storeys")
            << report::StoreyDistributionPage(Distribution(heavy)) << kTypical << false;
        seismic::DistributionInputs gap = Storeys(10, 0.1f);
        gap.storeys[11] = {100, 3};
        QTest::addRow("a storey above a gap")
            << report::StoreyDistributionPage(Distribution(gap)) << Fullest() << false;
        QTest::addRow("35 storeys, fullest band")
            << report::StoreyDistributionPage(Distribution(heavy)) << Fullest() << true;
    }

    void sheetsFitTheirPage() {
        QFETCH(ReportPage, page);
        QFETCH(report::Identification, identification);
        QFETCH(bool, shrinks);
        ExpectFits(page, identification, shrinks);
    }

    // The storey page lists each storey with its elevation, weighted elevation, force and
    // moment as the calculation holds them, to the window's two decimals, and the sums,
    // moments, ratio and verdict of the result.
    void storeyPageShowsTheDistribution_data() {
        QTest::addColumn<int>("storeys");
        QTest::addColumn<float>("T");
        QTest::addRow("the window's ten storeys") << 10 << 0.1f;
        QTest::addRow("35 storeys") << 35 << 3.0f;
        QTest::addRow("one storey") << 1 << 1.0f;
    }

    void storeyPageShowsTheDistribution() {
        QFETCH(int, storeys);
        QFETCH(float, T);
        const report::DistributionComputation c = Distribution(Storeys(storeys, T));
        const seismic::DistributionResult& r = c.explained.result;
        const seismic::DistributionWorking& w = c.explained.working;
        const ReportPage page = report::StoreyDistributionPage(c);
        const QStringList texts = Texts(page);
        constexpr int d = seismic::shown::kStorey;
        // The table: one cell per column and storey, the rows from storey 1 up.
        qsizetype from = 0;
        for (int i = 0; i < storeys; ++i) {
            const auto row = std::size_t(i);
            const QStringList expected{QString::number(i + 1),
                                       "100",
                                       "3",
                                       Rounded(w.E[row], d),
                                       Rounded(w.weighted[row], d),
                                       Rounded(r.F[row], d),
                                       Rounded(w.moment[row], d)};
            const qsizetype at = texts.indexOf(QString::number(i + 1), from);
            QVERIFY2(at >= 0, qPrintable(QString::number(i + 1)));
            QCOMPARE(texts.mid(at, 7), expected);
            from = at + 7;
        }
        QCOMPARE(report::PrintedStoreys(c.in), storeys);
        QVERIFY(texts.contains("W = " + Rounded(r.W, d)));
        QVERIFY(texts.contains("S = " + Rounded(w.S, d)));
        QVERIFY(texts.contains("Mo = " + Rounded(r.Mo, d)));
        QCOMPARE(Outcome(texts, "V"), Rounded(r.V, d) + " ton");
        QCOMPARE(Outcome(texts, "Wt"), Rounded(r.Wt, d) + " ton");
        QCOMPARE(Outcome(texts, "Mr"), Rounded(r.Mr, d) + " t.m");
        QCOMPARE(Outcome(texts, "Mr / Mo"), Rounded(r.ratio, d));
        QVERIFY(texts.contains(QStringLiteral("ساختمان از نظر واژگوني مشکل ندارد")));
    }

    // A storey above a gap has its force but no moment, and the page says why; a
    // building that overturns gets the other verdict.
    void storeyPageMarksWhatTheMomentLeavesOut() {
        seismic::DistributionInputs in = Storeys(10, 0.1f);
        in.storeys[11] = {100, 3};
        const QStringList gap = Texts(report::StoreyDistributionPage(Distribution(in)));
        QCOMPARE(gap.count(QStringLiteral("—")), 2);  // storeys 11 and 12
        QVERIFY(std::any_of(gap.begin(), gap.end(), [](const QString& text) {
            return text.contains(QStringLiteral("پس از طبقه 10"));
        }));
        in.L = 3;
        in.Wf = 0;
        in.C = 0.3f;
        const QStringList narrow = Texts(report::StoreyDistributionPage(Distribution(in)));
        QVERIFY(narrow.contains(QStringLiteral("ساختمان از نظر واژگوني مشکل دارد")));
    }

    // The page count of a document's footer, and a single page without identification
    // carries no band.
    void footersCountThePages() {
        const report::PrintedDocument two{"", {{{}, "يک"}, {{}, "دو"}}, {}, kDay};
        const std::optional<report::FooterBand> second = report::PageFooter(two, 1);
        QVERIFY(second.has_value());
        const std::vector<QString> texts = report::FooterTexts(*second);
        QVERIFY(std::find(texts.begin(), texts.end(), QStringLiteral("دو — صفحه ۲ از ۲")) !=
                texts.end());
        const report::PrintedDocument one{"", {{{}, "يک"}}, {}, kDay};
        QVERIFY(!report::PageFooter(one, 0).has_value());
        QCOMPARE(report::PageCountText(12, 35), QStringLiteral("صفحه ۱۲ از ۳۵"));
    }

    // The dialog offers the sheet only for a report that has one, as it was left last
    // time; a report without a sheet keeps the remembered choice.
    void dialogOffersTheSheet() {
        QWidget window;
        for (bool remembered : {true, false}) {
            WhenModalOpens("printDialog", [remembered](QWidget* dialog) {
                auto* sheet = dialog->findChild<QCheckBox*>("addSheetCheck");
                QVERIFY(sheet != nullptr);
                QCOMPARE(sheet->isChecked(), remembered);
                sheet->setChecked(!remembered);
                dialog->findChild<QPushButton*>("printButton")->click();
            });
            const auto answer = report::AskPrintRequest(
                &window, {.identification = {}, .askEveryTime = true, .addSheet = remembered}, kDay,
                true);
            QVERIFY(answer.has_value());
            QCOMPARE(answer->settings.addSheet, !remembered);
        }
        WhenModalOpens("printDialog", [](QWidget* dialog) {
            QVERIFY(dialog->findChild<QCheckBox*>("addSheetCheck") == nullptr);
            dialog->findChild<QPushButton*>("printButton")->click();
        });
        const auto without = report::AskPrintRequest(
            &window, {.identification = {}, .askEveryTime = true, .addSheet = false}, kDay, false);
        QVERIFY(without.has_value());
        QVERIFY(!without->settings.addSheet);

        QTemporaryDir folder;
        QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
        QVERIFY(report::LoadPrintSettings(settings).addSheet);  // on by default
        QVERIFY(report::SavePrintSettings(
            settings, {.identification = {}, .askEveryTime = true, .addSheet = false}));
        QVERIFY(!report::LoadPrintSettings(settings).addSheet);
    }
};

QTEST_MAIN(CalculationSheetTest)
#include "calculation_sheet_test.moc"
