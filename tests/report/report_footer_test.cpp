#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <algorithm>

#include "coefficient_reports.h"
#include "computed_texts.h"
#include "direction_marks.h"
#include "fonts.h"
#include "footer_band.h"
#include "held_keys.h"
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

std::vector<ReportLine> ComputedPage() {
    return testing_report::ComputedEmpiricalPage();
}

// The analytical page after a calculation.
std::vector<ReportLine> AnalyticalPage() {
    return report::AnalyticalReportPage(testing_report::ComputedFields());
}

// The characters of `layout` as they stand on the page, line by line from the top,
// each line from left to right, directional marks left out.
QString LeftToRight(const QTextLayout& layout) {
    QString shown;
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        int last = -1;
        for (double x = line.x(); x < line.x() + line.width(); x += 0.25) {
            const int at = line.xToCursor(x, QTextLine::CursorOnCharacter);
            if (at == last || at >= layout.text().size()) continue;
            last = at;
            shown += layout.text()[at];
        }
        shown += u'\n';
    }
    return desktop::WithoutDirectionMarks(shown);
}

const Identification kFilled{.project = "مجتمع مسکوني نمونه",
                             .site = "تهران، خيابان نمونه، پلاک 12",
                             .engineer = "مهندس نمونه",
                             .registration = "1-23-45678",
                             .revision = "ويرايش دوم"};

// An A4 sheet at `kDpi`.
QImage Sheet() {
    QImage image(int(21 / 2.54 * kDpi), int(29.7 / 2.54 * kDpi), QImage::Format_RGB32);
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

report::SheetLayout SheetOf(const std::vector<ReportLine>& page, const FooterBand& footer) {
    QImage device = Sheet();
    return report::LayOutSheet(page, &footer, &device);
}

QRectF Box(const report::PlacedPiece& piece) {
    return {piece.topLeft, QPointF(piece.right(), piece.bottom())};
}

}  // namespace

Q_DECLARE_METATYPE(Identification)

class ReportFooterTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        desktop::LoadBundledFonts();
        desktop::WatchKeyRepeats();
    }

    void settingsRoundTrip() {
        QTemporaryDir folder;
        QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
        QVERIFY(report::LoadPrintSettings(settings).askEveryTime);
        QVERIFY(report::LoadPrintSettings(settings).identification.IsBlank());
        QVERIFY(report::SavePrintSettings(settings,
                                          {.identification = kFilled, .askEveryTime = false}));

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

    // A field longer than the band can hold whole is refused with its limit, the dialog
    // stays open, and once shortened the page goes out; every caption shows its limit.
    void dialogRefusesAFieldTooLongToPrintWhole() {
        QWidget window;
        QString refusal;
        QStringList captions;
        bool answered = false;
        WhenModalOpens("printDialog", [&](QWidget* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>()) captions << label->text();
            auto* engineer = dialog->findChild<QLineEdit*>("engineerEdit");
            engineer->setText(QString("م").repeated(report::kFieldLimits.engineer + 1));
            dialog->findChild<QPushButton*>("printButton")->click();
            auto* message = dialog->findChild<QMessageBox*>("overlongFieldMessage");
            QVERIFY(message != nullptr);
            refusal = message->text();
            QVERIFY(dialog->isVisible());
            engineer->setText(QString("م").repeated(report::kFieldLimits.engineer));
            dialog->findChild<QPushButton*>("pdfButton")->click();
            answered = true;
        });
        const auto request = report::AskPrintRequest(&window, {}, kDay);
        QVERIFY(answered);
        QVERIFY(request.has_value());
        QCOMPARE(request->destination, report::Destination::Pdf);
        QVERIFY2(refusal.contains(QString::number(report::kFieldLimits.engineer)) &&
                     refusal.contains("نام مهندس"),
                 qPrintable(refusal));
        QVERIFY2(captions.contains(
                     QStringLiteral("نام پروژه (تا %1 نويسه)").arg(report::kFieldLimits.project)),
                 qPrintable(captions.join(" | ")));
    }

    // What is typed or pasted in a field becomes, as it goes in, what will be printed.
    void dialogKeepsFieldsOnOneLineWithoutMarks_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        QTest::addRow("line break") << "a\nb"
                                    << "a b";
        QTest::addRow("number over two lines") << "1-23\r\n45678"
                                               << "1-23  45678";
        QTest::addRow("override before digits") << "\u202e1-23-45678"
                                                << "1-23-45678";
        QTest::addRow("isolates and marks") << "\u2066x\u2069\u200f\u061c"
                                            << "x";
        QTest::addRow("plain") << "سيد محمد حسين موسوي"
                               << "سيد محمد حسين موسوي";
    }

    void dialogKeepsFieldsOnOneLineWithoutMarks() {
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QWidget window;
        WhenModalOpens("printDialog", [&](QWidget* dialog) {
            auto* field = dialog->findChild<QLineEdit*>("registrationEdit");
            field->insert(pasted);
            QCOMPARE(field->text(), kept);
            dialog->findChild<QPushButton*>("printButton")->click();
        });
        const auto request = report::AskPrintRequest(&window, {}, kDay);
        QVERIFY(request.has_value());
        QCOMPARE(request->settings.identification.registration, kept);
    }

    // A key held down since before the dialog opened cannot answer it, whether the
    // window system flags its repeats or sends them as release and press pairs of one
    // time stamp; a key pressed in the dialog works.
    void heldKeyCannotAcceptTheDialog_data() {
        QTest::addColumn<bool>("flagged");
        QTest::addRow("flagged repeats") << true;
        QTest::addRow("repeats as release and press") << false;
    }

    void heldKeyCannotAcceptTheDialog() {
        QFETCH(bool, flagged);
        QWidget window;
        int repeatsSeen = 0;
        WhenModalOpens("printDialog", [&](QWidget* dialog) {
            QWidget* focus = dialog->findChild<QLineEdit*>("projectEdit");
            const auto send = [focus](QEvent::Type type, quint64 time, bool repeat) {
                QKeyEvent event(type, Qt::Key_Return, Qt::NoModifier, QString(), repeat);
                event.setTimestamp(time);
                QApplication::sendEvent(focus, &event);
            };
            for (quint64 time = 5000; time < 5200; time += 40) {
                send(QEvent::KeyRelease, time, flagged);
                send(QEvent::KeyPress, time, flagged);
                repeatsSeen += dialog->isVisible();
            }
            QVERIFY(dialog->isVisible());
            send(QEvent::KeyRelease, 5300, false);
            send(QEvent::KeyPress, 6000, false);
        });
        const auto request = report::AskPrintRequest(&window, {}, kDay);
        QCOMPARE(repeatsSeen, 5);
        QVERIFY(request.has_value());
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
        const QString all =
            desktop::WithoutDirectionMarks(QStringList(texts.begin(), texts.end()).join('\n'));
        for (const QString& expected :
             {kFilled.project, kFilled.site, kFilled.engineer, kFilled.registration,
              kFilled.revision, QString("22 آذر 1405"), QString("2026-12-13"),
              QString("ضرايب زلزله — زمان تناوب تجربي"), QString("Seismic 2800 نسخه ")}) {
            QVERIFY2(all.contains(expected), qPrintable(expected + " missing from\n" + all));
        }
        FooterBand engineerOnly{{}, kDay, "x"};
        engineerOnly.identification.engineer = "مهندس نمونه";
        // The engineer's caption and name, the date's caption and date, the page with its
        // count, the version.
        QCOMPARE(report::FooterTexts(engineerOnly).size(), std::size_t(6));
    }

    // The program's name and version keep their Latin digits: their runs are set in the
    // Latin face, since the band's Persian face draws every digit Persian.
    void latinRunsAreSetInTheLatinFace() {
        const FooterBand band{{}, kDay, "x"};
        const report::SheetLayout sheet = SheetOf({}, band);
        const QString latin = desktop::FaceFont(desktop::Face::ReportArial, 10).family();
        QStringList latinRuns;
        for (const report::FooterCell& cell : sheet.band->cells) {
            for (const QTextLayout::FormatRange& run : cell.layout->formats()) {
                if (run.format.font().family() == latin) {
                    latinRuns << desktop::WithoutDirectionMarks(
                        cell.layout->text().mid(run.start, run.length));
                }
            }
        }
        QCOMPARE(latinRuns.size(), 2);
        QCOMPARE(latinRuns.front(), QStringLiteral("Seismic 2800"));
        QVERIFY2(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(latinRuns[1]).hasMatch(),
                 qPrintable(latinRuns[1]));
    }

    // Every field is printed whole, however long (up to what the dialog takes), in the
    // widest letters, wrapping onto more lines in order: the band stands on the
    // program's name and reaches up into the room the page's lines leave, touching none,
    // and the sheet keeps its size.
    void bandHoldsEveryFieldWhole_data() {
        QTest::addColumn<Identification>("id");
        QTest::addColumn<bool>("analytical");
        QTest::addRow("short fields") << kFilled << false;
        const auto full = [](const QString& letter) {
            const report::FieldLimits limits = report::kFieldLimits;
            return Identification{.project = letter.repeated(limits.project),
                                  .site = letter.repeated(limits.site),
                                  .engineer = letter.repeated(limits.engineer),
                                  .registration = letter.repeated(limits.registration),
                                  .revision = letter.repeated(limits.revision)};
        };
        const auto words = [](const QString& word, int limit) {
            return QString(word + " ").repeated(limit).left(limit);
        };
        for (const QString& letter : {QString("W"), QString("م"), QString("8"), QString("ـ")}) {
            QTest::addRow("every field full of %s", qPrintable(letter)) << full(letter) << false;
            QTest::addRow("analytical, every field full of %s", qPrintable(letter))
                << full(letter) << true;
        }
        QTest::addRow("long Persian words")
            << Identification{.project = words("مجتمع مسکوني و تجاري", 90),
                              .site = words("خيابان", 60),
                              .engineer = words("سيد محمد حسين موسوي", 40),
                              .registration = "1-23-45678",
                              .revision = words("ويرايش", 50)}
            << false;
    }

    void bandHoldsEveryFieldWhole() {
        QFETCH(Identification, id);
        QFETCH(bool, analytical);
        const std::vector<ReportLine> page = analytical ? AnalyticalPage() : ComputedPage();
        const FooterBand band{id, kDay, "ضرايب زلزله — زمان تناوب تجربي"};
        const report::SheetLayout sheet = SheetOf(page, band);
        const report::FooterLayout& footer = *sheet.band;
        QVERIFY(sheet.fit.isIdentity());
        QImage device = Sheet();
        QVERIFY(report::MarkingArea(&device).contains(sheet.bounds()));
        for (const QRectF& column : footer.columns) {
            QVERIFY(column.bottom() < sheet.mark.topLeft.y());
            for (const report::PlacedPiece& piece : sheet.lines) {
                QVERIFY2(!Box(piece).intersects(column), qPrintable(piece.layout->text()));
            }
        }
        const std::vector<QString> texts = report::FooterTexts(band);
        QCOMPARE(footer.cells.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QTextLayout& cell = *footer.cells[i].layout;
            QCOMPARE(cell.text(), texts[i]);
            int laidOut = 0;
            for (int line = 0; line < cell.lineCount(); ++line) {
                laidOut += cell.lineAt(line).textLength();
            }
            QCOMPARE(laidOut, int(texts[i].size()));
            const QRectF drawn = cell.boundingRect().translated(footer.cells[i].topLeft);
            QVERIFY2(std::any_of(
                         footer.columns.begin(), footer.columns.end(),
                         [&](const QRectF& c) { return c.adjusted(-1, -1, 1, 1).contains(drawn); }),
                     qPrintable(texts[i].left(20)));
        }
    }

    // What was typed prints in its order and whole: a registration number left to right
    // as typed, next to the engineer's name and not on its line; line breaks become
    // spaces; the marks that would reorder a field are gone.
    void fieldsPrintAsTyped_data() {
        QTest::addColumn<QString>("registration");
        QTest::addColumn<QString>("shown");
        QTest::addRow("registration number") << "1-23-45678"
                                             << "1-23-45678";
        QTest::addRow("pasted line break") << "1-23\n45678"
                                           << "1-23 45678";
        QTest::addRow("right-to-left override") << "\u202e1-23-45678"
                                                << "1-23-45678";
        QTest::addRow("Latin letters") << "a\nb"
                                       << "a b";
    }

    void fieldsPrintAsTyped() {
        QFETCH(QString, registration);
        QFETCH(QString, shown);
        Identification id = kFilled;
        id.engineer = "سيد محمد حسين موسوي";
        id.registration = registration;
        const report::SheetLayout sheet = SheetOf(ComputedPage(), {id, kDay, "x"});
        QStringList shownCells;
        for (const report::FooterCell& cell : sheet.band->cells) {
            QVERIFY(!cell.layout->text().contains(u'\u202e'));
            shownCells << LeftToRight(*cell.layout);
        }
        const QString registrationCell = shownCells.filter(shown.right(3)).value(0);
        QVERIFY2(registrationCell.contains(shown), qPrintable(registrationCell));
        const QString engineerCell = shownCells.filter("موسوي").value(0);
        QVERIFY2(!engineerCell.contains(u'1') && !engineerCell.contains(u'a'),
                 qPrintable(engineerCell));
    }

    // A line of the page just above the program's name leaves the band no room: the
    // page's lines alone are drawn smaller, from the top, just enough to end above the
    // band, which keeps its place and size on the name, as on every page.
    void bandWithoutRoomShrinksTheLines() {
        std::vector<ReportLine> page = ComputedPage();
        const FooterBand footer{kFilled, kDay, "x"};
        const report::SheetLayout roomy = SheetOf(page, footer);
        page.push_back({2, 27, desktop::Face::ReportNazanin, 14, {"سطر پاياني"}});
        const report::SheetLayout crowded = SheetOf(page, footer);
        QVERIFY(roomy.fit.isIdentity());
        QVERIFY2(crowded.fit.m11() < 1 && crowded.fit.m11() > 0.85,
                 qPrintable(QString::number(crowded.fit.m11())));
        QCOMPARE(crowded.band->bounds(), roomy.band->bounds());
        QCOMPARE(crowded.mark.topLeft, roomy.mark.topLeft);
        const report::PlacedPiece& last = crowded.lines.back();
        const QRectF lastDrawn = crowded.fit.mapRect(Box(last));
        QVERIFY2(
            lastDrawn.bottom() < crowded.band->bounds().top(),
            qPrintable(
                QStringLiteral("%1 %2").arg(lastDrawn.bottom()).arg(crowded.band->bounds().top())));
        QImage device = Sheet();
        QVERIFY(report::MarkingArea(&device).contains(crowded.bounds()));
    }

    // Drawn on the sheet, the band changes nothing outside itself: every line of the
    // page is where it was; without any field the page is exactly the page of before.
    void bandLeavesThePageAsItWas() {
        const std::vector<ReportLine> page = ComputedPage();
        const FooterBand footer{kFilled, kDay, "ضرايب زلزله — زمان تناوب تجربي"};
        const QImage plain = Drawn(page, nullptr);
        const QImage identified = Drawn(page, &footer);
        const QRect band =
            SheetOf(page, footer).band->bounds().toAlignedRect().adjusted(-2, -2, 2, 2);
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
