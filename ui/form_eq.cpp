/*
 * Builds the storey distribution window and runs its one calculation. The constructor adds the
 * storey grid, then the four scalar boxes with the compute button, then the readouts and, last,
 * the drawing. A click on the compute button calls Compute, which reads every box through
 * ReadInputs and hands the inputs to seismic::ComputeStoreyDistribution. It then either reports
 * the refusal or passes both inputs and result to Show, which writes the readouts and gives the
 * storeys and forces to the drawing. The boxes are kept in weights_, heights_ and scalars_, whose
 * index order ReadInputs relies on.
 */
#include "form_eq.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls.h"
#include "fonts.h"
#include "numbers.h"
#include "palette.h"
#include "refusals.h"
#include "twips.h"

namespace ui {

namespace {

using seismic::kStoreyRows;
using seismic::StoreyRecord;

const QColor kWeightBoxBackground(224, 224, 224);
const QColor kLightYellow(255, 255, 192);
const QColor kLightCyan(128, 255, 255);
// The building weight is written in the usual desktop scroll-bar grey.
const QColor kScrollBar(200, 200, 200);

// Every text of this window uses this one bold face; only the point size varies.
QFont Bold(double points) {
    return desktop::FaceFont(QStringLiteral("@Arial Unicode MS"), points, true);
}

// The storey table: storey 1 in the top row; a building of fewer storeys leaves
// weight 0 and height 0 in the rows above it.
constexpr int kGridTop = 840;
// Rows step 240 from kGridTop, so storey n starts at 840 + 240 × (n − 1): storey 3 starts at 1320.
constexpr int kRowPitch = 240;
// Only storeys 1 to 10 open filled in, with weight 100 and height 3; the others open at 0.
constexpr int kOpeningStoreys = 10;

// One scalar input: the box's object name, its caption, the top and height shared by box and
// caption, the box's opening text and readName.
struct ScalarInput {
    const char* box;
    const char* caption;
    int top;
    int height;
    const char* opening;
    const char* readName;  // names the box when its text cannot be read
};

// C, T, L and Wf, in the order they are read.
constexpr std::array<ScalarInput, 4> kScalarInputs{{
    {"Text3", "ضريب زلزله", 480, 375, "0.1", "ضريب زلزله"},
    {"Text4", " ( زمان تناوب ( ثانيه     ", 960, 375, "0.1", "زمان تناوب"},
    {"Text5", "L ( m )", 1440, 375, "10", "L"},
    {"Text13", "وزن فنداسيون و خاک روي آن( ton )", 1920, 495, "100", "وزن فنداسيون"},
}};

// All readouts share one bold size and differ only in name, colour and rectangle.
QLineEdit* AddResult(QWidget* window, const char* name, const QColor& colour, const QRect& rect) {
    return AddReadout(window, QString::fromLatin1(name), rect, Bold(9.75), colour);
}

}  // namespace

Form_EQ::Form_EQ(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_EQ"),
                  QStringLiteral(" توزيع نيروي زلزله در تراز طبقات تا 35 طبقه ساختمان"),
                  TwipsSize(13395, 9630), Qt::black) {
    AddStoreyGrid();
    AddScalarInputs();
    AddReadouts();
    drawing_.emplace(this);
}

void Form_EQ::AddStoreyGrid() {
    AddLabel(this, QStringLiteral("LabelInstruction"),
             QStringLiteral("   لطفا اطلاعات وزن و ارتفاع خالص طبقه را وارد کنيد"),
             TwipsRect(240, 240, 4575, 525), Bold(9.75), Qt::white);
    const Qt::Alignment heading = Qt::AlignHCenter | Qt::AlignTop;
    AddLabel(this, QStringLiteral("LabelWeights"), QStringLiteral("وزن طبقات (ton )"),
             TwipsRect(480, 600, 1695, 375), Bold(8), Qt::white, QColor(), heading);
    AddLabel(this, QStringLiteral("LabelHeights"), QStringLiteral("ارتفاع طبقه تا طبقه زيرين (m )"),
             TwipsRect(2160, 600, 2895, 375), Bold(8), Qt::white, QColor(), heading);

    // Caption names use the 1-based storey, while the boxes use the 0-based row through ArrayName;
    // row also indexes weights_ and heights_, which ReadInputs reads in the same order.
    for (int storey = 1; storey <= kStoreyRows; ++storey) {
        const int row = storey - 1;
        const int top = kGridTop + kRowPitch * row;
        // Captions alternate: odd storeys on black, even ones on kCaptionBackground.
        const QColor captionBackground = storey % 2 == 1 ? QColor(Qt::black) : kCaptionBackground;
        AddLabel(this, QStringLiteral("LabelW%1").arg(storey), QStringLiteral("W%1").arg(storey),
                 TwipsRect(600, top, 975, 255), Bold(8), Qt::white, captionBackground,
                 kAlignCentre);
        AddLabel(this, QStringLiteral("LabelH%1").arg(storey), QStringLiteral("H%1").arg(storey),
                 TwipsRect(3000, top, 975, 255), Bold(8), Qt::white, captionBackground,
                 kAlignCentre);

        // Boxes are 240 tall, the same as the row pitch, so they meet with no gap; the last row's
        // 255 matches the captions' height.
        const int height = storey == kStoreyRows ? 255 : 240;
        const bool opening = storey <= kOpeningStoreys;
        QLineEdit* weight =
            AddTextBox(this, ArrayName(QStringLiteral("Text1"), row),
                       TwipsRect(1560, top, 735, height), Bold(8), Qt::black, kWeightBoxBackground);
        weight->setText(opening ? QStringLiteral("100") : QStringLiteral("0"));
        QLineEdit* storeyHeight = AddTextBox(this, ArrayName(QStringLiteral("Text2"), row),
                                             TwipsRect(3960, top, 735, height), Bold(8));
        storeyHeight->setText(opening ? QStringLiteral("3") : QStringLiteral("0"));
        weights_[static_cast<std::size_t>(row)] = weight;
        heights_[static_cast<std::size_t>(row)] = storeyHeight;
    }
}

void Form_EQ::AddScalarInputs() {
    AddLabel(this, QStringLiteral("LabelPreviousStep"),
             QStringLiteral("  اطلاعات از مرحله قبل را وارد کنيد"), TwipsRect(5400, 240, 2895, 375),
             Bold(9.75), Qt::white, QColor(), Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop);
    // k ties each box and caption to its kScalarInputs entry and fixes scalars_ in the C, T, L, Wf
    // order that ReadInputs pairs with the fields of DistributionInputs.
    for (std::size_t k = 0; k < kScalarInputs.size(); ++k) {
        const ScalarInput& input = kScalarInputs[k];
        const QString box = QString::fromLatin1(input.box);
        AddLabel(this, QStringLiteral("Label") + box, QString::fromUtf8(input.caption),
                 TwipsRect(5280, input.top, 1935, input.height), Bold(9), Qt::white, QColor(),
                 kAlignRight, true);
        scalars_[k] = AddTextBox(this, box, TwipsRect(7200, input.top, 855, input.height), Bold(9));
        scalars_[k]->setText(QString::fromLatin1(input.opening));
    }

    QPushButton* compute = AddButton(this, QStringLiteral("Command1"),
                                     QStringLiteral("توزيع نيروي زلزله در تراز طبقات"),
                                     TwipsRect(5280, 3240, 2775, 540), Bold(9.75), kComputeFace,
                                     QStringLiteral("اجراء  برنامه   "));
    connect(compute, &QPushButton::clicked, this, &Form_EQ::Compute);
}

void Form_EQ::AddReadouts() {
    buildingWeight_ = AddResult(this, "Text11", kScrollBar, TwipsRect(5400, 5160, 3495, 435));
    overturningMoment_ = AddResult(this, "Text8", Qt::red, TwipsRect(5400, 5520, 3495, 450));
    resistingMoment_ = AddResult(this, "Text9", kLightYellow, TwipsRect(5400, 5880, 3495, 360));
    ratio_ = AddResult(this, "Text12", kLightCyan, TwipsRect(5160, 6480, 3975, 315));
    verdict_ = AddResult(this, "Text10", Qt::white, TwipsRect(5160, 6840, 4095, 360));
    baseShear_ = AddResult(this, "Text6", Qt::yellow, TwipsRect(5280, 8760, 3255, 495));
}

// An unreadable box ends the click with nothing written; a refusal from the calculation is shown
// and also leaves the readouts as they were.
void Form_EQ::Compute() {
    const std::optional<seismic::DistributionInputs> inputs = ReadInputs();
    if (!inputs) return;
    const auto result = seismic::ComputeStoreyDistribution(*inputs);
    if (!result) {
        TellRefusal(this, RefusalText(result.refusal()));
        return;
    }
    Show(*inputs, *result);
}

std::optional<seismic::DistributionInputs> Form_EQ::ReadInputs() {
    seismic::DistributionInputs in{};
    // Pointers to the fields in the same order as scalars_ and kScalarInputs, so one index picks
    // the box, the name used in the message and the destination.
    const std::array<float*, 4> scalarFields{&in.C, &in.T, &in.L, &in.Wf};
    for (std::size_t k = 0; k < scalarFields.size(); ++k) {
        const auto value = ReadBox(this, scalars_[k], QString::fromUtf8(kScalarInputs[k].readName));
        if (!value) return std::nullopt;
        *scalarFields[k] = *value;
    }
    // Reads one column through a pointer to a StoreyRecord member; name.arg(row + 1) numbers the
    // storey from 1, so a bad box in row 0 is reported as storey 1.
    const auto readColumn = [&](const auto& boxes, const QString& name,
                                float StoreyRecord::*field) {
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            const auto value = ReadBox(this, boxes[row], name.arg(row + 1));
            if (!value) return false;
            in.storeys[row].*field = *value;
        }
        return true;
    };
    // The weights are read first; a failure there stops before any height is read.
    if (!readColumn(weights_, QStringLiteral("وزن طبقه %1"), &StoreyRecord::weight) ||
        !readColumn(heights_, QStringLiteral("ارتفاع طبقه %1"), &StoreyRecord::height)) {
        return std::nullopt;
    }
    return in;
}

