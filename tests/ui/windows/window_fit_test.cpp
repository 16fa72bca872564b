// No text cut off by its box or drawn smaller than asked: every control of every window
// is walked at the default zoom, right after the window opens and again after a compute
// that writes long results; each text must lie wholly inside its box at the size its
// window asks for, and each list must show, whole, at least every row its rectangle
// held whole in the face the window asks for.
#include <memory>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "controls.h"
#include "form_c1.h"
#include "form_c3.h"
#include "form_des.h"
#include "form_eq.h"
#include "form_mains.h"
#include "form_pahnebandi.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "form_z.h"
#include "text_fit.h"
#include "window_test_support.h"

using testing_ui::Find;
using testing_ui::Make;
using Factory = testing_ui::WindowFactory;

namespace {

// What is typed and chosen before the compute: "box=text" and "list=row" pairs.
struct Entries {
    QStringList boxes;
    QStringList rows;
};

// Every storey of a 35-storey building weighs 12345.67 t: the weight boxes, the total
// weight and the forces are as long as the window's numbers get.
QStringList HeavyStoreys() {
    QStringList boxes{"Text3=0.1234", "Text4=2.5", "Text5=40", "Text13=98765.43"};
    for (int row = 0; row < 35; ++row) {
        boxes << QStringLiteral("Text1(%1)=12345.67").arg(row)
              << QStringLiteral("Text2(%1)=3.25").arg(row);
    }
    return boxes;
}

// The longest name of a lateral system.
constexpr int kLongestSystem = 4;

void Enter(QWidget* window, const Entries& entries) {
    for (const QString& entry : entries.boxes) {
        const QStringList pair = entry.split('=');
        Find<QLineEdit>(window, pair[0])->setText(pair[1]);
    }
    for (const QString& entry : entries.rows) {
        const QStringList pair = entry.split('=');
        Find<QListWidget>(window, pair[0])->setCurrentRow(pair[1].toInt());
    }
}

// The controls whose text is cut, drawn smaller than asked, or whose rows are hidden,
// as "name: why" lines.
QStringList CutTexts(const QWidget* window) {
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible()) continue;
        const double asked = ui::RequestedFont(control).pointSizeF() * ui::TextScale(control);
        if (control->font().pointSizeF() < asked - 1e-6) {
            cut << QStringLiteral("%1: drawn at %2 of %3 points")
                       .arg(control->objectName())
                       .arg(control->font().pointSizeF())
                       .arg(asked);
        }
        if (const auto* list = qobject_cast<const QListWidget*>(control)) {
            const int held = ui::WholeRowsHeld(list, ui::RequestedPoints(list));
            const int visible = ui::VisibleRows(list);
            if (visible < held) {
                cut << QStringLiteral("%1: %2 of %3 rows visible")
                           .arg(list->objectName())
                           .arg(visible)
                           .arg(held);
            }
        } else if (!ui::TextFits(control)) {
            cut << QStringLiteral("%1: text cut at %2 points")
                       .arg(control->objectName())
                       .arg(control->font().pointSizeF());
        }
    }
    return cut;
}

}  // namespace

Q_DECLARE_METATYPE(Entries)

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { testing_ui::ConfigureTestApplication(); }

    void everyTextFitsItsBox_data() {
        QTest::addColumn<Factory>("make");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("compute");
        const auto opened = [](const char* name, Factory make) {
            QTest::newRow(name) << make << Entries{} << false;
        };
        opened("main", Make<ui::Form_MAINS>());
        opened("empirical", Make<ui::Form_Tarvo>());
        opened("analytical", Make<ui::Form_Tarvotahlili>());
        opened("spectral", Make<ui::Form_Tarvozb>());
        opened("storeys", Make<ui::Form_EQ>());
        opened("whole spectrum", Make<ui::Form_Teif>());
        opened("shape factor high", Make<ui::form_Z1>());
        opened("shape factor low", Make<ui::form_Z2>());
        opened("zoning map", Make<ui::Form_PAHNEBANDI>());
        opened("period note", Make<ui::Form_C1>());
        opened("letter", Make<ui::Form_C3>());
        opened("companion", Make<ui::Form_des>());

        const QString system = QStringLiteral("List6=%1").arg(kLongestSystem);
        QTest::newRow("empirical, tall heavy building")
            << Make<ui::Form_Tarvo>()
            << Entries{{"Text1=187.654", "Text2=987654.3"},
                       {"List1=0", "List5=1", "List7=1", "List2=0", "List8=0", "List4=0", "List3=4",
                        system}}
            << true;
        QTest::newRow("analytical, long period and heavy building")
            << Make<ui::Form_Tarvotahlili>()
            << Entries{{"Text2=987654.3", "Text1=0.0123"},
                       {"List1=1", "List6=1", "List2=0", "List8=0", "List4=0", "List3=4",
                        QStringLiteral("List7=%1").arg(kLongestSystem)}}
            << true;
        QTest::newRow("spectral, soil IV")
            << Make<ui::Form_Tarvozb>() << Entries{{"Text1=0.0123"}, {"List3=4"}} << true;
        QTest::newRow("storeys, 35 of 12345.67 t")
            << Make<ui::Form_EQ>() << Entries{HeavyStoreys(), {}} << true;
        QTest::newRow("whole spectrum, refused last period")
            << Make<ui::Form_Teif>()
            << Entries{{"Text1=12345.67", "Text2=abc"},
                       {"List1=4", "List2=0", "List3=0", "List4=0",
                        QStringLiteral("List5=%1").arg(kLongestSystem)}}
            << false;
    }

    void everyTextFitsItsBox() {
        QFETCH(Factory, make);
        QFETCH(Entries, entries);
        QFETCH(bool, compute);
        const std::unique_ptr<QWidget> window = make();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Enter(window.get(), entries);
        if (compute) {
            const QList<QWidget*> buttons = ui::ControlsWithRole(window.get(), ui::Role::Compute);
            QCOMPARE(buttons.size(), 1);
            QTest::mouseClick(buttons.front(), Qt::LeftButton);
            // The compute was taken: every result box holds a text.
            for (const QWidget* output : ui::ControlsWithRole(window.get(), ui::Role::Output)) {
                if (const auto* box = qobject_cast<const QLineEdit*>(output)) {
                    QVERIFY2(!box->text().isEmpty(), qPrintable(box->objectName()));
                }
            }
        }
        const QStringList cut = CutTexts(window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
