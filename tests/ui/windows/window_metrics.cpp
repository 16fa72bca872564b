// Opens every window at its default zoom and prints, for each visible control, what
// the fonts decide about it: its place and size, the face it asks for and the one the
// toolkit found, its line height, the size its text asks for and, for a list, the
// height of its first row, the height that row's text asks for and the rows shown
// whole. Run once with the machine's fonts and once with none but the bundled ones
// (compare-window-metrics.cmake), the two printouts must be the same: no font a desktop
// happens to have may move, grow or shrink anything in a window.
//
// On standard error it prints how many font families the toolkit knew before the
// bundled ones were added, so that the comparison can tell that the two runs really
// differed in their fonts.
#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QListWidget>
#include <QTest>
#include <QTextStream>

#include "text_fit.h"
#include "window_test_support.h"

namespace {

// One line: where the widget is, in what it draws its text and, for a list, its rows.
// No semicolons or brackets, which the comparison script would take for list syntax.
QString Line(const QWidget* widget) {
    const QFont& font = widget->font();
    const QRect place = widget->geometry();
    QString line =
        QStringLiteral("%1 %2 at %3,%4 size %5x%6 font %7 pt %8 drawn in %9 height %10")
            .arg(widget->objectName(), QString::fromLatin1(widget->metaObject()->className()))
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(font.pointSizeF())
            .arg(font.families().isEmpty() ? font.family() : font.families().join(QLatin1Char(',')),
                 QFontInfo(font).family())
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
                    .arg(ui::VisibleRows(list));
    }
    return line;
}

// The font families the machine offers, and the toolkit's generic names for them
// (serif, sans serif, monospace), which it has even where the machine has no font.
int SystemFamilies() {
    return static_cast<int>(QFontDatabase::families().size());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int systemFamilies = SystemFamilies();
    testing_ui::ConfigureTestApplication();
    std::fprintf(stderr, "system font families: %d\n", systemFamilies);

    QTextStream out(stdout);
    for (const auto& [name, make] : testing_ui::EveryWindow()) {
        const std::unique_ptr<QWidget> window = make();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            std::fprintf(stderr, "the window \"%s\" was not shown\n", name);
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
