#include <functional>
#include <memory>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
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

// The ways a text gets into a box.
enum class Entry { CtrlV, ShiftInsert, Menu, Drop, Typing };

}  // namespace

Q_DECLARE_METATYPE(Entry)

namespace {

// Puts `text` into `box` as the engineer would by `entry` (typing types its last
// character only).
void Enter(QLineEdit* box, Entry entry, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    switch (entry) {
        case Entry::CtrlV:
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Entry::ShiftInsert:
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case Entry::Menu:
            QVERIFY(testing_ui::PasteFromMenu(box));
            break;
        case Entry::Drop: {
            QMimeData dragged;
            dragged.setText(text);
            const QPoint inside = box->rect().center();
            QDragEnterEvent enter(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(inside, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            break;
        }
        case Entry::Typing:
            QTest::keyClicks(box, text.right(1));
            break;
    }
}

QStringList Names(const QList<QWidget*>& controls) {
    QStringList names;
    for (const QWidget* control : controls) names << control->objectName();
    return names;
}

}  // namespace

// What the next features build on: every window's inputs, outputs and compute button
// can be found from the roles its tables gave them.
// Counts the changes of a widget's face.
struct FontChanges : QObject {
    explicit FontChanges(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FontChange) ++count;
        return false;
    }
    int count = 0;
};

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

    // A text the box cannot hold whole is refused whole, however it comes, and the
    // engineer is told the limit; a text it can hold goes in as it is.
    void boxTakesOnlyWholeTexts_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        const QList<std::pair<const char*, Entry>> pastes{{"Ctrl+V", Entry::CtrlV},
                                                          {"Shift+Insert", Entry::ShiftInsert},
                                                          {"menu", Entry::Menu},
                                                          {"drop", Entry::Drop}};
        for (const auto& [name, entry] : pastes) {
            QTest::addRow("%s, a number", name) << entry << QString() << "12.5" << false;
            QTest::addRow("%s, 102,400 characters", name)
                << entry << QStringLiteral("7") << testing_ui::TooLongNumber() << true;
        }
        const QString full(ui::kLongestBoxText - 1, u'1');
        QTest::newRow("typing the last character the box holds")
            << Entry::Typing << full << full + "2" << false;
        QTest::newRow("typing one past it") << Entry::Typing << full + "1" << full + "12" << true;
    }

    void boxTakesOnlyWholeTexts() {
        QFETCH(Entry, entry);
        QFETCH(QString, opening);
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QWidget window;
        QLineEdit* box = ui::AddNumberBox(&window, {"Text1",
                                                    {0, 0, 1500, 375},
                                                    {desktop::Face::ArialUnicode, 9},
                                                    opening,
                                                    QStringLiteral("زمان تناوب")});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        box->setFocus();
        box->end(false);
        Enter(box, entry, text);
        if (!refused) {
            QCOMPARE(box->text(), entry == Entry::Typing ? text : opening + text);
            QTest::qWait(0);
            QVERIFY(window.findChild<QMessageBox*>("refusalMessage") == nullptr);
            return;
        }
        QCOMPARE(box->text(), opening);
        QTRY_VERIFY(window.findChild<QMessageBox*>("refusalMessage") != nullptr);
        const QString told = window.findChild<QMessageBox*>("refusalMessage")->text();
        QVERIFY2(told.contains(QStringLiteral("«زمان تناوب»")) && told.contains("32767"),
                 qPrintable(told));
    }

    // Every number box of every window keeps its text whole.
    void everyNumberBoxIsGuarded_data() {
        QTest::addColumn<Factory>("make");
        for (const testing_ui::NamedWindow& window : testing_ui::EveryWindow()) {
            QTest::newRow(qPrintable(window.name)) << window.make;
        }
    }

    void everyNumberBoxIsGuarded() {
        QFETCH(Factory, make);
        const std::unique_ptr<QWidget> window = make();
        const QString longNumber = testing_ui::TooLongNumber();
        int boxes = 0;
        for (QWidget* input : ui::ControlsWithRole(window.get(), ui::Role::Input)) {
            auto* box = qobject_cast<QLineEdit*>(input);
            if (box == nullptr) continue;
            ++boxes;
            box->setText(QStringLiteral("7"));
            box->end(false);
            box->insert(longNumber);  // as every paste, drop and key does
            QVERIFY2(box->text() == QStringLiteral("7"), qPrintable(box->objectName()));
        }
        // One message for each box.
        QTRY_COMPARE(window->findChildren<QMessageBox*>("refusalMessage").size(), boxes);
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

    // A result written into a field keeps the field's direction and its face: a field
    // too narrow for it grows into the free space beside it, away from the side its
    // text starts at, up to its neighbour; a shorter result written later takes the
    // field as laid out again, and results that fit leave the field's face alone.
    void resultWriteKeepsDirectionAndFace_data() {
        QTest::addColumn<ui::ResultShape>("shape");
        QTest::newRow("box") << ui::ResultShape::Box;
        QTest::newRow("label") << ui::ResultShape::Label;
    }

    void resultWriteKeepsDirectionAndFace() {
        QFETCH(ui::ResultShape, shape);
        QWidget window;
        window.resize(1000, 100);
        const ui::Font font{desktop::Face::ArialUnicode, 10, true};
        const QString force = QStringLiteral("   F1 =   12345678.91   ton ");
        // A field a little narrower, at the default zoom, than the text in the requested
        // face, with a neighbour on its right a little further out than the text needs.
        const int advance = QFontMetrics(font.font()).horizontalAdvance(force);
        const int width = advance * 9 / 10 / ui::kDefaultZoom;
        QWidget* field = ui::AddResultWidget(&window, "Text7(0)", {0, 0, width * 15, 285}, font,
                                             Qt::white, shape, ui::kAlignLeft, Qt::black, QString(),
                                             ui::TextDirection::LeftToRight);
        const int neighbourLeft = (advance * 3 / 2 / ui::kDefaultZoom) * 15;
        QLabel* neighbour = ui::AddLabel(
            &window, {"neighbour", {neighbourLeft, 0, 1500, 285}, font, Qt::white, QColor(), "x"});
        const QRect laidOut = field->geometry();
        ui::SetResultText(field, force);
        QCOMPARE(ui::TextDirectionOf(field), ui::TextDirection::LeftToRight);
        QVERIFY(ui::TextFits(field));
        QCOMPARE(field->font().pointSizeF(), font.font().pointSizeF());
        QCOMPARE(field->geometry().left(), laidOut.left());
        QVERIFY(field->geometry().right() > laidOut.right());
        QVERIFY(field->geometry().right() < neighbour->geometry().left());
        if (auto* label = qobject_cast<QLabel*>(field)) {
            QCOMPARE(label->text(), ui::DirectedText(force, ui::TextDirection::LeftToRight));
        } else {
            QCOMPARE(qobject_cast<QLineEdit*>(field)->text(), force);
        }
        ui::SetResultText(field, QStringLiteral("1"));
        QCOMPARE(field->geometry(), laidOut);

        FontChanges changes(field);
        ui::SetResultText(field, QStringLiteral("2"));
        ui::SetResultText(field, force);
        QCOMPARE(changes.count, 0);
        // Where the neighbour leaves too little room, the text keeps its size all the same.
        neighbour->move(laidOut.right() + 2, 0);
        ui::SetResultText(field, QStringLiteral("1"));
        ui::SetResultText(field, force);
        QCOMPARE(field->font().pointSizeF(), font.font().pointSizeF());
        QVERIFY(field->geometry().right() < neighbour->geometry().left());
    }
};

QTEST_MAIN(WindowKitTest)
#include "window_kit_test.moc"
