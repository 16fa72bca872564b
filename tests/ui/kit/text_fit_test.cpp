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

namespace {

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
        ui::FitText(control);
        QVERIFY(ui::TextFits(control));
        const double points = control->font().pointSizeF();
        if (fitsAsAsked) {
            QCOMPARE(points, 12.0);
        } else {
            QVERIFY(points < 12.0 && points >= ui::kMinimumPoints);
            // The largest size that fits: a step larger is cut again.
            QFont larger = control->font();
            larger.setPointSizeF(points + ui::kPointStep);
            control->setFont(larger);
            QVERIFY(!ui::TextFits(control));
        }
    }

    // A list whose rectangle held five rows at 8.25 points shows five whole rows in
    // the bundled face; so does one that held a little more than four and a half, and
    // a two-row list whose second row lost its descender shows it whole.
    void listShowsEveryRowItsRectangleHeld_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("heldRows100");
        QTest::newRow("five rows") << 5 << 8.25 << 500;
        QTest::newRow("five rows, four and a half held") << 5 << 8.25 << 460;
        QTest::newRow("yes and no") << 2 << 9.75 << 190;
        QTest::newRow("thirty rows, seven held") << 30 << 8.25 << 720;
    }

    void listShowsEveryRowItsRectangleHeld() {
        QFETCH(int, rows);
        QFETCH(double, points);
        QFETCH(int, heldRows100);
        QListWidget list;
        for (int row = 0; row < rows; ++row) {
            list.addItem(row % 2 ? QStringLiteral("خير")
                                 : QStringLiteral("A=0.35  پهنه با خطر نسبي خيلي زياد"));
        }
        list.setFont(Face(points));
        const double originalRow = ui::kOriginalLineHeight * points * 96 / 72;
        const int frame = list.frameWidth();
        list.resize(300, int(originalRow * heldRows100 / 100) + 2 * frame);
        const int intended = std::min(rows, (heldRows100 + 50) / 100);
        QCOMPARE(ui::IntendedRows(&list, points), intended);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(ui::VisibleRows(&list) < intended);
        ui::FitListRows(&list, points);
        QCOMPARE(ui::VisibleRows(&list), intended);
        QVERIFY(list.font().pointSizeF() >= ui::kMinimumPoints);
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
