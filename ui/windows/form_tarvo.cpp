#include "form_tarvo.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "code_tables.h"
#include "coefficient_reports.h"
#include "coefficient_sentences.h"
#include "compute_press.h"
#include "control_tables.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "print_actions.h"
#include "program_windows.h"
#include "shown_decimals.h"
#include "sketch.h"
#include "stale_results.h"
#include "twips.h"

namespace ui {

namespace {

using desktop::Face;
using seismic::CoefficientResult;
using seismic::EmpiricalInputs;
using Shown = Computed<EmpiricalInputs, CoefficientResult>;
using Sentences = CoefficientSentences<EmpiricalInputs>;
constexpr TextDirection kLeftToRight = TextDirection::LeftToRight;

// The white-on-grey captions above the lists and beside the two number boxes.
Label Caption(const char* name, const QString& text, const Twips& box,
              TextDirection direction = TextDirection::RightToLeft) {
    return {name,        box,  {Face::Mehr, 8.25, true}, Qt::white, kCaptionBackground, text,
            kAlignRight, true, QMargins(3, 0, 3, 0),     direction};
}

std::array<Label, 17> Labels() {
    const Font mehr9{Face::Mehr, 9, true};
    const Font mehr975{Face::Mehr, 9.75, true};
    return {{
        // The program names no maker: the two credit labels stay empty.
        {"credit1", {240, 120, 3615, 375}, mehr9, Qt::white, Qt::black, QString()},
        {"credit2", {240, 480, 3615, 375}, mehr9, Qt::white, Qt::black, QString()},
        {"charityNote",
         {240, 900, 6375, 435},
         mehr975,
         Qt::white,
         Qt::red,
         QStringLiteral("اين نرم افزار براي حمايت از کودکان سرطاني رايگان تقديم جامعه مهندسي "
                        "شده است"),
         kAlignCentre},
        {"title",
         {6240, 60, 6855, 555},
         {Face::Mehr, 12, true},
         Qt::yellow,
         kCaptionBackground,
         QStringLiteral("آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4"),
         kAlignCentre},
        {"roofLevel",
         {10680, 660, 1455, 390},
         mehr9,
         Qt::white,
         Qt::black,
         QStringLiteral("تراز بام"),
         kAlignCentre},
        {"baseLevel",
         {10680, 4500, 1455, 390},
         mehr9,
         Qt::white,
         Qt::black,
         QStringLiteral("تراز پايه"),
         kAlignCentre},
        // Written for a left-to-right paragraph: "H(m )" reads after its name, and in a
        // right-to-left one its closing bracket would turn round.
        Caption("captionText1", QStringLiteral("ارتفاع ساختمان H(m )"), {2040, 1560, 2520, 405},
                kLeftToRight),
        Caption("captionText2", QStringLiteral("وزن ساختمان W(ton )"), {1920, 2040, 2640, 405},
                kLeftToRight),
        Caption("captionList1", QStringLiteral("آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند"),
                {240, 1560, 1680, 600}),
        Caption("captionList5", QStringLiteral("لطفا سيستم ساختمان را انتخاب نماييد"),
                {240, 2640, 3615, 330}),
        Caption("captionList7a", QStringLiteral("زمان تناوب تجربي"), {4680, 4440, 1335, 240}),
        Caption("captionList7b", QStringLiteral("به مقدار 25 درصد"), {4680, 4680, 1335, 330}),
        // Reads "لطفا A ..." only left to right; right to left it would end in "لطفا".
        Caption("captionList2", QStringLiteral("نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا"),
                {240, 4440, 4335, 330}, kLeftToRight),
        Caption("captionList8", QStringLiteral("لطفا نوع پهنه را انتخاب نماييد"),
                {240, 5760, 1935, 330}),
        Caption("captionList4", QStringLiteral("ضريب اهميت ساختمان را انتخاب کنيد"),
                {2280, 5760, 2415, 330}),
        Caption("captionList3", QStringLiteral("لطفا تيپ زمين را انتخاب نماييد"),
                {4800, 5760, 2775, 330}),
        Caption("captionList6",
                QStringLiteral("لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد"),
                {240, 7080, 7335, 435}),
    }};
}

using Inputs = InputTable<EmpiricalInputs>;

std::array<Inputs::BoundBox, 2> Boxes() {
    const Font unicode12{Face::ArialUnicode, 12, true};
    return {{
        {{"Text1",
          {4680, 1560, 1215, 405},
          unicode12,
          "20",
          QStringLiteral("ارتفاع ساختمان"),
          QStringLiteral("m واحد"),
          Qt::white,
          kLeftToRight},
         &EmpiricalInputs::H},
        {{"Text2",
          {4680, 2040, 1215, 405},
          unicode12,
          "2500",
          QStringLiteral("وزن ساختمان"),
          QStringLiteral("ton واحد"),
          Qt::white,
          kLeftToRight},
         &EmpiricalInputs::W},
    }};
}

std::array<Inputs::BoundList, 8> Lists() {
    using namespace seismic;
    using In = EmpiricalInputs;
    const Font small{Face::ArialUnicode, 8.25};
    return {{
        {{"List1", {240, 2160, 1695, 450}, {Face::Mehr, 9.75, true}, RowTexts(InfillRestraint)},
         &In::infill},
        {{"List5", {240, 3000, 3615, 1185}, small, RowTexts(PeriodSystem)}, &In::periodSystem},
        {{"List7",
          {4680, 5040, 1335, 510},
          small,
          RowTexts(PeriodIncrease),
          TextDirection::RightToLeft,
          QStringLiteral("در ابتداي طراحي ميتوانيد مقدار زمان تجربي را 25 درصد افزايش دهيد و پس از "
                         "تحليل سازه در صورتي که مقدار زمان تحليلي کمتر از اين افزايش 25 درصدي بود "
                         "مقدار افزايش 25 درصدي در نظر گرفته نشود")},
         &In::increase},
        {{"List2", {240, 4800, 4335, 780}, {Face::ArialUnicode, 9}, RowTexts(HazardZone)},
         &In::zone},
        {{"List8", {240, 6120, 1935, 735}, small, RowTexts(HazardLevel)}, &In::hazardLevel},
        {{"List4", {2280, 6120, 2415, 735}, small, RowTexts(ImportanceGroup)}, &In::importance},
        // "I  تيپ" reads "تيپ I" only left to right.
        {{"List3", {4800, 6120, 2775, 735}, small, RowTexts(SoilType), kLeftToRight}, &In::soil},
        {{"List6", {240, 7560, 7335, 1635}, small, RowTexts(LateralSystem)}, &In::lateralSystem},
    }};
}

const Font kUnicode975Bold{Face::ArialUnicode, 9.75, true};
const Font kArial12Bold{Face::Arial, 12, true};

// In the order they are written after a compute. The fields are frameless, so that
// the sentences have the whole height and width of their narrow fields.
constexpr ResultShape kFrameless = ResultShape::FramelessBox;
const std::array<ResultField<Shown>, 9> kResults{{
    {.name = "Text9",
     .box = {6240, 1560, 2415, 375},
     .font = {Face::Nazanin, 12, true},
     .colour = kResultGreen,
     .text = Sentences::ForEtabs,
     .shape = kFrameless,
     .direction = kLeftToRight},
    {.name = "Text8",
     .box = {8640, 1560, 2295, 375},
     .font = {Face::ArabicTransparent, 12, true},
     .colour = kResultGreen,
     .text =
         [](const Shown& s) {
             return QStringLiteral(" ضريب زلزله C = ") +
                    Rounded(s.out.C, seismic::shown::kCoefficient);
         },
     .shape = kFrameless},
    {.name = "Text5",
     .box = {6360, 1920, 4215, 375},
     .font = kArial12Bold,
     .colour = kResultGreen,
     .text = Sentences::Exponent,
     .shape = kFrameless,
     .direction = kLeftToRight},
    {.name = "Text7",
     .box = {6360, 2280, 4215, 375},
     .font = kArial12Bold,
     .colour = kResultGreen,
     .text = Sentences::LeastCoefficient,
     .shape = kFrameless},
    {.name = "Text3",
     .box = {6600, 3000, 3735, 375},
     .font = kUnicode975Bold,
     .colour = kNearWhite,
     .text =
         [](const Shown& s) {
             return QStringLiteral(" زمان تناوب تجربي  T = ") +
                    Rounded(s.out.T, seismic::shown::kPeriod) + QStringLiteral(" ثانيه ");
         },
     .shape = kFrameless},
    {.name = "Text6",
     .box = {6600, 3360, 3735, 375},
     .font = kUnicode975Bold,
     .colour = kNearWhite,
     .text = Sentences::Reflection,
     .shape = kFrameless},
    {.name = "Text4",
     .box = {7320, 3840, 2775, 435},
     .font = kUnicode975Bold,
     .colour = kResultGreen,
     .text = Sentences::BaseShear,
     .shape = kFrameless},
    {.name = "Text11",
     .box = {11880, 2640, 1335, 555},
     .font = kUnicode975Bold,
     .colour = kNearWhite,
     .text =
         [](const Shown& s) {
             return QStringLiteral("  H =  ") + Rounded(s.in.H, seismic::shown::kHeight) +
                    QStringLiteral(" m ");
         },
     .shape = kFrameless,
     .direction = kLeftToRight},
    {"Label1(5)",
     {7800, 5280, 5295, 855},
     {Face::Mehr, 9.75, true},
     Qt::white,
     Sentences::LateralSystem,
     ResultShape::WrappedLabel},
}};

// Under the results, between the base shear and the name of the lateral system.
const StaleNote kStaleNote{{6120, 4400, 4440, 840}};

FactorBlock::Geometry FactorGeometry() {
    FactorBlock::Geometry geometry;
    constexpr std::array<int, 4> kTileTops{6120, 6600, 7080, 7560};
    for (std::size_t i = 0; i < kTileTops.size(); ++i) {
        geometry.tiles[i] = {7800, kTileTops[i], 765, 525};
        geometry.values[i] = {8520, kTileTops[i] + 120, 975, 405};
        geometry.names[i] = {9840, kTileTops[i], 3255, 525};
    }
    geometry.names[3] = {9840, 7680, 3180, 405};
    return geometry;
}

// The little building beside the results: its outline with storey lines, the ground
// hatched under its base, and a dimension line for its height H between the roof
// and base levels, broken by the box that shows H.
void DrawBuilding(Sketch* sketch) {
    const QRect building = TwipsRect(10920, 1080, 975, 3255);
    const QColor outline(230, 230, 230);
    const QColor storey(128, 128, 128);
    for (int i = 1; i < 5; ++i) {
        const int y = building.top() + building.height() * i / 5;
        sketch->AddLine(QLine(building.left(), y, building.right(), y), storey);
    }
    sketch->AddRect(building, outline, QColor(), 2, QStringLiteral("Shape1"));

    const int base = building.bottom() + 1;
    sketch->AddLine(QLine(Px(10680), base, Px(12135), base), outline, 2);
    sketch->AddGroundHatching(Px(10680), Px(12135), base + 1, outline);

    const int x = Px(12540);
    const int roof = building.top();
    for (int y : {roof, base}) sketch->AddLine(QLine(building.right() + 4, y, x + 8, y), outline);
    sketch->AddLine(QLine(x, roof, x, base), outline);
    for (int dx : {-4, 4}) {
        sketch->AddLine(QLine(x, roof, x + dx, roof + 8), outline);
        sketch->AddLine(QLine(x, base, x + dx, base - 8), outline);
    }
}

}  // namespace

Form_Tarvo::Form_Tarvo(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Tarvo"),
                  QStringLiteral("محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4"),
                  TwipsSize(13185, 9480), Qt::black),
      factors_(this, FactorGeometry()) {
    DrawBuilding(new Sketch(this));
    AddLabels(this, Labels());
    inputs_.AddAll(this, Boxes());
    inputs_.AddAll(this, Lists());
    results_.AddAll(this, kResults);

    const Font mehr9{Face::Mehr, 9, true};
    const Font mehr975{Face::Mehr, 9.75, true};
    const Button buttons[] = {
        {"Command1",
         {10320, 8160, 2775, 510},
         {Face::ArialUnicode, 11.25, true},
         kComputeFace,
         QStringLiteral("K ,C محاسبه ضرايب"),
         Role::Compute,
         [this] { Compute(); },
         kClickTip,
         false,
         kLeftToRight},
        {"Command4",
         {7800, 8160, 2415, 510},
         mehr9,
         kOrangeFace,
         QStringLiteral("نقشه پهنه بندي خطر نسبي زلزله"),
         Role::Command,
         [this] { Open<Form_PAHNEBANDI>(this); }},
        {"Command2",
         {7800, 8760, 3135, 510},
         mehr975,
         kOrangeFace,
         QStringLiteral("توزيع نيروي زلزله در تراز طبقات"),
         Role::Command,
         [this] { Open<Form_EQ>(this); }},
        PrintButton(this, "Command3", {11040, 8760, 2055, 510}, kUnicode975Bold),
        {"Command5",
         {3960, 2640, 2055, 1545},
         {Face::Mehr, 11.25, true},
         kOrangeFace,
         QStringLiteral("تذکر مهم :  در خصوص افزايش 25 درصدي زمان تناوب تجربي"),
         Role::Command,
         [this] { Open<Form_C1>(this); },
         kClickTip,
         true},
    };
    AddButtons(this, buttons);
    MarkStaleResults(this, kStaleNote);
    setProperty(kLateralSystemList, QStringLiteral("List6"));
    AddPrinting(this, [this](report::Asking asking, const report::PrintChannel& channel) {
        return report::PrintEmpiricalReport(this, last_, asking, channel);
    });
}

std::optional<CarriedCoefficients> Form_Tarvo::CarriedCT() const {
    if (!last_ || ResultsAreStale(this)) return std::nullopt;
    return CarriedCoefficients{last_->explained.result.C, last_->explained.result.T};
}

void Form_Tarvo::Compute() {
    ComputeAndShow(this, inputs_.Read(this), seismic::ExplainEmpiricalCoefficients,
                   [this](const EmpiricalInputs& in, const seismic::ExplainedCoefficients& out) {
                       last_ = report::EmpiricalComputation{in, out};
                       results_.Write({in, out.result});
                       factors_.Show(out.result);
                   });
}

}  // namespace ui
