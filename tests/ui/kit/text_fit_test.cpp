// Boxes fitted to their texts: a text keeps its size and its control adapts (a caption
// wraps where its box has room, a box grows into the free space beside it), a list
// shows whole rows in its own face, and a long tool tip wraps.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QToolTip>

#include "fonts.h"
#include "text_fit.h"
#include "window_test_support.h"
#include "zoom.h"

namespace {

QFont Face(double points, bool bold = false) {
    return desktop::FaceFont(desktop::Face::ArialUnicode, points, bold);
}

}  // namespace

class TextFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    // Each control laid out at `size` with a neighbour right beside its free side, in a
    // window with room below: a text that does not fit keeps its face, and the control
    // wraps where it can hold two lines, otherwise grows; never over its neighbour.
    void controlAdaptsToItsText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("adapts");  // "", "wraps" or "grows"
        const QString system = QStringLiteral("لطفا سيستم ساختمان را انتخاب نماييد");
        QTest::newRow("label that fits") << "label" << system << QSize(400, 30) << "";
        QTest::newRow("label with room for two lines")
            << "label" << system << QSize(170, 60) << "wraps";
        QTest::newRow("label of one line") << "label" << system << QSize(150, 24) << "grows";
        QTest::newRow("button with room for two lines")
            << "button" << QStringLiteral("با زمات تناوب تحليلي  K ,C محاسبه ضرايب")
            << QSize(180, 70) << "wraps";
        QTest::newRow("weight box")
            << "box" << QStringLiteral("12345.67") << QSize(49, 25) << "grows";
        QTest::newRow("weight box that fits")
            << "box" << QStringLiteral("100") << QSize(49, 25) << "";
        // More lines than the whole window holds.
        QTest::newRow("label too long for any room")
            << "label" << QStringList(60, system).join(u' ') << QSize(400, 30) << "stays cut";
    }

    void controlAdaptsToItsText() {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QString, adapts);
        QWidget window;
        ui::ApplyZoom(&window, 1.0);
        window.resize(600, 200);
        QWidget* control = nullptr;
        if (kind == QStringLiteral("label")) {
            auto* label = new QLabel(text, &window);
            label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            control = label;
        } else if (kind == QStringLiteral("button")) {
            control = new QPushButton(text, &window);
        } else {
            auto* box = new QLineEdit(text, &window);
            box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
            control = box;
        }
        // Laid out at the window's right edge; its text starts on the right, so it grows
        // to the left, towards the neighbour.
        const QRect laidOut(QPoint(580 - size.width(), 10), size);
        ui::PlaceAt(control, laidOut);
        ui::PlaceAt(new QLabel(&window), QRect(20, 10, 100, size.height()));
        const QFont face = Face(12, true);
        control->setFont(face);
        QCOMPARE(ui::TextFits(control), adapts.isEmpty());
        ui::FitText(control, face);
        QCOMPARE(ui::TextFits(control), adapts != QStringLiteral("stays cut"));
        QCOMPARE(control->font().pointSizeF(), face.pointSizeF());
        const bool wraps =
            control->property("wordWrap").toBool() ||
            (qobject_cast<QLabel*>(control) && qobject_cast<QLabel*>(control)->wordWrap());
        QCOMPARE(wraps, adapts == QStringLiteral("wraps"));
        if (adapts == QStringLiteral("grows")) {
            QCOMPARE(control->geometry().right(), laidOut.right());
            QVERIFY(control->geometry().left() < laidOut.left());
            QVERIFY(control->geometry().left() > 120);
        } else {
            // Cut however it grows, it keeps its own box.
            QCOMPARE(control->geometry(), laidOut);
        }
    }

    // A wrapped caption never breaks a short bracketed Latin unit or a hyphenated Latin
    // word across its lines: at a width where the lines would, the text counts as cut,
    // and the caption, given room, grows until they do not.
    void wrapKeepsUnitsWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::newRow("a unit in brackets")
            << QStringLiteral("وزن فنداسيون و خاک روي آن( ton )") << QStringLiteral("( ton )");
        QTest::newRow("a hyphenated name")
            << QStringLiteral("تغيير مکان نسبي طبقه با اثر P-Delta و پيچش")
            << QStringLiteral("P-Delta");
    }

    void wrapKeepsUnitsWhole() {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        const QFont face = Face(9, true);
        // The widths at which the toolkit's own wrapping would split the unit.
        const auto splits = [&](int width) {
            QTextLayout layout(text, face);
            QTextOption option;
            option.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            bool split = false;
            const qsizetype at = text.indexOf(unit);
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(width);
                split = split || (line.textStart() > at && line.textStart() < at + unit.size());
            }
            layout.endLayout();
            return split;
        };
        int width = 40;
        while (width < 400 && !splits(width)) ++width;
        QVERIFY2(width < 400, "no width splits the unit");
        QWidget window;
        ui::ApplyZoom(&window, 1.0);
        window.resize(600, 200);
        auto* label = new QLabel(text, &window);
        label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        label->setWordWrap(true);
        label->setFont(face);
        ui::PlaceAt(label, QRect(580 - width, 10, width, 120));
        QVERIFY(!ui::TextFits(label));
        ui::FitText(label, face);
        QVERIFY(ui::TextFits(label));
        QVERIFY(!splits(label->contentsRect().width()));
    }

    // A one-line text whose letters are no taller than its box, but stand off the middle
    // of the line the box centres, fits once the line is put to the box's top or bottom:
    // at some height the box would cut the letters centred, and keeps its size instead.
    void oneLineMovesToFit() {
        QWidget window;
        ui::ApplyZoom(&window, 1.0);
        window.resize(600, 200);
        auto* box = new QLineEdit(QStringLiteral("  ETABS براي استفاده در  K = 1.75"), &window);
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        box->setFrame(false);
        const QFont face = desktop::FaceFont(desktop::Face::ArialUnicode, 11.25, true);
        box->setFont(face);
        bool moved = false;
        for (int height = 30; height > 10 && !moved; --height) {
            // Above and below, neighbours leave no room to grow.
            ui::PlaceAt(box, QRect(100, 50, 400, height));
            box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
            const bool centredFits = ui::TextFits(box);
            ui::FitText(box, face);
            moved = !centredFits && ui::TextFits(box);
            if (moved) QCOMPARE(box->geometry(), QRect(100, 50, 400, height));
        }
        QVERIFY(moved);
    }

    // A list shows whole rows in an equal share of its height, always in its requested
    // face: every row its rectangle held where the zoom leaves room for the bundled face,
    // fewer and taller rows where it does not, never fewer than two, and a yes/no list
    // too low for its rows one above the other shows them side by side.
    void listShowsWholeRows_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("heldRows100");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("sideBySide");
        QTest::newRow("five rows, roomy") << 5 << 8.25 << 505 << 2.0 << 5 << false;
        QTest::newRow("four and a half held, roomy") << 5 << 8.25 << 460 << 2.0 << 5 << false;
        QTest::newRow("yes and no, roomy") << 2 << 9.75 << 190 << 2.0 << 2 << false;
        QTest::newRow("thirty rows, seven held, roomy") << 30 << 8.25 << 720 << 2.0 << 7 << false;
        QTest::newRow("five rows, tight") << 5 << 8.25 << 510 << 1.0 << 4 << false;
        QTest::newRow("five rows, one held, room for two") << 5 << 8.25 << 180 << 2.0 << 2 << false;
        QTest::newRow("yes and no, too low") << 2 << 9.75 << 150 << 0.8 << 2 << true;
    }

    void listShowsWholeRows() {
        QFETCH(int, rows);
        QFETCH(double, points);
        QFETCH(int, heldRows100);
        QFETCH(double, zoom);
        QFETCH(int, shown);
        QFETCH(bool, sideBySide);
        QListWidget list;
        for (int row = 0; row < rows; ++row) {
            list.addItem(row % 2 ? QStringLiteral("خير") : QStringLiteral("A=0.35  پهنه با خطر"));
        }
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        ui::SetRequestedFont(&list, Face(points));
        ui::ApplyZoom(&list, zoom);
        const double originalRow = ui::kOriginalLineHeight * points * 96 / 72;
        const int frame = list.frameWidth();
        list.resize(400 * zoom, int(originalRow * heldRows100 / 100 * zoom) + 2 * frame);
        QCOMPARE(testing_ui::WholeRowsHeld(&list, points), std::clamp(heldRows100 / 100, 1, rows));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        ui::FitListRows(&list, points);
        QCOMPARE(testing_ui::VisibleRows(&list), shown);
        QCOMPARE(list.font().pointSizeF(), ui::DrawnFont(&list).pointSizeF());
        QVERIFY(list.font().pointSizeF() >= points);
        QCOMPARE(list.flow() == QListView::LeftToRight, sideBySide);
        if (sideBySide) {
            // Down and Up move between the two as they would one above the other.
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Down);
            QCOMPARE(list.currentRow(), 1);
            QTest::keyClick(&list, Qt::Key_Up);
            QCOMPARE(list.currentRow(), 0);
            return;
        }
        // The rows shown fill the list: another would not fit whole.
        const int rowHeight = list.visualItemRect(list.item(0)).height();
        QVERIFY(rowHeight * (shown + 1) > list.viewport()->height() || shown == rows);
    }

    // In a list whose long rows wrap, each row is as tall as its own lines: a row of one
    // line is not as tall as one of two, and two whole rows show wherever it scrolls.
    void wrappedRowsTakeTheirOwnHeight() {
        QListWidget list;
        const QString shortRow = QStringLiteral("قاب خمشي");
        const QString longRow =
            QStringLiteral("سيستم ديوارهاي باربر :  - ديوار برشي بتن مسلح ويژه با قاب ساده");
        for (int row = 0; row < 8; ++row) list.addItem(row % 3 == 0 ? longRow : shortRow);
        list.setWordWrap(true);
        list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        const double points = 8.25;
        ui::SetRequestedFont(&list, Face(points));
        ui::ApplyZoom(&list, 1.0);
        list.resize(220, 160);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        ui::FitListRows(&list, points);
        const int tall = list.visualItemRect(list.item(0)).height();
        const int low = list.visualItemRect(list.item(1)).height();
        QVERIFY2(low < tall, qPrintable(QStringLiteral("%1 and %2").arg(low).arg(tall)));
        list.setFocus();
        for (int row = 0; row < list.count(); ++row) {
            list.setCurrentRow(row);
            QVERIFY2(testing_ui::VisibleRows(&list) >= 2, qPrintable(QString::number(row)));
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
