#include <QTest>

#include "file_names.h"

using desktop::kMaxFileNameBytes;
using desktop::SuggestedFileName;

class FileNamesTest : public QObject {
    Q_OBJECT

  private slots:
    void suggestion_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("برج آفتاب")
                               << QStringLiteral("برج آفتاب 1405.09.22.pdf");
        QTest::newRow("refused characters")
            << QStringLiteral("a/b:c*d?\"<>|") << QStringLiteral("a-b-c-d----- 1405.09.22.pdf");
        QTest::newRow("line break and marks") << QStringLiteral("برج\n\u202eآفتاب\u200f")
                                              << QStringLiteral("برج آفتاب 1405.09.22.pdf");
        QTest::newRow("empty") << QString() << QStringLiteral("report 1405.09.22.pdf");
        QTest::newRow("only marks")
            << QStringLiteral("\u202a\u202c ") << QStringLiteral("report 1405.09.22.pdf");
        QTest::newRow("trailing dots")
            << QStringLiteral("x...") << QStringLiteral("x 1405.09.22.pdf");
    }
    void suggestion() {
        QFETCH(QString, description);
        QFETCH(QString, expected);
        QCOMPARE(SuggestedFileName(description, QStringLiteral("1405.09.22"), QStringLiteral("pdf"),
                                   QStringLiteral("report")),
                 expected);
    }

    // A 28-word Persian project name once made a 295-byte name that the system refused.
    void longNamesAreShortenedAtAWordAndKeepTheirTail_data() {
        QTest::addColumn<QString>("description");
        QTest::newRow("28 Persian words") << QStringList(28, QStringLiteral("ساختمان")).join(u' ');
        QTest::newRow("one long word") << QString(400, u'ب');
        QTest::newRow("letters outside the BMP") << QString::fromUtf8("\U0001D400").repeated(300);
    }
    void longNamesAreShortenedAtAWordAndKeepTheirTail() {
        QFETCH(QString, description);
        const QString name = SuggestedFileName(description, QStringLiteral("1405.09.22"),
                                               QStringLiteral("pdf"), QStringLiteral("report"));
        QVERIFY2(name.toUtf8().size() <= kMaxFileNameBytes, qPrintable(name));
        QVERIFY(name.endsWith(QStringLiteral(" 1405.09.22.pdf")));
        const QString kept = name.chopped(QStringLiteral(" 1405.09.22.pdf").size());
        QVERIFY(description.startsWith(kept));
        QVERIFY(!kept.isEmpty());
        QVERIFY(!kept.back().isHighSurrogate());
        if (description.contains(u' ')) QVERIFY(description.mid(kept.size()).startsWith(u' '));
    }
};

QTEST_GUILESS_MAIN(FileNamesTest)
#include "file_names_test.moc"