// The ratio readout is cleared when the building is not stable, so an earlier ratio never stays
// beside an unstable verdict.
void Form_EQ::Show(const seismic::DistributionInputs& in, const seismic::DistributionResult& r) {
    verdict_->setText(r.stable ? QStringLiteral("   ساختمان از نظر واژگوني مشکل ندارد ")
                               : QStringLiteral("   ساختمان از نظر واژگوني مشکل دارد "));
    ratio_->setText(r.stable
                        ? Rounded(r.ratio, 2) + QStringLiteral("  =( لنگر واژگوني  / لنگر مقاوم ) ")
                        : QString());
    overturningMoment_->setText(Rounded(r.Mo, 2) + QStringLiteral("  t.m") +
                                QStringLiteral("  =  لنگر واژگوني  "));
    resistingMoment_->setText(Rounded(r.Mr, 2) + QStringLiteral("    t.m") +
                              QStringLiteral(" =  لنگر مقاوم    "));
    // drawing_ is emplaced by the constructor, so it always holds a value here.
    drawing_->ShowForces(in.storeys, r.F);
    buildingWeight_->setText(Rounded(r.Wt, 2) + kTonUnit + QStringLiteral("  =  وزن ساختمان   "));
    baseShear_->setText(Rounded(r.V, 2) + kTonUnit + QStringLiteral("  =  برش پايه   "));
}

}  // namespace ui
