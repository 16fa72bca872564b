// Every character a window shows is drawn from the faces its control asks for, and those
// are the fonts the program carries. A character none of them has is drawn in whatever
// font the machine offers for it, and that font's ascent and descent then set the height
// of the line, so a list's rows grow and the last one drops out of sight on one desktop
// and not on another. Every window is walked right after it opens and again after a
// compute, and every character of every text on its visible controls (labels, buttons,
// line edits, list rows, table cells and headers, combo box items and tool tips) is
// looked up in the faces of the font it is drawn in.
//
// A face counts as the program's when it comes from one of the files the program
// carries, whatever its family is called: a machine that has Vazirmatn installed has
// fonts of the same family names as the published Vazirmatn, and the toolkit took the
// machine's copy for some of the faces the program asked for by those names. The
// tests run again with the published Vazirmatn installed for the user (CMakeLists.txt).
#include <algorithm>
#include <memory>
#include <utility>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRawFont>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QtTest>

#include "controls.h"
#include "fonts.h"
#include "window_test_support.h"

using desktop::Face;
using Factory = testing_ui::WindowFactory;

namespace {

// The "head" table of each font file the program carries (assets/fonts). It holds the
// file's checksum, so a face from any other file, of whatever name, has another.
const QList<QByteArray>& BundledHeads() {
    static const QList<QByteArray> heads = [] {
        QList<QByteArray> found;
        for (const QFileInfo& entry : QDir(QStringLiteral(":/fonts")).entryInfoList({"*.ttf"})) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly))
                found << QRawFont(file.readAll(), 12).fontTable("head");
        }
        return found;
    }();
    return heads;
}

bool IsBundled(const QRawFont& face) {
    return face.isValid() && BundledHeads().contains(face.fontTable("head"));
}

// The text as drawn: rich text without its markup.
QString Shown(const QString& text, bool rich) {
    if (!rich) return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The font an item of a view is drawn in: its own, where it has one, over the view's.
QFont ItemFont(const QVariant& own, const QFont& view) {
    return own.isValid() ? qvariant_cast<QFont>(own).resolve(view) : view;
}

// Looks every character of the texts up in the faces of the font each is drawn in,
// collecting a line for each one that no bundled face has.
class FaceCheck {
  public:
    // `where` names the control and, for a row or cell, which one.
    void Check(const QString& where, const QString& text, const QFont& font) {
        if (text.isEmpty()) return;
        QStringList families = font.families();
        if (families.isEmpty()) families << font.family();
        QList<QRawFont> faces;
        for (const QString& family : families) {
            const QRawFont face = Face(font, family);
            // A family the program does not carry is matched to one the machine has: a
            // system font, whatever it supports.
            if (!IsBundled(face) || face.familyName().compare(family, Qt::CaseInsensitive) != 0) {
                faults_ << QStringLiteral("%1: face \"%2\" drawn in \"%3\", not a bundled face")
                               .arg(where, family, face.familyName());
                continue;
            }
            faces << face;
        }
        for (const char32_t c : text.toUcs4()) {
            if (c == '\n' || c == '\r' || c == QChar::LineSeparator ||
                c == QChar::ParagraphSeparator) {
                continue;
            }
            ++characters_;
            const bool drawn = std::any_of(faces.begin(), faces.end(), [c](const QRawFont& f) {
                return f.supportsCharacter(c);
            });
            if (!drawn) {
                faults_ << QStringLiteral("%1: U+%2 not in the bundled faces")
                               .arg(where, QString::number(c, 16).toUpper().rightJustified(4, '0'));
            }
        }
    }

    // Every text shown by the visible controls of `window`.
    void CheckWindow(const QWidget* window) {
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible()) continue;
            const QString name = control->objectName().isEmpty()
                                     ? QString::fromLatin1(control->metaObject()->className())
                                     : control->objectName();
            if (const auto* label = qobject_cast<const QLabel*>(control)) {
                const bool rich =
                    label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
                Check(name, Shown(label->text(), rich), label->font());
            } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
                Check(name, button->text(), button->font());
            } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
                Check(name, box->text(), box->font());
            } else if (const auto* combo = qobject_cast<const QComboBox*>(control)) {
                for (int i = 0; i < combo->count(); ++i) {
                    Check(QStringLiteral("%1 item %2").arg(name).arg(i), combo->itemText(i),
                          ItemFont(combo->itemData(i, Qt::FontRole), combo->font()));
                }
            } else if (const auto* header = qobject_cast<const QHeaderView*>(control)) {
                const QAbstractItemModel* model = header->model();
                for (int i = 0; model != nullptr && i < header->count(); ++i) {
                    Check(QStringLiteral("%1 section %2").arg(name).arg(i),
                          model->headerData(i, header->orientation()).toString(),
                          ItemFont(model->headerData(i, header->orientation(), Qt::FontRole),
                                   header->font()));
                }
            } else if (const auto* view = qobject_cast<const QAbstractItemView*>(control)) {
                // List rows and table cells.
                const QAbstractItemModel* model = view->model();
                for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
                    for (int column = 0; column < model->columnCount(); ++column) {
                        const QModelIndex index = model->index(row, column);
                        const QString cell = model->columnCount() == 1
                                                 ? QStringLiteral("%1 row %2").arg(name).arg(row)
                                                 : QStringLiteral("%1 row %2 column %3")
                                                       .arg(name)
                                                       .arg(row)
                                                       .arg(column);
                        Check(cell, index.data().toString(),
                              ItemFont(index.data(Qt::FontRole), view->font()));
                    }
                }
            }
            const QString tip = control->toolTip();
            Check(name + QStringLiteral(" tool tip"), Shown(tip, Qt::mightBeRichText(tip)),
                  QToolTip::font());
        }
    }

    QStringList Faults() const {
        QStringList faults = faults_;
        faults.removeDuplicates();
        return faults;
    }

    int Characters() const { return characters_; }

  private:
    // The face the toolkit picks for `family` in the size, weight and style of `font`.
    QRawFont Face(const QFont& font, const QString& family) {
        QFont single = font;
        single.setFamilies({family});
        const QString key = single.key();
        auto found = faces_.find(key);
        if (found == faces_.end()) found = faces_.insert(key, QRawFont::fromFont(single));
        return *found;
    }

    QHash<QString, QRawFont> faces_;
    QStringList faults_;
    int characters_ = 0;
};

}  // namespace

class BundledFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        testing_ui::ConfigureTestApplication();
        QVERIFY2(!BundledHeads().isEmpty(), "no font files under :/fonts");
    }

    // Every face, regular and bold, draws Persian, Persian digits, Latin letters and
    // digits from the program's files.
    void everyFaceIsDrawnFromTheBundledFiles_data() {
        QTest::addColumn<Face>("face");
        QTest::addColumn<bool>("bold");
        const std::pair<const char*, Face> faces[] = {
            {"@Arial Unicode MS", Face::ArialUnicode},
            {"B Mehr", Face::Mehr},
            {"B Nazanin", Face::Nazanin},
            {"Arial", Face::Arial},
            {"Arabic Transparent", Face::ArabicTransparent},
            {"Arial MT Black", Face::ArialBlack},
            {"MS Sans Serif", Face::SansSerif},
            {"report nazanin", Face::ReportNazanin},
            {"report arial", Face::ReportArial}};
        for (const auto& [name, face] : faces) {
            QTest::addRow("%s", name) << face << false;
            QTest::addRow("%s bold", name) << face << true;
        }
    }

    void everyFaceIsDrawnFromTheBundledFiles() {
        QFETCH(Face, face);
        QFETCH(bool, bold);
        QTextLayout layout(QStringLiteral("ضریب تناوب ساختمان ۱۲۳ Seismic 2800"),
                           desktop::FaceFont(face, 12, bold));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            const QRawFont drawn = run.rawFont();
            QVERIFY2(IsBundled(drawn),
                     qPrintable(QStringLiteral("drawn in \"%1\" %2, not a bundled file")
                                    .arg(drawn.familyName(), drawn.styleName())));
        }
    }

    void everyCharacterIsInTheBundledFaces_data() { testing_ui::AddWalkRows(); }

    void everyCharacterIsInTheBundledFaces() {
        QFETCH(Factory, make);
        QFETCH(testing_ui::Entries, entries);
        QFETCH(bool, compute);
        const std::unique_ptr<QWidget> window = testing_ui::OpenWalkRow(make, entries, compute);
        QVERIFY(window != nullptr);
        FaceCheck check;
        check.CheckWindow(window.get());
        // A computed window shows its results: the walk reached them.
        if (compute) QVERIFY2(check.Characters() > 0, "no text was walked");
        const QStringList faults = check.Faults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n"))));
    }
};

QTEST_MAIN(BundledFacesTest)
#include "bundled_faces_test.moc"
