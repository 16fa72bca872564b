// Mixed Persian and Latin texts read in order: each text is laid out as the widgets lay
// it out with the direction it is given, and the on-screen order of its pieces is
// asserted; then each kind of control is shown to draw with the direction it was given.
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include "text_direction.h"
#include "window_test_support.h"

using ui::TextDirection;

Q_DECLARE_METATYPE(TextDirection)

namespace {

constexpr qreal kSlack = 0.5;

bool IsPersianLetter(QChar c) {
    return c.direction() == QChar::DirAL || c.direction() == QChar::DirR;
}

struct Span {
    qreal left = 1e9;
    qreal right = -1e9;
    qreal firstCentre = 0;
    qreal lastCentre = 0;
};

// Where the glyphs of the characters [start, start + length) of `plain` land on screen
// when `shown` (plain wrapped in at most one embedding) is laid out as one line in a
// paragraph of `paragraph` direction.
class LaidOutLine {
  public:
    LaidOutLine(const QString& shown, Qt::LayoutDirection paragraph)
        : layout_(shown, QFont(QStringLiteral("Seismic Vazirmatn"), 12)),
          offset_(shown.size() - ui::WithoutDirectionMarks(shown).size() > 0 ? 1 : 0) {
        QTextOption option;
        option.setTextDirection(paragraph);
        option.setWrapMode(QTextOption::NoWrap);
        layout_.setTextOption(option);
        layout_.beginLayout();
        layout_.createLine();
        layout_.endLayout();
    }

    Span SpanOf(const QString& plain, int start, int length) {
        Span span;
        bool first = true;
        for (int i = start; i < start + length; ++i) {
            if (plain.at(i).isSpace()) continue;
            QRectF glyphs;
            for (const QGlyphRun& run : layout_.glyphRuns(i + offset_, 1))
                glyphs |= run.boundingRect();
            if (glyphs.isNull()) continue;
            span.left = std::min(span.left, glyphs.left());
            span.right = std::max(span.right, glyphs.right());
            span.lastCentre = glyphs.center().x();
            if (first) span.firstCentre = span.lastCentre;
            first = false;
        }
        return span;
    }

  private:
    QTextLayout layout_;
    int offset_;
};

// True when the pieces of `plain`, listed as read from right to left, stand on screen in
// that order, and each reads in its own direction: Persian pieces right to left, Latin
// ones (brackets included) left to right.
bool ReadsInOrder(const QString& plain, const QString& shown, Qt::LayoutDirection paragraph,
                  const QStringList& reading, QString* why) {
    LaidOutLine line(shown, paragraph);
    QList<std::pair<int, int>> used;
    qreal previousLeft = 1e9;
    for (const QString& piece : reading) {
        // A piece that occurs more than once is the last occurrence no earlier piece took.
        auto taken = [&](int at) {
            return std::any_of(used.begin(), used.end(), [&](auto r) {
                return at < r.second && r.first < at + piece.size();
            });
        };
        int start = plain.lastIndexOf(piece);
        while (start >= 0 && taken(start))
            start = start == 0 ? -1 : plain.lastIndexOf(piece, start - 1);
        if (start < 0) {
            *why = QStringLiteral("no piece \"%1\"").arg(piece);
            return false;
        }
        used.append({start, start + int(piece.size())});
        const Span span = line.SpanOf(plain, start, piece.size());
        if (span.right > previousLeft + kSlack) {
            *why = QStringLiteral("\"%1\" is not left of the piece read before it").arg(piece);
            return false;
        }
        const bool persian = std::any_of(piece.begin(), piece.end(), IsPersianLetter);
        if (persian ? span.firstCentre < span.lastCentre : span.firstCentre > span.lastCentre) {
            *why = QStringLiteral("\"%1\" runs the wrong way").arg(piece);
            return false;
        }
        previousLeft = span.left;
    }
    return true;
}

// A button that draws its caption with QPainter::drawText, as the wrapping button does.
class PaintedButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
    }
};

