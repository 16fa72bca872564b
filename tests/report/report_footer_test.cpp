#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include "coefficient_reports.h"
#include "computed_texts.h"
#include "fonts.h"
#include "footer_band.h"
#include "identification.h"
#include "modal_windows.h"
#include "print_dialog.h"

using report::FooterBand;
using report::Identification;
using report::ReportLine;
using testing_report::WhenModalOpens;

namespace {

constexpr int kDpi = 100;
const QDate kDay(2026, 12, 13);

// The empirical page after a calculation.
std::vector<ReportLine> ComputedPage() {
    QMap<QString, QString> texts;
    for (const auto& [name, text] :
         testing_report::ComputedBoxes() + testing_report::ComputedLabels()) {
        texts.insert(name, text);
    }
    return report::EmpiricalReportPage(
        {[texts](const QString& name) { return texts.value(name); },
         [](const QString&) { return QStringLiteral("سيستم قاب خمشي فولادي"); }});
}

const Identification kFilled{.project = "مجتمع مسکوني نمونه",
                             .site = "تهران، خيابان نمونه، پلاک 12",
                             .engineer = "مهندس نمونه",
                             .registration = "1-23-45678",
                             .revision = "ويرايش دوم"};

// An A4 sheet less a 5 mm border, at `kDpi`.
QImage Sheet() {
    QImage image(int(20 / 2.54 * kDpi), int(28.7 / 2.54 * kDpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDpi / 0.0254));
    image.setDotsPerMeterY(qRound(kDpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

QImage Drawn(const std::vector<ReportLine>& page, const FooterBand* footer) {
    QImage image = Sheet();
    QPainter painter(&image);
    report::DrawReportPage(painter, page, footer);
    return image;
}

report::FooterLayout FooterOn(const std::vector<ReportLine>& page, const FooterBand& footer) {
    QImage device = Sheet();
    return report::LayOutFooter(footer, page, report::LayOutPage(page, &device), &device);
}

}  // namespace

class ReportFooterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { desktop::LoadBundledFonts(); }

    void settingsRoundTrip() {
        QTemporaryDir folder;
        QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
        QVERIFY(report::LoadPrintSettings(settings).askEveryTime);
        QVERIFY(report::LoadPrintSettings(settings).identification.IsBlank());
        report::SavePrintSettings(settings, {.identification = kFilled, .askEveryTime = false});

        QSettings reread(folder.filePath("settings.ini"), QSettings::IniFormat);
        const report::PrintSettings loaded = report::LoadPrintSettings(reread);
        QCOMPARE(loaded.identification.project, kFilled.project);
        QCOMPARE(loaded.identification.site, kFilled.site);
        QCOMPARE(loaded.identification.engineer, kFilled.engineer);
        QCOMPARE(loaded.identification.registration, kFilled.registration);
        QCOMPARE(loaded.identification.revision, kFilled.revision);
        QVERIFY(!loaded.askEveryTime);
    }

    void datesInBothCalendars_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("solarHijri");
        QTest::addColumn<QString>("gregorian");
        QTest::addRow("the issue's day") << kDay << "22 آذر 1405"
                                         << "2026-12-13";
        QTest::addRow("Nowruz 1403") << QDate(2024, 3, 20) << "1 فروردين 1403"
                                     << "2024-03-20";
        QTest::addRow("last day of 1402") << QDate(2024, 3, 19) << "29 اسفند 1402"
                                          << "2024-03-19";
    }

    void datesInBothCalendars() {
        QFETCH(QDate, date);
        QFETCH(QString, solarHijri);
        QFETCH(QString, gregorian);
        QCOMPARE(report::SolarHijriDateText(date), solarHijri);
        QCOMPARE(report::GregorianDateText(date), gregorian);
    }

    // Inside the right-to-left date line the Gregorian date still reads year first.
    void gregorianDateReadsYearFirst() {
        const QString text = report::BothDatesText(kDay);
        QTextLayout layout(text, desktop::FaceFont(desktop::Face::ReportNazanin, 10));
        QTextOption option;
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        // The digits as they stand on screen, left to right, each character once.
        QString shown;
        int last = -1;
        for (double x = 0; x < line.naturalTextWidth(); x += 0.25) {
            const int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
            if (at == last || at >= text.size()) continue;
            last = at;
            if (text[at].isDigit()) shown += text[at];
        }
        QVERIFY2(shown.contains("20261213"), qPrintable(shown));
    }

    // The dialog opens with what was remembered and today's date in both calendars,
    // and answers with what was typed and the chosen way out.
    void dialogAnswersWithTheTypedFields() {
        QWidget window;
        QString dateShown;
        bool askShown = false;
        WhenModalOpens("printDialog", [&](QWidget* dialog) {
            dateShown = dialog->findChild<QLabel*>("dateLabel")->text();
            askShown = dialog->findChild<QCheckBox*>("askEveryTimeCheck")->isChecked();
            QCOMPARE(dialog->findChild<QLineEdit*>("projectEdit")->text(), kFilled.project);
            dialog->findChild<QLineEdit*>("siteEdit")->setText("اصفهان");
            dialog->findChild<QCheckBox*>("askEveryTimeCheck")->setChecked(false);
            dialog->findChild<QPushButton*>("pdfButton")->click();
        });
        const auto request = report::AskPrintRequest(&window, {.identification = kFilled}, kDay);
        QVERIFY(request.has_value());
        QCOMPARE(request->destination, report::Destination::Pdf);
        QCOMPARE(request->settings.identification.project, kFilled.project);
        QCOMPARE(request->settings.identification.site, "اصفهان");
        QVERIFY(!request->settings.askEveryTime);
        QVERIFY(askShown);
        QVERIFY2(dateShown.contains("22 آذر 1405") && dateShown.contains("2026-12-13"),
                 qPrintable(dateShown));
    }

    void cancelledDialogAnswersNothing() {
        QWidget window;
        WhenModalOpens("printDialog", [](QWidget* dialog) {
            dialog->findChild<QPushButton*>("cancelButton")->click();
        });
        QVERIFY(!report::AskPrintRequest(&window, {}, kDay).has_value());
    }

    // The band shows every field, the date in both calendars and the page with the
    // program's version; an empty field leaves its text out.
    void bandShowsTheFields() {
        const FooterBand footer{kFilled, kDay, "ضرايب زلزله — زمان تناوب تجربي"};
        const std::vector<QString> texts = report::FooterTexts(footer);
        const QString all = QStringList(texts.begin(), texts.end()).join('\n');
        for (const QString& expected :
             {kFilled.project, kFilled.site, kFilled.engineer, kFilled.registration,
              kFilled.revision, QString("22 آذر 1405"), QString("2026-12-13"),
              QString("ضرايب زلزله — زمان تناوب تجربي"), QString("Seismic 2800 نسخه ")}) {
            QVERIFY2(all.contains(expected), qPrintable(expected + " missing from\n" + all));
        }
        FooterBand engineerOnly{{}, kDay, "x"};
        engineerOnly.identification.engineer = "مهندس نمونه";
        QCOMPARE(report::FooterTexts(engineerOnly).size(), std::size_t(3));
    }

    // The band sits between the factor lines and the credit line, touching neither,
    // however long the project's name: a long name takes at most two lines.
    void bandFitsBetweenThePagesLines_data() {
        QTest::addColumn<QString>("project");
        QTest::addRow("short name") << kFilled.project;
        QTest::addRow("long name") << QString("مجتمع مسکوني و تجاري بسيار بزرگ نمونه ").repeated(8);
    }

    void bandFitsBetweenThePagesLines() {
        QFETCH(QString, project);
        const std::vector<ReportLine> page = ComputedPage();
        Identification id = kFilled;
        id.project = project;
        const report::FooterLayout footer = FooterOn(page, {id, kDay, "x"});
        QImage device = Sheet();
        const std::vector<report::PlacedPiece> placed = report::LayOutPage(page, &device);
        for (const report::PlacedPiece& piece : placed) {
            const QRectF box(piece.topLeft, QPointF(piece.right(), piece.bottom()));
            QVERIFY2(!box.intersects(footer.band), qPrintable(piece.layout->text()));
        }
        QVERIFY(footer.band.bottom() < page.back().y / 2.54 * kDpi);
        QVERIFY(footer.band.top() > 24 / 2.54 * kDpi);
        QVERIFY(footer.cells.front().layout->lineCount() <= 2);
        for (const report::FooterCell& cell : footer.cells) {
            QVERIFY(cell.topLeft.x() >= footer.band.left() - 0.5);
            QVERIFY(cell.topLeft.x() + cell.layout->boundingRect().right() <=
                    footer.band.right() + 0.5);
        }
    }

    // A line of the page just above the credit line leaves no room there: the band goes
    // below the credit line, and the page's lines stay where they are.
    void bandMovesRatherThanTheLines() {
        std::vector<ReportLine> page = ComputedPage();
        page.insert(page.end() - 1, {2, 26, desktop::Face::ReportNazanin, 14, {"سطر پاياني"}});
        const report::FooterLayout footer = FooterOn(page, {kFilled, kDay, "x"});
        QImage device = Sheet();
        double creditBottom = 0;
        for (const report::PlacedPiece& piece : report::LayOutPage(page, &device)) {
            if (piece.line == page.size() - 1) creditBottom = piece.bottom();
        }
        QVERIFY2(footer.band.top() > creditBottom,
                 qPrintable(QStringLiteral("%1 %2").arg(footer.band.top()).arg(creditBottom)));
    }

    // Drawn on the sheet, the band changes nothing outside itself: every line of the
    // page is where it was; without any field the page is exactly the page of before.
    void bandLeavesThePageAsItWas() {
        const std::vector<ReportLine> page = ComputedPage();
        const FooterBand footer{kFilled, kDay, "ضرايب زلزله — زمان تناوب تجربي"};
        const QImage plain = Drawn(page, nullptr);
        const QImage identified = Drawn(page, &footer);
        const QRect band = FooterOn(page, footer).band.toAlignedRect().adjusted(-2, -2, 2, 2);
        int inkInBand = 0;
        for (int y = 0; y < plain.height(); ++y) {
            for (int x = 0; x < plain.width(); ++x) {
                if (band.contains(x, y)) {
                    inkInBand += qGray(identified.pixel(x, y)) < 200;
                } else if (plain.pixel(x, y) != identified.pixel(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("changed at %1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(inkInBand > 500);
    }
};

QTEST_MAIN(ReportFooterTest)
#include "report_footer_test.moc"
