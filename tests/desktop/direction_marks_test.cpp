#include <QTest>

#include "direction_marks.h"

using desktop::InItsOwnDirection;
using desktop::OneLine;

class DirectionMarksTest : public QObject {
    Q_OBJECT

  private slots:
    void typedTextBecomesOneLineWithoutMarks() {
        QCOMPARE(
            OneLine(QStringLiteral(
                "\u200e1\u200f-\u061c2\u202a3\u202b\u202c\u202d\u202e4\u2066\u2067\u2068\u2069")),
            QStringLiteral("1-234"));
        QCOMPARE(OneLine(QStringLiteral("a\nb\r\nc\td")), QStringLiteral("a b  c d"));
        // The zero-width non-joiner shapes Persian words and stays.
        QCOMPARE(OneLine(QStringLiteral("مي\u200cشود")), QStringLiteral("مي\u200cشود"));
    }

    void typedTextKeepsItsOwnDirection_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("opening");
        QTest::newRow("registration number") << QStringLiteral("1-23-45678") << QChar(0x202A);
        QTest::newRow("Latin name") << QStringLiteral("Tower (A)") << QChar(0x202A);
        QTest::newRow("Persian name") << QStringLiteral("برج آفتاب") << QChar(0x202B);
        QTest::newRow("digits then Persian") << QStringLiteral("12 طبقه") << QChar(0x202B);
    }
    void typedTextKeepsItsOwnDirection() {
        QFETCH(QString, text);
        QFETCH(QChar, opening);
        QCOMPARE(InItsOwnDirection(text), opening + text + QChar(0x202C));
    }
};

QTEST_GUILESS_MAIN(DirectionMarksTest)
#include "direction_marks_test.moc"
