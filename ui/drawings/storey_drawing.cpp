#include "storey_drawing.h"

#include "controls.h"
#include "numbers.h"
#include "palette.h"
#include "sketch.h"
#include "stale_results.h"
#include "twips.h"

namespace ui {

namespace {

using seismic::kStoreyRows;

// The outline of the building; its foot is the base level.
constexpr int kOutlineLeft = 9720;
constexpr int kOutlineTop = 720;
constexpr int kOutlineWidth = 1215;
constexpr int kOutlineHeight = 8415;
constexpr int kOutlineRight = kOutlineLeft + kOutlineWidth;
constexpr int kBase = kOutlineTop + kOutlineHeight;
constexpr int kStoreyPitch = 240;

// The floor level above storey `storey`, where its force acts: storey 35 at the top
// of the outline.
constexpr int LevelY(int storey) {
    return kOutlineTop + kStoreyPitch * (kStoreyRows - storey);
}

// The storey caption and the force box sit centred on their level.
constexpr int CaptionTop(int storey) {
    return LevelY(storey) - 120;
}

// The force boxes count down from the top storey; storey 16's box took the free
// index 35, so index 19 is never used.
constexpr int ForceBoxIndex(int storey) {
    return storey == 16 ? 35 : kStoreyRows - storey;
}

// "   F1 =   ": the labels of storeys 6, 8, 13 and 20 carry no leading spaces and
// storey 16's carries two; the texts stay as engineers have always read them.
QString ForceLabel(int storey) {
    QString lead = QStringLiteral("   ");
    if (storey == 6 || storey == 8 || storey == 13 || storey == 20) lead.clear();
    if (storey == 16) lead = QStringLiteral("  ");
    return QStringLiteral("%1F%2 =   ").arg(lead).arg(storey);
}

// The level lines to the left of the outline grow from the bottom storey (ending at
// x 9600) to the top storey (ending at x 8280), like the storey forces.
constexpr int kLevelLineStart = 9840;
constexpr int kShortestLevelLineEnd = 9600;
constexpr int kLongestLevelLineEnd = 8280;

int LevelLineEnd(int storey) {
    const int growth = kShortestLevelLineEnd - kLongestLevelLineEnd;
    return kShortestLevelLineEnd - growth * (storey - 1) / (kStoreyRows - 1);
}

QColor LevelLineColour(int storey) {
    return QColor::fromHsv(300 * (storey - 1) / (kStoreyRows - 1), 255, 255);
}

void DrawBuilding(Sketch* sketch) {
    sketch->AddRect(TwipsRect(kOutlineLeft, kOutlineTop, kOutlineWidth, kOutlineHeight), Qt::white,
                    QColor(), 1, QStringLiteral("Shape1"));
    for (int storey = 1; storey < kStoreyRows; ++storey) {
        const int y = Px(LevelY(storey));
        sketch->AddLine(QLine(Px(kOutlineLeft), y, Px(kOutlineRight), y), Qt::white, 1,
                        ArrayName(QStringLiteral("Line11"), storey));
    }
    for (int storey = 1; storey <= kStoreyRows; ++storey) {
        const int y = Px(LevelY(storey));
        sketch->AddLine(QLine(Px(kLevelLineStart), y, Px(LevelLineEnd(storey)), y),
                        LevelLineColour(storey), 2);
    }
}

void DrawBase(Sketch* sketch) {
    const int base = Px(kBase);
    // The base shear, pointing at the foot of the building from the left.
    const int tip = Px(kOutlineLeft) - 1;
    sketch->AddLine(QLine(Px(8640), base, tip, base), Qt::red, 3);
    sketch->AddLine(QLine(tip - 10, base - 6, tip, base), Qt::red, 3);
    sketch->AddLine(QLine(tip - 10, base + 6, tip, base), Qt::red, 3);
    // The ground under the base.
    const int groundLeft = Px(kOutlineLeft - 120);
    const int groundRight = Px(kOutlineRight + 120);
    sketch->AddLine(QLine(groundLeft, base, groundRight, base), Qt::white);
    sketch->AddGroundHatching(groundLeft, groundRight, base, Qt::white, 6, 6);
    // The base dimension L between the two walls.
    const int dimension = Px(9330);
    const int left = Px(kOutlineLeft);
    const int right = Px(kOutlineRight);
    sketch->AddLine(QLine(left, dimension, right, dimension), Qt::white);
    for (int wall : {left, right}) {
        sketch->AddLine(QLine(wall, dimension - 6, wall, dimension + 6), Qt::white);
    }
    for (auto [wall, inward] : {std::pair{left, 5}, std::pair{right, -5}}) {
        sketch->AddLine(QLine(wall, dimension, wall + inward, dimension - 3), Qt::white);
        sketch->AddLine(QLine(wall, dimension, wall + inward, dimension + 3), Qt::white);
    }
}

}  // namespace

StoreyDrawing::StoreyDrawing(QWidget* window) {
    auto* sketch = new Sketch(window);
    DrawBuilding(sketch);
    DrawBase(sketch);

    const Font captionFont{desktop::Face::ArialUnicode, 9.75, true};
    AddLabel(window, {"LabelTitle",
                      {8280, 120, 4815, 375},
                      captionFont,
                      Qt::white,
                      QColor(),
                      QStringLiteral("توزيع نيروي زلزله در تراز طبقات - تا 35 طبقه ساختمان"),
                      kAlignCentre});
    // Beside the base line, just under storey 1's force box, so that no force box
    // covers it.
    AddLabel(window, {"LabelBase",
                      {11160, kBase - 90, 2775, 375},
                      captionFont,
                      Qt::white,
                      QColor(),
                      QStringLiteral("تراز پايه"),
                      kAlignLeft});
    AddLabel(window, {"LabelL",
                      {9960, 9360, 735, 495},
                      captionFont,
                      Qt::white,
                      QColor(),
                      QStringLiteral("L"),
                      Qt::AlignHCenter | Qt::AlignTop,
                      false,
                      QMargins(),
                      TextDirection::LeftToRight});

    const Font storeyFont{desktop::Face::ArialUnicode, 7, true};
    const Font forceFont{desktop::Face::ArialUnicode, 8, true};
    for (int storey = kStoreyRows; storey >= 1; --storey) {
        const int top = CaptionTop(storey);
        AddLabel(window, {QStringLiteral("LabelST%1").arg(storey),
                          {10200, top, 375, 255},
                          storeyFont,
                          Qt::white,
                          Qt::black,
                          QStringLiteral("ST%1").arg(storey),
                          kAlignCentre,
                          false,
                          QMargins(),
                          TextDirection::LeftToRight});
        // "F1 =   12.5   ton" is Latin and digits only: left to right, so that "ton"
        // stays after its number.
        QWidget* box = AddResultWidget(
            window, ArrayName(QStringLiteral("Text7"), ForceBoxIndex(storey)),
            {11160, top, 2055, 285}, forceFont, kActiveCaptionBlue, ResultShape::Box, kAlignLeft,
            Qt::black, QString(), TextDirection::LeftToRight);
        forceBoxes_[static_cast<std::size_t>(storey - 1)] = box;
    }
}

void StoreyDrawing::ShowForces(
    const std::array<seismic::StoreyRecord, seismic::kStoreyRows>& storeys,
    const std::array<double, seismic::kStoreyRows>& forces) {
    for (int storey = kStoreyRows; storey >= 1; --storey) {
        const auto row = static_cast<std::size_t>(storey - 1);
        SetResultText(forceBoxes_[row],
                      storeys[row].height > 0.0f
                          ? ForceLabel(storey) + Rounded(forces[row], 2) + kTonUnit
                          : QString());
    }
}

}  // namespace ui
