// Texts fitted to their boxes: a caption too long for its box is set smaller until it
// fits, a list shows every row its rectangle held, and a long tool tip wraps.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "fonts.h"
#include "text_fit.h"
#include "window_test_support.h"
#include "zoom.h"

namespace {

// The smallest size a caption may be shrunk to in these cases.
constexpr double kSmallest = 6.0;

QFont Face(double points, bool bold = false) {
    return desktop::FaceFont(desktop::Face::ArialUnicode, points, bold);
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void captionShrinksUntilItFits_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fitsAsAsked");
        const QString system = QStringLiteral("لطفا سيستم ساختمان را انتخاب نماييد");
        QTest::newRow("label cut at its end") << "label" << system << QSize(150, 24) << false;
        QTest::newRow("label that fits") << "label" << system << QSize(400, 30) << true;
        QTest::newRow("wrapped label cut at the top")
            << "wrapped label" << QStringLiteral("ضريب اهميت ساختمان را انتخاب کنيد")
            << QSize(110, 22) << false;
        QTest::newRow("button") << "button"
                                << QStringLiteral("با زمات تناوب تحليلي  K ,C محاسبه ضرايب")
                                << QSize(200, 34) << false;
        QTest::newRow("weight box")
            << "box" << QStringLiteral("12345.67") << QSize(49, 25) << false;
        QTest::newRow("weight box that fits")
            << "box" << QStringLiteral("100") << QSize(49, 25) << true;
    }

    void captionShrinksUntilItFits() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(bool, fitsAsAsked);
        QWidget window;
        QWidget* control = nullptr;
        if (kind.endsWith(QStringLiteral("label"))) {
            auto* label = new QLabel(text, &window);
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            label->setWordWrap(kind.startsWith(QStringLiteral("wrapped")));
            control = label;
        } else if (kind == QStringLiteral("button")) {
            control = new QPushButton(text, &window);
        } else {
            auto* box = new QLineEdit(text, &window);
            box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            control = box;
        }
        control->setFont(Face(12, true));
        control->resize(size);
        QCOMPARE(ui::TextFits(control), fitsAsAsked);
        ui::FitText(control, control->font(), kSmallest);
        QVERIFY(ui::TextFits(control));
        const double points = control->font().pointSizeF();
        if (fitsAsAsked) {
            QCOMPARE(points, 12.0);
        } else {
            QVERIFY(points < 12.0 && points >= kSmallest);
            // The largest size that fits: a step larger is cut again.
            QFont larger = control->font();
            larger.setPointSizeF(points + ui::kPointStep);
            control->setFont(larger);
            QVERIFY(!ui::TextFits(control));
        }
    }

    // A list shows whole rows in an equal share of its height, in its requested face:
    // every row its rectangle held where the zoom leaves room for the bundled face,
    // fewer and taller rows where it does not, and a smaller face only where not even
    // one row fits, never below the smallest legible size.
    void listShowsWholeRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("heldRows100");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("shrunk");
        QTest::newRow("five rows, roomy") << 5 << 8.25 << 505 << 2.0 << 5 << false;
        QTest::newRow("four and a half held, roomy") << 5 << 8.25 << 460 << 2.0 << 5 << false;
        QTest::newRow("yes and no, roomy") << 2 << 9.75 << 190 << 2.0 << 2 << false;
        QTest::newRow("thirty rows, seven held, roomy") << 30 << 8.25 << 720 << 2.0 << 7 << false;
        QTest::newRow("five rows, tight") << 5 << 8.25 << 510 << 1.0 << 4 << false;
        QTest::newRow("one row, too low") << 1 << 12.0 << 90 << 1.35 << 1 << true;
    }

    void listShowsWholeRows() {
        QFETCH(int, rows);
        QFETCH(double, points);
        QFETCH(int, heldRows100);
        QFETCH(double, zoom);
        QFETCH(int, shown);
        QFETCH(bool, shrunk);
        QListWidget list;
        for (int row = 0; row < rows; ++row) {
            list.addItem(row % 2 ? QStringLiteral("خير")
                                 : QStringLiteral("A=0.35  پهنه با خطر نسبي خيلي زياد"));
        }
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        ui::SetRequestedFont(&list, Face(points));
        ui::ApplyZoom(&list, zoom);
        const double originalRow = ui::kOriginalLineHeight * points * 96 / 72;
        const int frame = list.frameWidth();
        list.resize(400 * zoom, int(originalRow * heldRows100 / 100 * zoom) + 2 * frame);
        QCOMPARE(ui::WholeRowsHeld(&list, points), std::clamp(heldRows100 / 100, 1, rows));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        ui::FitListRows(&list, points);
        QCOMPARE(ui::VisibleRows(&list), shown);
        // The rows shown fill the list: another would not fit whole.
        const int rowHeight = list.visualItemRect(list.item(0)).height();
        QVERIFY(rowHeight * (shown + 1) > list.viewport()->height() || shown == rows);
        const double asked = points * zoom / ui::kDefaultZoom;
        if (shrunk) {
            const double legible = std::min(points, ui::kSmallestLegiblePoints);
            QVERIFY(list.font().pointSizeF() < asked);
            QVERIFY(list.font().pointSizeF() >= legible * zoom / ui::kDefaultZoom - 1e-9);
        } else {
            QCOMPARE(list.font().pointSizeF(), asked);
        }
    }

    // A long tip is broken into lines no wider than the tip width and keeps its
    // direction; a short one stays as it is.
    void toolTipWraps() {
        const QString tip = QStringLiteral(
            "در ابتداي طراحي ميتوانيد مقدار زمان تجربي را 25 درصد افزايش دهيد و پس از "
            "تحليل سازه در صورتي که مقدار زمان تحليلي کمتر از اين افزايش 25 درصدي بود "
            "مقدار افزايش 25 درصدي در نظر گرفته نشود");
        QCOMPARE(ui::WrappedToolTip(QStringLiteral("لطفا کليک کنيد")),
                 QStringLiteral("لطفا کليک کنيد"));
        const QString wrapped = ui::WrappedToolTip(tip);
        QVERIFY(wrapped.startsWith(QStringLiteral("<p dir=\"rtl\">")));
        QVERIFY(wrapped.count(QStringLiteral("<br/>")) >= 2);

        QListWidget owner;
        owner.setToolTip(tip);
        ui::FitToolTip(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QToolTip::showText(owner.mapToGlobal(QPoint(5, 5)), owner.toolTip(), &owner);
        QWidget* shown = nullptr;
        QTRY_VERIFY((shown = [] {
                        for (QWidget* w : QApplication::topLevelWidgets()) {
                            if (w->inherits("QTipLabel") && w->isVisible()) return w;
                        }
                        return static_cast<QWidget*>(nullptr);
                    }()) != nullptr);
        QVERIFY2(shown->width() <= ui::kToolTipWidth + 20,
                 qPrintable(QString::number(shown->width())));
        QVERIFY(shown->height() > 2 * QFontMetrics(QToolTip::font()).height());
        QToolTip::hideText();
    }
};

QTEST_MAIN(TextFitTest)
#include "text_fit_test.moc"
