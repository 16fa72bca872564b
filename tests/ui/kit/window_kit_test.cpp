#include <functional>
#include <memory>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include "controls.h"
#include "form_eq.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "stale_results.h"
#include "text_fit.h"
#include "window_test_support.h"

using testing_ui::Make;
using Factory = testing_ui::WindowFactory;

Q_DECLARE_METATYPE(ui::ResultShape)

namespace {

QStringList Names(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* control : controls) names << control->objectName();
    return names;
}

}  // namespace

// What the next features build on: every window's inputs, outputs and compute button
// can be found from the roles its tables gave them.
class WindowKitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void rolesSayWhatEachControlIs_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<QStringList>("compute");
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        // The coefficient windows' outputs include the eight labels of the factors.
        QTest::newRow("empirical") << Make<ui::Form_Tarvo>() << QStringList{"Command1"} << 10 << 17;
        QTest::newRow("analytical")
            << Make<ui::Form_Tarvotahlili>() << QStringList{"Command1"} << 9 << 19;
        QTest::newRow("spectral") << Make<ui::Form_Tarvozb>() << QStringList{"Command1"} << 2 << 5;
        // 70 storey boxes and 4 scalars; six results and 35 storey forces.
        QTest::newRow("storeys") << Make<ui::Form_EQ>() << QStringList{"Command1"} << 74 << 41;
        // Redrawn at every change: no compute button and no result fields.
        QTest::newRow("whole spectrum") << Make<ui::Form_Teif>() << QStringList() << 7 << 0;
    }

    void rolesSayWhatEachControlIs() {
        QFETCH(Factory, make);
        QFETCH(QStringList, compute);
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        const std::unique_ptr<QWidget> window = make();
        QCOMPARE(Names(ui::ControlsWithRole(window.get(), ui::Role::Compute)), compute);
        QCOMPARE(ui::ControlsWithRole(window.get(), ui::Role::Input).size(), inputs);
        QCOMPARE(ui::ControlsWithRole(window.get(), ui::Role::Output).size(), outputs);

        for (QWidget* input : ui::ControlsWithRole(window.get(), ui::Role::Input)) {
            const auto* box = qobject_cast<QLineEdit*>(input);
            QVERIFY2((box != nullptr && !box->isReadOnly()) || qobject_cast<QListWidget*>(input),
                     qPrintable(input->objectName()));
        }
        for (QWidget* output : ui::ControlsWithRole(window.get(), ui::Role::Output)) {
            const auto* box = qobject_cast<QLineEdit*>(output);
            QVERIFY2((box != nullptr && box->isReadOnly()) || qobject_cast<QLabel*>(output),
                     qPrintable(output->objectName()));
        }
        // No box or list escapes: each is an input or an output.
        for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
            const ui::Role role = ui::RoleOf(box);
            QVERIFY2(role == ui::Role::Input || role == ui::Role::Output,
                     qPrintable(box->objectName()));
        }
        for (const QListWidget* list : window->findChildren<QListWidget*>()) {
            QCOMPARE(ui::RoleOf(list), ui::Role::Input);
        }
    }

    // A text written for a left-to-right paragraph keeps that direction and stays
    // right-aligned; every other control follows the program's right-to-left.
    void directionIsPerControl() {
        QWidget window;
        window.setLayoutDirection(Qt::RightToLeft);
        const ui::Font font{desktop::Face::ArialUnicode, 9};
        QLabel* plain = ui::AddLabel(
            &window,
            {"plain", {0, 0, 1500, 300}, font, Qt::white, QColor(), QStringLiteral("تراز پايه")});
        QLabel* latin = ui::AddLabel(&window, {"latin",
                                               {0, 300, 1500, 300},
                                               font,
                                               Qt::white,
                                               QColor(),
                                               QStringLiteral("H(m )"),
                                               ui::kAlignRight,
                                               false,
                                               QMargins(),
                                               ui::TextDirection::LeftToRight});
        QCOMPARE(ui::TextDirectionOf(plain), ui::TextDirection::RightToLeft);
        QCOMPARE(ui::TextDirectionOf(latin), ui::TextDirection::LeftToRight);
        // The label lays its text out from the text's own first strong character: the
        // left-to-right one is wrapped in a left-to-right embedding, the Persian one is not.
        QCOMPARE(plain->text(), QStringLiteral("تراز پايه"));
        QCOMPARE(latin->text(),
                 ui::DirectedText(QStringLiteral("H(m )"), ui::TextDirection::LeftToRight));
        QCOMPARE(latin->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight | Qt::AlignAbsolute);
    }

    // A result written into a field keeps the field's direction and is set at the
    // largest size that fits; a shorter result written later takes the requested face
    // again.
    void resultWriteKeepsDirectionAndFits_data() {
        QTest::addColumn<ui::ResultShape>("shape");
        QTest::newRow("box") << ui::ResultShape::Box;
        QTest::newRow("label") << ui::ResultShape::Label;
    }

    void resultWriteKeepsDirectionAndFits() {
        QFETCH(ui::ResultShape, shape);
        QWidget window;
        const ui::Font font{desktop::Face::ArialUnicode, 10, true};
        const QString force = QStringLiteral("   F1 =   12345678.91   ton ");
        // A field a little narrower, at the default zoom, than the text in the requested
        // face.
        const int width =
            QFontMetrics(font.font()).horizontalAdvance(force) * 9 / 10 / ui::kDefaultZoom;
        QWidget* field = ui::AddResultWidget(&window, "Text7(0)", {0, 0, width * 15, 285}, font,
                                             Qt::white, shape, ui::kAlignLeft, Qt::black, QString(),
                                             ui::TextDirection::LeftToRight);
        ui::SetResultText(field, force);
        QCOMPARE(ui::TextDirectionOf(field), ui::TextDirection::LeftToRight);
        QVERIFY(ui::TextFits(field));
        QVERIFY(field->font().pointSizeF() < font.font().pointSizeF());
        // Not below the smallest legible size.
        QVERIFY(field->font().pointSizeF() >= ui::kSmallestLegiblePoints - 1e-9);
        if (auto* label = qobject_cast<QLabel*>(field)) {
            QCOMPARE(label->text(), ui::DirectedText(force, ui::TextDirection::LeftToRight));
        } else {
            QCOMPARE(qobject_cast<QLineEdit*>(field)->text(), force);
        }
        ui::SetResultText(field, QStringLiteral("1"));
        QCOMPARE(field->font().pointSizeF(), font.font().pointSizeF());
    }
};

QTEST_MAIN(WindowKitTest)
#include "window_kit_test.moc"
