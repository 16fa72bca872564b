/*
 * Lays out and fills the four factor rows of a window. The constructor walks kRows and the
 * matching slots of the Geometry by the same index. For each row it adds a picture tile, a value
 * label and a name label, and keeps the two labels. Show later writes only into those kept labels,
 * so a FactorBlock must be built before Show is called.
 */
#include "factor_block.h"

#include <QLabel>

#include "controls.h"
#include "fonts.h"
#include "numbers.h"

namespace ui {

namespace {

// One row: the tile's object name and picture, the two numbers ArrayName combines with Label1 to
// name the value and name labels, and the name text Show writes.
struct FactorRow {
    const char* tile;
    const char* picture;
    int valueIndex;
    int nameIndex;
    const char* name;
};

// Ru, Omega0, Cd, Hmax.
constexpr std::array<FactorRow, 4> kRows{{
    {"Image7", ":/images/tile-ru.png", 19, 14, "ضريب رفتار سازه"},
    {"Image1", ":/images/tile-omega0.png", 22, 15, " ضريب اضافه مقاومت سازه"},
    {"Image9", ":/images/tile-cd.png", 21, 16, "ضريب بزرگنمايي تغيير مکان جانبي سازه"},
    {"Image8", ":/images/tile-hmax.png", 20, 17, " حداکثر ارتفاع مجاز ساختمان"},
}};

}  // namespace

FactorBlock::FactorBlock(QWidget* window, const Geometry& geometry) {
    const QFont valueFont = desktop::FaceFont(QStringLiteral("Arial MT Black"), 12);
    const QFont nameFont = desktop::FaceFont(QStringLiteral("B Mehr"), 9.75, true);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const FactorRow& row = kRows[i];
        AddPicture(window, QString::fromLatin1(row.tile), QString::fromLatin1(row.picture),
                   geometry.tiles[i]);
        values_[i] = AddLabel(window, ArrayName("Label1", row.valueIndex), QStringLiteral(" "),
                              geometry.values[i], valueFont, Qt::white, Qt::black, kAlignCentre);
        names_[i] = AddLabel(window, ArrayName("Label1", row.nameIndex), QStringLiteral(" "),
                             geometry.names[i], nameFont, Qt::white, Qt::black);
    }
}

void FactorBlock::Show(const seismic::CoefficientResult& result) {
    // Names in the order Ru, Hmax, Cd, Omega0, then the values Ru, Hmax, Cd, Omega0.
    constexpr std::array<std::size_t, 4> kWriteOrder{0, 3, 2, 1};
    // The write order only decides which label is set first; each label still gets its own row's
    // text, because i indexes kRows, names_ and values_ alike.
    for (std::size_t i : kWriteOrder) names_[i]->setText(QString::fromUtf8(kRows[i].name));
    // The values follow the Ru, Omega0, Cd, Hmax order of kRows, so index i here matches
    // values_[i]; Hmax alone gets "m" appended to whatever Shortest returns.
    const std::array<QString, 4> values{Shortest(result.Ru), Shortest(result.Omega0),
                                        Shortest(result.Cd), Shortest(result.Hmax) + "m"};
    for (std::size_t i : kWriteOrder) values_[i]->setText(values[i]);
}

}  // namespace ui