// Which way a control lays out a text that starts with a Persian letter and ends in
// Latin: the control is drawn with "ب ETABS" and with "پ ETABS" (the letters differ
// only in their dots), and the columns that differ show where the Persian letter stands.
template <class Write>
TextDirection DrawnDirection(QWidget* control, Write write) {
    write(QStringLiteral("ب ETABS"));
    const QImage be = control->grab().toImage();
    write(QStringLiteral("پ ETABS"));
    const QImage pe = control->grab().toImage();
    qreal sum = 0;
    int count = 0;
    int inkLeft = be.width(), inkRight = 0;
    const QRgb background = be.pixel(be.width() / 2, 1);
    for (int y = 1; y < be.height() - 1; ++y) {
        for (int x = 1; x < be.width() - 1; ++x) {
            if (be.pixel(x, y) != background) {
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
            if (be.pixel(x, y) != pe.pixel(x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    if (count == 0) qFatal("the two texts drew alike");
    const bool persianOnRight = sum / count > (inkLeft + inkRight) / 2.0;
    return persianOnRight ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

}  // namespace

class TextDirectionTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void readsInOrder_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextDirection>("direction");
        QTest::addColumn<QStringList>("reading");
        const auto ltr = TextDirection::LeftToRight;
        const auto rtl = TextDirection::RightToLeft;
        auto row = [](const char* name, const QString& text, TextDirection direction,
                      const QStringList& reading) {
            QTest::newRow(name) << text << direction << reading;
        };
        // Written for a left-to-right paragraph.
        row("Tarvotahlili Label1(6)", QStringLiteral("بدست مي آيد ETABS اين زمان تناوب از خروجي"),
            ltr,
            {QStringLiteral("اين زمان تناوب از خروجي"), QStringLiteral("ETABS"),
             QStringLiteral("بدست مي آيد")});
        row("Tarvotahlili Label2(2)",
            QStringLiteral("نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا"), ltr,
            {QStringLiteral("لطفا"), QStringLiteral("A"),
             QStringLiteral("نسبت شتاب مبناي طرح  را انتخاب نماييد")});
        row("Tarvotahlili Label1(0)", QStringLiteral("زمان تناوب تحليليT(Etabs )"), ltr,
            {QStringLiteral("T(Etabs )"), QStringLiteral("زمان تناوب تحليلي")});
        row("Tarvotahlili Text3", QStringLiteral("  زمان تحليلي T(Etabs ) = 0.85 ثانيه "), rtl,
            {QStringLiteral("زمان تحليلي"), QStringLiteral("T(Etabs ) = 0.85"),
             QStringLiteral("ثانيه")});
        row("Tarvozb Command1", QStringLiteral("( B )محاسبه ضريب بازتاب"), ltr,
            {QStringLiteral("محاسبه ضريب بازتاب"), QStringLiteral("( B )")});
        row("Tarvozb Command2",
            QStringLiteral("(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي زياد"),
            ltr,
            {QStringLiteral("نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي زياد"),
             QStringLiteral("(B1)")});
        row("Tarvozb Label1(0)", QStringLiteral("زمان تناوب T(s )"), ltr,
            {QStringLiteral("T(s )"), QStringLiteral("زمان تناوب")});
        row("EQ Text4 caption", QStringLiteral(" ( زمان تناوب ( ثانيه     "), ltr,
            {QStringLiteral("زمان تناوب"), QStringLiteral("( ثانيه"), QStringLiteral("(")});
        row("Tarvo Text1 caption", QStringLiteral("ارتفاع ساختمان H(m )"), ltr,
            {QStringLiteral("H(m )"), QStringLiteral("ارتفاع ساختمان")});
        row("Tarvo Text2 caption", QStringLiteral("وزن ساختمان W(ton )"), ltr,
            {QStringLiteral("W(ton )"), QStringLiteral("وزن ساختمان")});
        row("Tarvo Command1", QStringLiteral("K ,C محاسبه ضرايب"), ltr,
            {QStringLiteral("محاسبه ضرايب"), QStringLiteral("K ,C")});
        row("Mains Command2", QStringLiteral("همراه با محاسبه زمان تناوب تجربي سازه  C,K محاسبه"),
            ltr,
            {QStringLiteral("محاسبه"), QStringLiteral("C,K"),
             QStringLiteral("همراه با محاسبه زمان تناوب تجربي سازه")});
        row("Tarvo Text9", QStringLiteral("ETABS براي استفاده در "), ltr,
            {QStringLiteral("براي استفاده در"), QStringLiteral("ETABS")});
        row("Tarvozb List3 row 3", QStringLiteral("خطر نسبي متوسط وکم- IV نوع"), ltr,
            {QStringLiteral("نوع"), QStringLiteral("IV"), QStringLiteral("-"),
             QStringLiteral("خطر نسبي متوسط وکم")});
        row("EQ Text12", QStringLiteral("3.67  =( لنگر واژگوني  / لنگر مقاوم ) "), ltr,
            {QStringLiteral(")"), QStringLiteral("لنگر واژگوني  / لنگر مقاوم"),
             QStringLiteral("=("), QStringLiteral("3.67")});
        row("Tarvo Text5", QStringLiteral("  ETABS براي استفاده در  K = 1.1"), ltr,
            {QStringLiteral("K = 1.1"), QStringLiteral("براي استفاده در"),
             QStringLiteral("ETABS")});
        row("EQ Text11", QStringLiteral("432198.4   ton   =  وزن ساختمان   "), ltr,
            {QStringLiteral("وزن ساختمان"), QStringLiteral("="), QStringLiteral("ton"),
             QStringLiteral("432198.4")});
        row("Teif Label1(6)", QStringLiteral("آخرين زمان تناوب T(s )"), ltr,
            {QStringLiteral("T(s )"), QStringLiteral("آخرين زمان تناوب")});
        // Read right only in a right-to-left paragraph. A bracket with a space on its
        // outer side takes the paragraph's direction and pairs up right to left.
        row("EQ Text13 caption", QStringLiteral("وزن فنداسيون و خاک روي آن( ton )"), rtl,
            {QStringLiteral("وزن فنداسيون و خاک روي آن"), QStringLiteral("("),
             QStringLiteral("ton"), QStringLiteral(")")});
        row("Teif List2 caption", QStringLiteral("سطح خطر نسبي (ضريب اصلاح طيف N)"), rtl,
            {QStringLiteral("سطح خطر نسبي"), QStringLiteral("("), QStringLiteral("ضريب اصلاح طيف"),
             QStringLiteral("N"), QStringLiteral(")")});
        row("Tarvozb Label1(1)", QStringLiteral("لطفا زمان تناوب را با افزايش 5./.  يا 0/1حداکثر"),
            rtl,
            {QStringLiteral("لطفا زمان تناوب را با افزايش"), QStringLiteral("5"),
             QStringLiteral("يا"), QStringLiteral("0/1"), QStringLiteral("حداکثر")});
        row("Tarvotahlili Text8", QStringLiteral("ضريب زلزله C =  0.0474"), rtl,
            {QStringLiteral("ضريب زلزله"), QStringLiteral("C =  0.0474")});
        row("Tarvo Text4", QStringLiteral(" برش پايه  V = 13.8    ton "), rtl,
            {QStringLiteral("برش پايه"), QStringLiteral("V = 13.8    ton")});
        row("Tarvo captionList7b", QStringLiteral("به مقدار 25 درصد"), rtl,
            {QStringLiteral("به مقدار"), QStringLiteral("25"), QStringLiteral("درصد")});
        row("Tahlili List4 row 0", QStringLiteral("گروه 1- ضريب اهميت 1/4"), rtl,
            {QStringLiteral("گروه 1"), QStringLiteral("-"), QStringLiteral("ضريب اهميت"),
             QStringLiteral("1/4")});
    }

    // The text laid out with its direction reads in order, in the paragraph of a label
    // (its own direction) and of a button or list (the program's right to left). A text
    // set left to right would read out of order in a right-to-left paragraph.
    void readsInOrder() {
        QFETCH(QString, text);
        QFETCH(TextDirection, direction);
        QFETCH(QStringList, reading);
        const QString shown = ui::DirectedText(text, direction);
        QCOMPARE(ui::WithoutDirectionMarks(shown), text);
        for (Qt::LayoutDirection paragraph : {Qt::LayoutDirectionAuto, Qt::RightToLeft}) {
            QString why;
            QVERIFY2(ReadsInOrder(text, shown, paragraph, reading, &why), qPrintable(why));
        }
        if (direction == TextDirection::LeftToRight) {
            QString why;
            QVERIFY(!ReadsInOrder(text, text, Qt::RightToLeft, reading, &why));
        }
    }

    void controlDrawsInItsDirection_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<TextDirection>("direction");
        for (const char* kind :
             {"label", "wrapped label", "button", "painted button", "list row"}) {
            QTest::addRow("%s ltr", kind)
                << QString::fromLatin1(kind) << TextDirection::LeftToRight;
            QTest::addRow("%s rtl", kind)
                << QString::fromLatin1(kind) << TextDirection::RightToLeft;
        }
    }

    void controlDrawsInItsDirection() {
        QFETCH(QString, kind);
        QFETCH(TextDirection, direction);
        QWidget window;
        window.resize(300, 80);
        const QRect box(10, 10, 260, 40);
        const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter;
        QWidget* control = nullptr;
        std::function<void(const QString&)> write;
        if (kind.contains(QStringLiteral("label"))) {
            auto* label = new QLabel(&window);
            label->setAlignment(right);
            label->setWordWrap(kind.startsWith(QStringLiteral("wrapped")));
            control = label;
        } else if (kind.contains(QStringLiteral("button"))) {
            control = kind.startsWith(QStringLiteral("painted")) ? new PaintedButton(&window)
                                                                 : new QPushButton(&window);
            control->setStyleSheet(QStringLiteral("background-color: #80ffff; color: black;"));
        } else {
            auto* list = new QListWidget(&window);
            list->addItem(QString());
            list->item(0)->setTextAlignment(right);
            control = list;
            write = [list, direction](const QString& text) {
                list->item(0)->setText(text);
                ui::SetTextDirection(list, direction);
            };
        }
        control->setGeometry(box);
        ui::SetTextDirection(control, direction);
        QCOMPARE(ui::TextDirectionOf(control), direction);
        if (!write) write = [control](const QString& text) { ui::SetDirectedText(control, text); };
        window.show();
        QCOMPARE(DrawnDirection(control, write), direction);
    }

    // A line edit takes the direction itself, typed or read-only, and keeps it for every
    // text written into it later: the cursor before the first character stands at the
    // text's left end in a left-to-right line and at its right end in a right-to-left one.
    void lineEditKeepsItsDirection() {
        for (bool readOnly : {false, true}) {
            for (TextDirection direction :
                 {TextDirection::LeftToRight, TextDirection::RightToLeft}) {
                QLineEdit box;
                box.setReadOnly(readOnly);
                box.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
                box.resize(260, 30);
                ui::SetTextDirection(&box, direction);
                ui::SetDirectedText(&box, QStringLiteral("ب ETABS"));
                QCOMPARE(box.text(), QStringLiteral("ب ETABS"));
                auto cursorX = [&box](int position) {
                    box.setCursorPosition(position);
                    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
                };
                const bool startsLeft = cursorX(0) < cursorX(int(box.text().size()));
                QCOMPARE(startsLeft, direction == TextDirection::LeftToRight);
            }
        }
    }

    // A plain tool tip carries its direction too; a text already right to left is left
    // without marks.
    void marks() {
        QCOMPARE(ui::DirectedText(QStringLiteral("ضريب زلزله C = "), TextDirection::RightToLeft),
                 QStringLiteral("ضريب زلزله C = "));
        QCOMPARE(ui::DirectedText(QStringLiteral("0.0474"), TextDirection::LeftToRight),
                 QStringLiteral("0.0474"));
        QCOMPARE(ui::DirectedText(QStringLiteral("m واحد"), TextDirection::RightToLeft),
                 QChar(0x202B) + QStringLiteral("m واحد") + QChar(0x202C));
        QLabel label;
        label.setToolTip(QStringLiteral("ton واحد"));
        ui::SetTextDirection(&label, TextDirection::LeftToRight);
        QCOMPARE(label.toolTip(), QChar(0x202A) + QStringLiteral("ton واحد") + QChar(0x202C));
        ui::SetTextDirection(&label, TextDirection::LeftToRight);
        QCOMPARE(ui::WithoutDirectionMarks(label.toolTip()), QStringLiteral("ton واحد"));
        QCOMPARE(label.toolTip().size(), qsizetype(10));
    }
};

QTEST_MAIN(TextDirectionTest)
#include "text_direction_test.moc"
