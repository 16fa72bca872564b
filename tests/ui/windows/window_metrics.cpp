// Opens every window at its default zoom and prints, for each visible control, what
// the fonts decide about it: its place and size, the face it asks for and the one the
// toolkit found, the font files a Persian and Latin text in its font is drawn from,
// its line height, the size its text asks for and, for a list, the height of its first
// row, the height that row's text asks for and the rows shown whole. Run with the
// machine's fonts, with a Vazirmatn of the machine's own as well and with none but the
// bundled ones (compare-window-metrics.cmake), the printouts must be the same: no font
// a desktop happens to have may move, grow or shrink anything in a window, nor draw it.
//
// On standard error it prints how many font families the toolkit knows ("system font
// families", the bundled ones among them) and their names, so that the comparison can
// tell that the runs really differed in their fonts. They are asked for after the
// bundled fonts are added, as in the program: asked for before, they let the toolkit
// draw from the bundled files where it drew from a machine's font of the same family
// name otherwise.
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QListWidget>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QTextStream>

#include "text_fit.h"
#include "window_test_support.h"

namespace {

// The font files a Persian and Latin text in `font` is drawn from, each by its family,
// style and checksum (in its "head" table): a machine's font that shares a family name
// with a bundled one shows here, whatever its metrics.
QString Files(const QFont& font) {
    QTextLayout layout(QStringLiteral("ضریب تناوب ۱۲۳ Seismic 2800"), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList files;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        files << QStringLiteral("%1 %2 %3")
                     .arg(face.familyName(), face.styleName(),
                          QString::fromLatin1(face.fontTable("head").mid(8, 4).toHex()));
    }
    // Each once, in an order of their own: the layout gives its runs in no fixed order.
    files.removeDuplicates();
    files.sort();
    return files.join(QStringLiteral(" and "));
}

// One line: where the widget is, in what it draws its text and, for a list, its rows.
// No semicolons or brackets, which the comparison script would take for list syntax.
QString Line(const QWidget* widget) {
    const QFont& font = widget->font();
    const QRect place = widget->geometry();
    QString line =
        QStringLiteral("%1 %2 at %3,%4 size %5x%6 font %7 pt %8 drawn in %9 from %10 height %11")
            .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(font.pointSizeF())
            .arg(font.families().isEmpty() ? font.family() : font.families().join(QLatin1Char(',')),
                 QFontInfo(font).family(), Files(font))
            .arg(QFontMetricsF(font).height());
    // The size its text asks for, laid out line by line: a character drawn from a fallback
    // font lends the line that font's height.
    const QSize wanted = widget->sizeHint();
    line += QStringLiteral(" wants %1x%2").arg(wanted.width()).arg(wanted.height());
    if (const auto* list = qobject_cast<const QListWidget*>(widget)) {
        const int rowHeight = list->count() > 0 ? list->visualItemRect(list->item(0)).height() : 0;
        line += QStringLiteral(" row %1 wants %2 visible rows %3")
                    .arg(rowHeight)
                    .arg(list->sizeHintForRow(0))
                    .arg(testing_ui::VisibleRows(list));
    }
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    testing_ui::ConfigureTestApplication();
    // The machine's, the bundled ones and the toolkit's generic names (serif, sans serif,
    // monospace), which it has even where the machine has no font.
    const QStringList families = QFontDatabase::families();
    std::fprintf(stderr, "system font families: %d\n", static_cast<int>(families.size()));
    for (const QString& family : families)
        std::fprintf(stderr, "system font family: %s\n", qPrintable(family));

    QTextStream out(stdout);
    for (const auto& [name, make] : testing_ui::EveryWindow()) {
        const std::unique_ptr<QWidget> window = make();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window \"%s\" was not shown\n", qPrintable(name));
            return 1;
        }
        out << "== " << name << '\n' << Line(window.get()) << '\n';
        for (const QWidget* child : window->findChildren<QWidget*>()) {
            if (child->isVisible()) out << Line(child) << '\n';
        }
        out.flush();
    }
    return 0;
}
