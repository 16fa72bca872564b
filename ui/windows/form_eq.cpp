#include "form_eq.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cell_grid.h"
#include "coefficient_source.h"
#include "compute_press.h"
#include "numbers.h"
#include "overturning_verdict.h"
#include "palette.h"
#include "print_actions.h"
#include "refusals.h"
#include "shown_decimals.h"
#include "stale_results.h"
#include "twips.h"

namespace ui {

namespace {

using desktop::Face;
using seismic::DistributionInputs;
using seismic::DistributionResult;
using seismic::kStoreyRows;
using seismic::StoreyRecord;

const Font kBold8{Face::ArialUnicode, 8, true};
const Font kBold9{Face::ArialUnicode, 9, true};
const Font kBold975{Face::ArialUnicode, 9.75, true};
constexpr TextDirection kLeftToRight = TextDirection::LeftToRight;

// The storey table: storey 1 in the top row; a building of fewer storeys leaves
// weight 0 and height 0 in the rows above it.
constexpr int kGridTop = 840;
constexpr int kRowPitch = 240;
constexpr int kOpeningStoreys = 10;
// A storey table copied from an analysis program lists the storeys from the roof
// down, each line beginning with the storey's name, and ends at the base.
const QStringList kBaseNames{QStringLiteral("Base"), QStringLiteral("پايه"),
                             QStringLiteral("تراز پايه")};
// Name a storey box when its text cannot be read.
const QString kStoreyWeight = QStringLiteral("وزن طبقه %1");
const QString kStoreyHeight = QStringLiteral("ارتفاع طبقه %1");

const std::array<Label, 5> kHeadings{{
    // Over the instruction, in the free band along the window's top edge: the grid
    // runs the other way from the building drawing and from an analysis program's
    // storey tables, so it says which end is the ground.
    {"LabelStoreyOne",
     {240, 15, 4575, 225},
     kBold8,
     kPaleYellow,
     QColor(),
     QStringLiteral("طبقه 1 (W1 و H1) پايين ترين طبقه ساختمان است")},
    {"LabelInstruction",
     {240, 240, 4575, 525},
     kBold975,
     Qt::white,
     QColor(),
     QStringLiteral("   لطفا اطلاعات وزن و ارتفاع خالص طبقه را وارد کنيد")},
    {"LabelWeights",
     {480, 600, 1695, 375},
     kBold8,
     Qt::white,
     QColor(),
     QStringLiteral("وزن طبقات (ton )"),
     Qt::AlignHCenter | Qt::AlignTop},
    {"LabelHeights",
     {2160, 600, 2895, 375},
     kBold8,
     Qt::white,
     QColor(),
     QStringLiteral("ارتفاع طبقه تا طبقه زيرين (m )"),
     Qt::AlignHCenter | Qt::AlignTop},
    {"LabelPreviousStep",
     {5400, 240, 2895, 375},
     kBold975,
     Qt::white,
     QColor(),
     QStringLiteral("  اطلاعات از مرحله قبل را وارد کنيد"),
     Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop},
}};

// Under the compute button.
const StaleNote kStaleNote{{5160, 3840, 3000, 660}};

// The print command, in the free band between the verdict and the base shear.
const Twips kPrintButton{5280, 7560, 2775, 510};

// The command that takes C and T from the coefficient window, and the note that says
// they were taken, in the free band between Wf and the compute button.
const Twips kTakeButton{5280, 2520, 2775, 330};
const Twips kCarriedNote{5280, 2880, 2775, 330};

// Under the storey grid, in the band between its last row and the window's foot, as
// wide as the left part of the window is free: what the last paste of a block filled.
const Label kPasteNote{"LabelPasted", {120, 9285, 4935, 330}, kBold8, kPaleYellow, QColor(),
                       QString()};

QString PastedText(const CellGrid::Pasted& pasted) {
    const std::size_t first = pasted.firstRow + 1;
    const std::size_t last = pasted.firstRow + pasted.rows;
    if (!pasted.named) {
        return QStringLiteral("%1 طبقه (طبقه %2 تا %3) از خانه انتخاب شده به پايين جاي گذاري شد.")
            .arg(pasted.rows)
            .arg(first)
            .arg(last);
    }
    QString text = QStringLiteral("%1 طبقه از جدول ETABS جاي گذاري شد؛ آخرين سطر جدول طبقه 1 است")
                       .arg(pasted.rows);
    if (pasted.emptied > 0) text += QStringLiteral("؛ طبقات بالاتر صفر شد");
    return text + u'.';
}

// C, T, L and Wf, in the order they are read, each with its caption on its right.
struct ScalarInput {
    InputTable<DistributionInputs>::BoundBox input;
    QString caption;
    TextDirection captionDirection = TextDirection::RightToLeft;
};

std::array<ScalarInput, 4> ScalarInputs() {
    using In = DistributionInputs;
    return {{
        {{{"Text3", {7200, 480, 855, 375}, kBold9, "0.1", QStringLiteral("ضريب زلزله")}, &In::C},
         QStringLiteral("ضريب زلزله")},
        {{{"Text4", {7200, 960, 855, 375}, kBold9, "0.1", QStringLiteral("زمان تناوب")}, &In::T},
         // Written for a left-to-right paragraph: right to left it shows two opening
         // brackets.
         QStringLiteral(" ( زمان تناوب ( ثانيه     "),
         kLeftToRight},
        {{{"Text5", {7200, 1440, 855, 375}, kBold9, "10", QStringLiteral("L")}, &In::L},
         QStringLiteral("L ( m )"),
         kLeftToRight},
        {{{"Text13", {7200, 1920, 855, 495}, kBold9, "100", QStringLiteral("وزن فنداسيون")},
          &In::Wf},
         QStringLiteral("وزن فنداسيون و خاک روي آن( ton )")},
    }};
}

// The sentences that open with their number read "name = number unit" only left to
// right, as the ratio reads as its formula.
const std::array<ResultField<DistributionResult>, 6> kResults{{
    {"Text11",
     {5400, 5160, 3495, 435},
     kBold975,
     kScrollBarGrey,
     [](const DistributionResult& r) {
         return Rounded(r.Wt, seismic::shown::kStorey) + kTonUnit +
                QStringLiteral("  =  وزن ساختمان   ");
     },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
    {"Text8",
     {5400, 5520, 3495, 450},
     kBold975,
     Qt::red,
     [](const DistributionResult& r) {
         return Rounded(r.Mo, seismic::shown::kStorey) + QStringLiteral("  t.m") +
                QStringLiteral("  =  لنگر واژگوني  ");
     },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
    {"Text9",
     {5400, 5880, 3495, 360},
     kBold975,
     kCream,
     [](const DistributionResult& r) {
         return Rounded(r.Mr, seismic::shown::kStorey) + QStringLiteral("    t.m") +
                QStringLiteral(" =  لنگر مقاوم    ");
     },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
    {"Text12",
     {5160, 6480, 3975, 315},
     kBold975,
     kLightCyan,
     [](const DistributionResult& r) {
         return r.stable ? Rounded(r.ratio, seismic::shown::kStorey) +
                               QStringLiteral("  =( لنگر واژگوني  / لنگر مقاوم ) ")
                         : QString();
     },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
    {"Text10",
     {5160, 6840, 4095, 360},
     kBold975,
     Qt::white,
     [](const DistributionResult& r) { return desktop::OverturningVerdict(r.stable); }},
    {"Text6",
     {5280, 8760, 3255, 495},
     kBold975,
     Qt::yellow,
     [](const DistributionResult& r) {
         return Rounded(r.V, seismic::shown::kStorey) + kTonUnit +
                QStringLiteral("  =  برش پايه   ");
     },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
}};

}  // namespace

Form_EQ::Form_EQ(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_EQ"),
                  QStringLiteral(" توزيع نيروي زلزله در تراز طبقات تا 35 طبقه ساختمان"),
                  TwipsSize(13395, 9630), Qt::black) {
    AddLabels(this, kHeadings);
    AddStoreyGrid();
    for (const ScalarInput& scalar : ScalarInputs()) {
        const NumberBox& box = scalar.input.box;
        AddLabel(this, {"Label" + box.name,
                        {5280, box.box.top, 1935, box.box.height},
                        kBold9,
                        Qt::white,
                        QColor(),
                        scalar.caption,
                        kAlignRight,
                        true,
                        // Clear of the box, which overlaps the caption's last pixel.
                        QMargins(0, 0, 2, 0),
                        scalar.captionDirection});
        scalars_.Add(this, scalar.input);
    }
    coefficient_ = findChild<QLineEdit*>(QStringLiteral("Text3"));
    period_ = findChild<QLineEdit*>(QStringLiteral("Text4"));
    for (QLineEdit* box : {coefficient_, period_}) {
        AllowCarriedNumber(box);
        connect(box, &QLineEdit::textChanged, this, [this] { ShowCarried(); });
    }
    source_ = dynamic_cast<const CoefficientSource*>(opener);
    if (source_ != nullptr && source_->CarriedCT()) {
        AddButton(this, {"CommandTakeCT", kTakeButton, kBold8, kCalculatorFace,
                         QStringLiteral("C و T از پنجره ضرايب"), Role::Command,
                         [this] { TakeCoefficients(); },
                         QStringLiteral("ضريب زلزله و زمان تناوب آخرين محاسبه پنجره ضرايب، بدون "
                                        "گرد کردن")});
    }
    carriedNote_ = AddLabel(this, {"LabelCarried", kCarriedNote, kBold8, kPaleYellow, QColor(),
                                   QString(), kAlignRight, true});
    AddButton(this, {"Command1",
                     {5280, 3240, 2775, 540},
                     kBold975,
                     kComputeFace,
                     QStringLiteral("توزيع نيروي زلزله در تراز طبقات"),
                     Role::Compute,
                     [this] { Compute(); },
                     QStringLiteral("اجراء  برنامه   ")});
    AddButton(this, PrintButton(this, "CommandPrint", kPrintButton, kBold975));
    results_.AddAll(this, kResults);
    drawing_.emplace(this);
    MarkStaleResults(this, kStaleNote);
    AddPrinting(this, [this](report::Asking asking, const report::PrintChannel& channel) {
        return PrintPage(asking, channel);
    });
}

std::optional<report::Identification> Form_EQ::PrintPage(report::Asking asking,
                                                         const report::PrintChannel& channel) {
    // A page needs a calculation: before the first, Print computes from the boxes as
    // they stand, and a refused compute (told to the engineer) prints nothing.
    if (!last_) Compute();
    if (!last_) return std::nullopt;
    return report::PrintStoreyDistributionReport(this, *last_, asking, channel);
}

void Form_EQ::AddStoreyGrid() {
    for (int storey = 1; storey <= kStoreyRows; ++storey) {
        const int row = storey - 1;
        const int top = kGridTop + kRowPitch * row;
        const QColor captionBackground = storey % 2 == 1 ? QColor(Qt::black) : kCaptionBackground;
        AddLabel(this, {QStringLiteral("LabelW%1").arg(storey),
                        {600, top, 975, 255},
                        kBold8,
                        Qt::white,
                        captionBackground,
                        QStringLiteral("W%1").arg(storey),
                        kAlignCentre,
                        false,
                        QMargins(),
                        kLeftToRight});
        AddLabel(this, {QStringLiteral("LabelH%1").arg(storey),
                        {3000, top, 975, 255},
                        kBold8,
                        Qt::white,
                        captionBackground,
                        QStringLiteral("H%1").arg(storey),
                        kAlignCentre,
                        false,
                        QMargins(),
                        kLeftToRight});

        const int height = storey == kStoreyRows ? 255 : 240;
        const bool opening = storey <= kOpeningStoreys;
        const auto index = static_cast<std::size_t>(row);
        weights_[index] = AddNumberBox(this, {ArrayName(QStringLiteral("Text1"), row),
                                              {1560, top, 735, height},
                                              kBold8,
                                              opening ? QStringLiteral("100") : QStringLiteral("0"),
                                              kStoreyWeight.arg(storey),
                                              QString(),
                                              kLightGrey});
        heights_[index] = AddNumberBox(this, {ArrayName(QStringLiteral("Text2"), row),
                                              {3960, top, 735, height},
                                              kBold8,
                                              opening ? QStringLiteral("3") : QStringLiteral("0"),
                                              kStoreyHeight.arg(storey)});
    }
    // The weights and the heights are two columns of a spreadsheet: Up and Down go from
    // storey to storey, and a column (or the two side by side) pastes in at once. A
    // storey table from an analysis program, which lists the roof first, is turned
    // upside down so that its last storey line becomes storey 1.
    auto* grid =
        new CellGrid(this, {{weights_.begin(), weights_.end()}, {heights_.begin(), heights_.end()}},
                     CellGrid::NamedLines{QStringLiteral("طبقه"), kBaseNames});
    QLabel* pastedNote = AddLabel(this, kPasteNote);
    grid->OnPasted([pastedNote](const CellGrid::Pasted& pasted) {
        SetControlText(pastedNote, PastedText(pasted));
    });
    // The note speaks of the paste only until a storey box is typed in.
    for (const auto* column : {&weights_, &heights_}) {
        for (QLineEdit* box : *column) {
            connect(box, &QLineEdit::textEdited, pastedNote, [pastedNote] { pastedNote->clear(); });
        }
    }
}

void Form_EQ::Compute() {
    ComputeAndShow(this, ReadInputs(), seismic::ExplainStoreyDistribution,
                   [this](const DistributionInputs& in, const seismic::ExplainedDistribution& out) {
                       last_ = report::DistributionComputation{in, out};
                       results_.Write(out.result);
                       drawing_->ShowForces(in.storeys, out.result.F);
                   });
}

void Form_EQ::TakeCoefficients() {
    const std::optional<CarriedCoefficients> carried = source_->CarriedCT();
    if (!carried) return;
    GiveCarriedNumber(coefficient_, carried->C, Rounded(carried->C, 4));
    GiveCarriedNumber(period_, carried->T, Rounded(carried->T, 4));
    ShowCarried();
}

void Form_EQ::ShowCarried() {
    const bool C = CarriedNumber(coefficient_).has_value();
    const bool T = CarriedNumber(period_).has_value();
    const QString which = C && T ? QStringLiteral("C و T")
                          : C    ? QStringLiteral("C")
                                 : QStringLiteral("T");
    SetControlText(carriedNote_, C || T ? which + QStringLiteral(" از پنجره ضرايب، گرد شده نمايش "
                                                                 "داده مي شود")
                                        : QString());
}

std::optional<DistributionInputs> Form_EQ::ReadInputs() {
    std::optional<DistributionInputs> in = scalars_.Read(this);
    if (!in) return std::nullopt;
    // A carried number is used as it was computed, not as the box rounds it.
    if (const auto C = CarriedNumber(coefficient_)) in->C = *C;
    if (const auto T = CarriedNumber(period_)) in->T = *T;
    // The storey boxes, all the weights before all the heights.
    const auto readColumn = [&](const auto& boxes, const QString& caption,
                                float StoreyRecord::*field) {
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            const auto value = ReadBox(this, boxes[row], caption.arg(row + 1));
            if (!value) return false;
            in->storeys[row].*field = *value;
        }
        return true;
    };
    if (!readColumn(weights_, kStoreyWeight, &StoreyRecord::weight) ||
        !readColumn(heights_, kStoreyHeight, &StoreyRecord::height)) {
        return std::nullopt;
    }
    return in;
}

}  // namespace ui
