#include "factor_block.h"

#include "factor_labels.h"
#include "numbers.h"

namespace ui {

namespace {

using seismic::CoefficientResult;
using Text = QString (*)(const CoefficientResult&);

struct FactorRow {
    const char* tile;
    const char* picture;
    Text name;
    Text value;
};

// Ru, Omega0, Cd, Hmax.
const std::array<FactorRow, 4> kRows{{
    {"Image7", "tile-ru",
     [](const CoefficientResult&) { return QStringLiteral("ضريب رفتار سازه"); },
     [](const CoefficientResult& r) { return Shortest(r.Ru); }},
    {"Image1", "tile-omega0",
     [](const CoefficientResult&) { return QStringLiteral(" ضريب اضافه مقاومت سازه"); },
     [](const CoefficientResult& r) { return Shortest(r.Omega0); }},
    {"Image9", "tile-cd",
     [](const CoefficientResult&) {
         return QStringLiteral("ضريب بزرگنمايي تغيير مکان جانبي سازه");
     },
     [](const CoefficientResult& r) { return Shortest(r.Cd); }},
    {"Image8", "tile-hmax",
     [](const CoefficientResult&) { return QStringLiteral(" حداکثر ارتفاع مجاز ساختمان"); },
     [](const CoefficientResult& r) { return Shortest(r.Hmax) + "m"; }},
}};

const Font kValueFont{desktop::Face::ArialBlack, 12};
const Font kNameFont{desktop::Face::Mehr, 9.75, true};
const QString kBlank = QStringLiteral(" ");

}  // namespace

FactorBlock::FactorBlock(QWidget* window, const Geometry& geometry) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const FactorRow& row = kRows[i];
        const desktop::FactorLabels& labels = desktop::kFactorLabels[i];
        AddPicture(window, QString::fromLatin1(row.tile), QString::fromLatin1(row.picture),
                   geometry.tiles[i].rect());
        // The values are digits and Latin only ("200m"): left to right.
        fields_.Add(window, {labels.value, geometry.values[i], kValueFont, Qt::white, row.value,
                             ResultShape::Label, kAlignCentre, Qt::black, kBlank,
                             TextDirection::LeftToRight});
        fields_.Add(window, {labels.name, geometry.names[i], kNameFont, Qt::white, row.name,
                             ResultShape::Label, kAlignRight, Qt::black, kBlank});
    }
}

}  // namespace ui
