#include "form_tarvotahlili.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "code_tables.h"
#include "coefficient_reports.h"
#include "coefficient_sentences.h"
#include "coefficients.h"
#include "compute_press.h"
#include "factor_block.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "print_actions.h"
#include "shown_decimals.h"
#include "sketch.h"
#include "stale_results.h"
#include "twips.h"

namespace ui {

namespace {

using desktop::Face;
using seismic::AnalyticalInputs;
using seismic::CoefficientResult;
using Shown = Computed<AnalyticalInputs, CoefficientResult>;
using Sentences = CoefficientSentences<AnalyticalInputs>;
constexpr TextDirection kLeftToRight = TextDirection::LeftToRight;

const QColor kSketchColour(Qt::white);
const Font kUnicode825{Face::ArialUnicode, 8.25};
const Font kUnicode975Bold{Face::ArialUnicode, 9.75, true};
const Font kUnicode1125Bold{Face::ArialUnicode, 11.25, true};
const Font kUnicode12Bold{Face::ArialUnicode, 12, true};
const Font kMehr975Bold{Face::Mehr, 9.75, true};

// The white-on-grey caption above a list.
Label ListCaption(const char* name, const QString& text, const Twips& box,
                  TextDirection direction = TextDirection::RightToLeft) {
    return {name,
            box,
            {Face::Mehr, 9, true},
            Qt::white,
            kCaptionBackground,
            text,
            Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignBottom,
            true,
            QMargins(),
            direction};
}

// Sized by its rows: a table longer than its rows would add labels without a face.
auto Labels() {
    return std::to_array<Label>({
        // Headings, credit lines and the sketch's captions.
        {"Label17(1)",
         {6840, 120, 6255, 495},
         {Face::Mehr, 12, true},
         Qt::yellow,
         kCaptionBackground,
         QStringLiteral("آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4"),
         kAlignCentre},
        {"Label1(5)",
         {120, 960, 6615, 495},
         kMehr975Bold,
         Qt::white,
         kCharityRed,
         QStringLiteral(
             "اين نرم افزار براي حمايت از کودکان سرطاني رايگان تقديم جامعه مهندسي شده است"),
         kAlignCentre},
        // The program names no maker: the two credit lines stay empty.
        {"Label18(0)", {120, 120, 6615, 375}, kMehr975Bold, Qt::white, QColor(), QString()},
        {"Label18(1)", {120, 480, 6615, 375}, kMehr975Bold, Qt::white, QColor(), QString()},
        {"Label1(4)",
         {10800, 960, 1215, 330},
         kMehr975Bold,
         Qt::white,
         QColor(),
         QStringLiteral("تراز بام"),
         kAlignCentre},
        {"Label1(3)",
         {12120, 4740, 1020, 315},
         kMehr975Bold,
         Qt::white,
         QColor(),
         QStringLiteral("تراز پايه"),
         kAlignCentre},
        // The captions of the two typed numbers, written for a left-to-right paragraph:
        // right to left, "W(ton )" and "T(Etabs )" would turn their closing brackets
        // round and the note under them would read verb first.
        {"Label1(2)",
         {2520, 1680, 2340, 420},
         kMehr975Bold,
         Qt::white,
         kCaptionBackground,
         QStringLiteral("وزن ساختمان W(ton )"),
         kAlignRight,
         false,
         QMargins(),
         kLeftToRight},
        {"Label1(0)",
         {2520, 2160, 2460, 420},
         kMehr975Bold,
         Qt::white,
         kCaptionBackground,
         QStringLiteral("زمان تناوب تحليليT(Etabs )"),
         kAlignRight,
         false,
         QMargins(),
         kLeftToRight},
        {"Label1(6)",
         {2040, 2580, 3735, 270},
         {Face::Mehr, 8.25, true},
         Qt::white,
         QColor(),
         QStringLiteral("بدست مي آيد ETABS اين زمان تناوب از خروجي"),
         kAlignRight,
         false,
         QMargins(),
         kLeftToRight},
        // The captions of the lists.
        ListCaption("Label7(0)", QStringLiteral("آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند"),
                    {240, 1560, 2160, 690}),
        // As wide as its list: in the 1815 twips the window was drawn with, the caption
        // does not fit on its one line in any legible size of the bundled face.
        ListCaption("Label2(1)", QStringLiteral("لطفا سيستم ساختمان را انتخاب نماييد"),
                    {240, 2880, 5535, 240}),
        // Reads "لطفا A ..." only left to right.
        ListCaption("Label2(2)", QStringLiteral("نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا"),
                    {240, 4380, 5535, 300}, kLeftToRight),
        ListCaption("Label7(6)", QStringLiteral("لطفا نوع پهنه را انتخاب نماييد"),
                    {240, 5520, 2175, 465}),
        ListCaption("Label7(2)", QStringLiteral("ضريب اهميت ساختمان را انتخاب کنيد"),
                    {2520, 5520, 2415, 465}),
        ListCaption("Label7(4)", QStringLiteral("لطفا تيپ زمين را انتخاب نماييد"),
                    {5040, 5520, 2775, 465}),
        ListCaption("Label7(3)",
                    QStringLiteral("لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد"),
                    {240, 7140, 7575, 300}),
    });
}

using Inputs = InputTable<AnalyticalInputs>;

// The two typed numbers, read in this order.
std::array<Inputs::BoundBox, 2> Boxes() {
    return {{
        {{"Text2",
          {4920, 1680, 855, 420},
          kUnicode12Bold,
          "2500",
          QStringLiteral("وزن ساختمان W(ton )"),
          QStringLiteral("ton واحد"),
          Qt::white,
          kLeftToRight},
         &AnalyticalInputs::W},
        {{"Text1",
          {5040, 2160, 735, 420},
          kUnicode12Bold,
          "2",
          QStringLiteral("زمان تناوب تحليليT(Etabs )"),
          QStringLiteral("واحد ثانيه")},
         &AnalyticalInputs::T},
    }};
}

// The code's categories. The infill and building-type lists only feed the report.
std::array<ListBox, 2> ReportOnlyLists() {
    return {{
        {"List1", {240, 2280, 1575, 450}, kMehr975Bold, RowTexts(seismic::InfillRestraint)},
        {"List6", {240, 3120, 5535, 1185}, kUnicode825, RowTexts(seismic::PeriodSystem)},
    }};
}

std::array<Inputs::BoundList, 5> Lists() {
    using In = AnalyticalInputs;
    return {{
        {{"List2", {240, 4680, 5535, 780}, {Face::ArialUnicode, 9}, AnalyticalZoneRows()},
         &In::zone},
        {{"List8", {240, 6000, 2175, 735}, kUnicode825, RowTexts(seismic::HazardLevel)},
         &In::hazardLevel},
        {{"List4", {2520, 6000, 2415, 735}, kUnicode825, AnalyticalImportanceRows()},
         &In::importance},
        // "I  نوع" reads "نوع I" only left to right.
        {{"List3", {5040, 6000, 2775, 735}, kUnicode825, SoilRowsWithNaw(), kLeftToRight},
         &In::soil},
        {{"List7", {240, 7440, 7575, 1860}, kUnicode825, RowTexts(seismic::LateralSystem)},
         &In::lateralSystem},
    }};
}

// In the order they are written after a compute. The fields are frameless, so that
// the sentences have the whole width of their narrow fields.
constexpr ResultShape kFrameless = ResultShape::FramelessBox;
const std::array<ResultField<Shown>, 11> kResults{{
    {"Text10",
     {6360, 2400, 4215, 375},
     {Face::Arial, 12, true},
     kResultGreen,
     Sentences::LeastCoefficient,
     kFrameless},
    {"Text3",
     {6360, 3840, 3735, 375},
     kUnicode975Bold,
     kLightGrey,
     [](const Shown& s) {
         return QStringLiteral("  زمان تحليلي T(Etabs ) = ") +
                Rounded(s.out.T, seismic::shown::kPeriod) + QStringLiteral(" ثانيه ");
     },
     kFrameless},
    {"Text4",
     {7680, 4680, 2775, 435},
     kUnicode975Bold,
     kResultGreen,
     Sentences::BaseShear,
     kFrameless},
    {"Text8",
     {8040, 1680, 2535, 375},
     kUnicode1125Bold,
     kResultGreen,
     [](const Shown& s) {
         return QStringLiteral("ضريب زلزله C =  ") + Rounded(s.out.C, seismic::shown::kCoefficient);
     },
     kFrameless},
    {.name = "Text9",
     .box = {6000, 1680, 2055, 375},
     .font = {Face::ArabicTransparent, 9.75, true},
     .colour = kResultGreen,
     .text = Sentences::ForEtabs,
     .shape = kFrameless,
     .direction = kLeftToRight},
    {"Text6",
     {6360, 4200, 3735, 270},
     kUnicode975Bold,
     kLightGrey,
     Sentences::Reflection,
     kFrameless},
    {.name = "Text5",
     .box = {6360, 2040, 4215, 375},
     .font = kUnicode1125Bold,
     .colour = kResultGreen,
     .text = Sentences::Exponent,
     .shape = kFrameless,
     .direction = kLeftToRight},
    // The note: the coefficients serve the displacement control and, when
    // 1.25 T (empirical) exceeds T (analysis), the design of the members.
    {"Text7",
     {6000, 2760, 4575, 375},
     kMehr975Bold,
     kPaleYellow,
     [](const Shown&) {
         return QStringLiteral("ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر");
     },
     kFrameless},
    {"Text12",
     {6000, 3120, 3135, 375},
     kMehr975Bold,
     kPaleYellow,
     [](const Shown&) { return QStringLiteral("باشد براي طراحي المان استفاده ميشود"); },
     kFrameless},
    {.name = "Text11",
     .box = {9120, 3240, 1455, 375},
     .font = {Face::Arial, 9.75, true},
     .colour = kPaleYellow,
     .text = [](const Shown&) { return QStringLiteral("1.25T>T(Etabs) "); },
     .shape = kFrameless,
     .direction = kLeftToRight},
    {"Label1(1)",
     {8040, 5280, 5055, 855},
     kMehr975Bold,
     Qt::white,
     Sentences::LateralSystem,
     ResultShape::WrappedLabel},
}};

// Under the reflection factor, left of the base shear.
const StaleNote kStaleNote{{5880, 4500, 1740, 960}};

// The building sketch at the right: the building, the ground line with its hatching,
// and the arrow that points at the building's foot, the base level.
void DrawBuildingSketch(QWidget* window) {
    auto* sketch = new Sketch(window);
    sketch->AddRect(TwipsRect(10920, 1320, 975, 3255), kSketchColour, QColor(), 2,
                    QStringLiteral("Shape1"));
    const int groundY = Px(4560);
    sketch->AddLine(QLine(Px(10560), groundY, Px(12120), groundY), kSketchColour, 2,
                    QStringLiteral("Line15"));
    constexpr std::array<int, 14> kHatchIndices{1, 2, 3, 4, 7, 8, 9, 15, 16, 17, 18, 19, 20, 21};
    constexpr int kHatchStep = 105;
    constexpr int kHatchDepth = 150;
    for (std::size_t i = 0; i < kHatchIndices.size(); ++i) {
        const int x = 10680 + static_cast<int>(i) * kHatchStep;
        sketch->AddLine(QLine(Px(x), groundY, Px(x - kHatchDepth), Px(4560 + kHatchDepth)),
                        kSketchColour, 1, ArrayName("Line5", kHatchIndices[i]));
    }
    // The arrow rises from under the base-level caption and turns to the foot.
    const QPoint tip(Px(11940), Px(4560));
    const QPoint bend(Px(12720), Px(4560));
    sketch->AddLine(QLine(Px(12720), Px(4860), bend.x(), bend.y()), kSketchColour, 1,
                    QStringLiteral("Line7"));
    sketch->AddLine(QLine(bend, tip), kSketchColour, 1, QStringLiteral("Line20"));
    sketch->AddLine(QLine(tip, tip + QPoint(Px(120), -Px(75))), kSketchColour, 1,
                    QStringLiteral("Line21"));
    sketch->AddLine(QLine(tip, tip + QPoint(Px(120), Px(75))), kSketchColour, 1,
                    QStringLiteral("Line22"));
}

}  // namespace

Form_Tarvotahlili::Form_Tarvotahlili(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Tarvotahlili"),
                  QStringLiteral("محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4"),
                  TwipsSize(13200, 9465), Qt::black) {
    DrawBuildingSketch(this);
    AddLabels(this, Labels());
    inputs_.AddAll(this, Boxes());
    for (const ListBox& list : ReportOnlyLists()) AddList(this, list);
    inputs_.AddAll(this, Lists());
    results_.AddAll(this, kResults);

    FactorBlock::Geometry geometry;
    constexpr std::array<int, 4> kFactorTops{6120, 6600, 7080, 7560};
    for (std::size_t i = 0; i < kFactorTops.size(); ++i) {
        geometry.tiles[i] = {8040, kFactorTops[i], 765, 525};
        geometry.values[i] = {8760, kFactorTops[i], 1095, 525};
        geometry.names[i] = {9840, kFactorTops[i], 3255, 525};
    }
    factors_ = std::make_unique<FactorBlock>(this, geometry);

    QPushButton* compute =
        AddButton(this, {"Command1",
                         {8040, 8160, 5055, 510},
                         kUnicode975Bold,
                         kComputeFace,
                         QStringLiteral("با زمات تناوب تحليلي  K ,C محاسبه ضرايب"),
                         Role::Compute,
                         [this] { Compute(); },
                         kClickTip,
                         false,
                         kLeftToRight});
    AddButton(this, PrintButton(this, "Command3", {8040, 8760, 5055, 510}, kUnicode12Bold));

    MarkStaleResults(this, kStaleNote);
    setProperty(kLateralSystemList, QStringLiteral("List7"));
    AddPrinting(this, [this](report::Asking asking, const report::PrintChannel& channel) {
        return report::PrintAnalyticalReport(this, last_, asking, channel);
    });

    auto* period = findChild<QLineEdit*>(QStringLiteral("Text1"));
    setTabOrder(period, compute);
    period->setFocus();
}

Form_Tarvotahlili::~Form_Tarvotahlili() = default;

void Form_Tarvotahlili::Compute() {
    ComputeAndShow(this, inputs_.Read(this), seismic::ExplainAnalyticalCoefficients,
                   [this](const AnalyticalInputs& in, const seismic::ExplainedCoefficients& out) {
                       last_ = report::AnalyticalComputation{in, out};
                       results_.Write({in, out.result});
                       factors_->Show(out.result);
                   });
}

}  // namespace ui
