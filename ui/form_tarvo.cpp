/*
 * Builds the empirical-period calculator window and runs its calculation. The constructor draws
 * the little building sketch and adds captions, the height and weight boxes, eight lists, the
 * readouts, the FactorBlock and five buttons. Each list is stored in lists_ together with the
 * EmpiricalInputs field its selection feeds. Compute reads the two boxes, copies the selected row
 * of every list into its field and calls seismic::ComputeEmpiricalCoefficients. On success it
 * writes each readout, the chosen lateral system's text and the four factors. The other buttons
 * open further windows modally or print the report.
 */
#include "form_tarvo.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "code_tables.h"
#include "coefficient_reports.h"
#include "controls.h"
#include "fonts.h"
#include "form_c1.h"
#include "form_eq.h"
#include "form_pahnebandi.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "refusals.h"
#include "sketch.h"
#include "twips.h"

namespace ui {

namespace {

using seismic::EmpiricalInputs;

const QColor kResultLight(240, 240, 240);
// The box of C is laid out for a 12 point face narrower than Vazirmatn; at 12 points
// its sentence would not fit.
constexpr double kCoefficientPoints = 10.5;

// Unicode and Mehr pick the two faces most of the window uses; Mehr is always bold.
QFont Unicode(double points, bool bold = false) {
    return desktop::FaceFont(QStringLiteral("@Arial Unicode MS"), points, bold);
}
QFont Mehr(double points) {
    return desktop::FaceFont(QStringLiteral("B Mehr"), points, true);
}

// One list: its object name, rows, rectangle and face, and a pointer to the int member of
// EmpiricalInputs that receives the selected row in Compute.
struct ListDefinition {
    const char* name;
    QStringList rows;
    QRect rect;
    QFont font;
    int EmpiricalInputs::*field;  // the input its selected row feeds
};

// The array order is the order the lists are created and their fields filled; the object names
// follow their own numbering, which the findChild calls in the constructor rely on.
std::array<ListDefinition, 8> Lists() {
    using namespace seismic;
    using In = EmpiricalInputs;
    const QFont small = Unicode(8.25);
    return {{
        {"List1", RowTexts(InfillRestraint), TwipsRect(240, 2160, 1695, 450), Mehr(9.75),
         &In::infill},
        {"List5", RowTexts(PeriodSystem), TwipsRect(240, 3000, 3615, 1185), small,
         &In::periodSystem},
        {"List7", RowTexts(PeriodIncrease), TwipsRect(4680, 5040, 1335, 510), small, &In::increase},
        {"List2", RowTexts(HazardZone), TwipsRect(240, 4800, 4335, 780), Unicode(9), &In::zone},
        {"List8", RowTexts(HazardLevel), TwipsRect(240, 6120, 1935, 735), small, &In::hazardLevel},
        {"List4", RowTexts(ImportanceGroup), TwipsRect(2280, 6120, 2415, 735), small,
         &In::importance},
        {"List3", RowTexts(SoilType), TwipsRect(4800, 6120, 2775, 735), small, &In::soil},
        {"List6", RowTexts(LateralSystem), TwipsRect(240, 7560, 7335, 1635), small,
         &In::lateralSystem},
    }};
}

// Vazirmatn's line box is half again as tall as its letters, so a two-row list sized
// for a tighter face would show a single row and a scroll bar. Its rows share the
// list's height instead, so both answers stay in view.
void ShowEveryRow(QListWidget* list) {
    // The rows split the list's content height evenly by integer division: 45 pixels over 2 rows
    // gives 22 each, leaving the spare pixel unused. The list must hold at least one row, as count
    // is the divisor.
    const int rowHeight = list->contentsRect().height() / list->count();
    for (int row = 0; row < list->count(); ++row) {
        QListWidgetItem* item = list->item(row);
        // Each row keeps its text's own width as the width hint, so only the height is forced.
        item->setSizeHint(QSize(list->fontMetrics().horizontalAdvance(item->text()), rowHeight));
    }
}

// The white-on-grey captions above the lists and beside the two number boxes.
struct Caption {
    const char* name;
    QString text;
    QRect rect;
};

// Each caption's name, text and rectangle; the constructor draws all of them with the same face,
// colours and margins.
std::array<Caption, 11> Captions() {
    return {{
        {"captionText1", QStringLiteral("ارتفاع ساختمان H(m )"), TwipsRect(2040, 1560, 2520, 405)},
        {"captionText2", QStringLiteral("وزن ساختمان W(ton )"), TwipsRect(1920, 2040, 2640, 405)},
        {"captionList1", QStringLiteral("آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند"),
         TwipsRect(240, 1560, 1680, 600)},
        {"captionList5", QStringLiteral("لطفا سيستم ساختمان را انتخاب نماييد"),
         TwipsRect(240, 2640, 3615, 330)},
        {"captionList7a", QStringLiteral("زمان تناوب تجربي"), TwipsRect(4680, 4440, 1335, 240)},
        {"captionList7b", QStringLiteral("به مقدار 25 درصد"), TwipsRect(4680, 4680, 1335, 330)},
        {"captionList2", QStringLiteral("نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا"),
         TwipsRect(240, 4440, 4335, 330)},
        {"captionList8", QStringLiteral("لطفا نوع پهنه را انتخاب نماييد"),
         TwipsRect(240, 5760, 1935, 330)},
        {"captionList4", QStringLiteral("ضريب اهميت ساختمان را انتخاب کنيد"),
         TwipsRect(2280, 5760, 2415, 330)},
        {"captionList3", QStringLiteral("لطفا تيپ زمين را انتخاب نماييد"),
         TwipsRect(4800, 5760, 2775, 330)},
        {"captionList6", QStringLiteral("لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد"),
         TwipsRect(240, 7080, 7335, 435)},
    }};
}

// The rows sit 480 apart from 6120. Each tile is 525 tall, values start 120 below their tile's top
// (the third at 7200), and names share the tile's top and height.
FactorBlock::Geometry FactorGeometry() {
    FactorBlock::Geometry geometry;
    constexpr std::array<int, 4> kTileTops{6120, 6600, 7080, 7560};
    for (std::size_t i = 0; i < kTileTops.size(); ++i) {
        geometry.tiles[i] = TwipsRect(7800, kTileTops[i], 765, 525);
        geometry.values[i] = TwipsRect(8520, kTileTops[i] + 120, 975, 405);
        geometry.names[i] = TwipsRect(9840, kTileTops[i], 3255, 525);
    }
    // The Hmax name is moved down 120 and made 405 tall, lining it up with its value at 7680
    // rather than with its tile.
    geometry.names[3] = TwipsRect(9840, 7680, 3180, 405);
    return geometry;
}

// The little building beside the results: its outline with storey lines, the ground
// hatched under its base, and a dimension line for its height H between the roof
// and base levels, broken by the box that shows H.
void DrawBuilding(Sketch* sketch) {
    // Four lines at fifths of the building's pixel height mark five storeys; the outline is added
    // after them.
    const QRect building = TwipsRect(10920, 1080, 975, 3255);
    const QColor outline(230, 230, 230);
    const QColor storey(128, 128, 128);
    for (int i = 1; i < 5; ++i) {
        const int y = building.top() + building.height() * i / 5;
        sketch->AddLine(QLine(building.left(), y, building.right(), y), storey);
    }
    sketch->AddRect(building, outline, QColor(), 2, QStringLiteral("Shape1"));

    // QRect::bottom() is one pixel above top plus height, so base is the first pixel row under the
    // outline.
    const int base = building.bottom() + 1;
    // The ground line runs past the building on both sides, and the hatching starts one pixel
    // under it.
    sketch->AddLine(QLine(Px(10680), base, Px(12135), base), outline, 2);
    sketch->AddGroundHatching(Px(10680), Px(12135), base + 1, outline);

    const int x = Px(12540);
    const int roof = building.top();
    // Extension lines run from 4 pixels right of the building to 8 pixels past the dimension line
    // at x.
    for (int y : {roof, base}) sketch->AddLine(QLine(building.right() + 4, y, x + 8, y), outline);
    sketch->AddLine(QLine(x, roof, x, base), outline);
    // Each end gets two 8-pixel strokes leaning 4 either side and opening toward the other end, so
    // the arrowheads point at the roof and base lines.
    for (int dx : {-4, 4}) {
        sketch->AddLine(QLine(x, roof, x + dx, roof + 8), outline);
        sketch->AddLine(QLine(x, base, x + dx, base - 8), outline);
    }
}

}  // namespace

// factors_ is built in the initialiser list, so its tiles and labels are added before anything in
// the body.
Form_Tarvo::Form_Tarvo(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Tarvo"),
                  QStringLiteral("محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4"),
                  TwipsSize(13185, 9480), Qt::black),
      factors_(this, FactorGeometry()) {
    DrawBuilding(new Sketch(this));

    // The program names no maker: the two credit labels stay empty.
    AddLabel(this, QStringLiteral("credit1"), QString(), TwipsRect(240, 120, 3615, 375), Mehr(9),
             Qt::white, Qt::black);
    AddLabel(this, QStringLiteral("credit2"), QString(), TwipsRect(240, 480, 3615, 375), Mehr(9),
             Qt::white, Qt::black);
    AddLabel(this, QStringLiteral("charityNote"),
             QStringLiteral("اين نرم افزار براي حمايت از کودکان سرطاني رايگان تقديم جامعه مهندسي "
                            "شده است"),
             TwipsRect(240, 900, 6375, 435), Mehr(9.75), Qt::white, Qt::red, kAlignCentre);
    AddLabel(this, QStringLiteral("title"),
             QStringLiteral("آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4"),
             TwipsRect(6240, 60, 6855, 555), Mehr(12), Qt::yellow, kCaptionBackground,
             kAlignCentre);
    AddLabel(this, QStringLiteral("roofLevel"), QStringLiteral("تراز بام"),
             TwipsRect(10680, 660, 1455, 390), Mehr(9), Qt::white, Qt::black, kAlignCentre);
    AddLabel(this, QStringLiteral("baseLevel"), QStringLiteral("تراز پايه"),
             TwipsRect(10680, 4500, 1455, 390), Mehr(9), Qt::white, Qt::black, kAlignCentre);

    for (const Caption& caption : Captions()) {
        AddLabel(this, QString::fromLatin1(caption.name), caption.text, caption.rect, Mehr(8.25),
                 Qt::white, kCaptionBackground, kAlignRight, true)
            ->setContentsMargins(3, 0, 3, 0);
    }

    height_ = AddTextBox(this, QStringLiteral("Text1"), TwipsRect(4680, 1560, 1215, 405),
                         Unicode(12, true), Qt::black, Qt::white, QStringLiteral("m واحد"));
    weight_ = AddTextBox(this, QStringLiteral("Text2"), TwipsRect(4680, 2040, 1215, 405),
                         Unicode(12, true), Qt::black, Qt::white, QStringLiteral("ton واحد"));
    height_->setText(QStringLiteral("20"));
    weight_->setText(QStringLiteral("2500"));

    // lists_ pairs each list widget with its field, in Lists() order; Compute walks these pairs.
    for (const ListDefinition& definition : Lists()) {
        lists_.emplace_back(AddList(this, QString::fromLatin1(definition.name), definition.rows,
                                    definition.rect, definition.font, kListText, kListBackground),
                            definition.field);
    }
    // Looked up by the object names given in Lists(); renaming one there makes findChild return
    // null here.
    auto* infill = findChild<QListWidget*>(QStringLiteral("List1"));
    auto* increase = findChild<QListWidget*>(QStringLiteral("List7"));
    // Only these two lists get their row heights forced; the others keep their default row
    // heights.
    ShowEveryRow(infill);
    ShowEveryRow(increase);
    increase->setToolTip(
        QStringLiteral("در ابتداي طراحي ميتوانيد مقدار زمان تجربي را 25 درصد افزايش دهيد و پس از "
                       "تحليل سازه در صورتي که مقدار زمان تحليلي کمتر از اين افزايش 25 درصدي بود "
                       "مقدار افزايش 25 درصدي در نظر گرفته نشود"));
    // Kept so Compute can copy the chosen system's text into systemName_.
    lateralSystem_ = findChild<QListWidget*>(QStringLiteral("List6"));

    // Every readout here goes through this lambda, which passes the window as the first argument
    // and converts the name.
    const auto readout = [this](const char* name, const QRect& rect, const QFont& font,
                                const QColor& colour) {
        return AddReadout(this, QString::fromLatin1(name), rect, font, colour);
    };
    etabsNote_ = readout("Text9", TwipsRect(6240, 1560, 2415, 375),
                         desktop::FaceFont(QStringLiteral("B Nazanin"), 12, true), kResultGreen);
    coefficient_ =
        readout("Text8", TwipsRect(8640, 1560, 2295, 375),
                desktop::FaceFont(QStringLiteral("Arabic Transparent"), kCoefficientPoints, true),
                kResultGreen);
    exponent_ = readout("Text5", TwipsRect(6360, 1920, 4215, 375),
                        desktop::FaceFont(QStringLiteral("Arial"), 12, true), kResultGreen);
    cmin_ = readout("Text7", TwipsRect(6360, 2280, 4215, 375),
                    desktop::FaceFont(QStringLiteral("Arial"), 12, true), kResultGreen);
    period_ = readout("Text3", TwipsRect(6600, 3000, 3735, 375), Unicode(9.75, true), kResultLight);
    reflection_ =
        readout("Text6", TwipsRect(6600, 3360, 3735, 375), Unicode(9.75, true), kResultLight);
    baseShear_ =
        readout("Text4", TwipsRect(7320, 3840, 2775, 435), Unicode(9.75, true), kResultGreen);
    sketchHeight_ =
        readout("Text11", TwipsRect(11880, 2640, 1335, 555), Unicode(9.75, true), kResultLight);
    systemName_ =
        AddLabel(this, ArrayName("Label1", 5), QString(), TwipsRect(7800, 5280, 5295, 855),
                 Mehr(9.75), Qt::white, Qt::black, kAlignRight, true);

    QPushButton* compute =
        AddButton(this, QStringLiteral("Command1"), QStringLiteral("K ,C محاسبه ضرايب"),
                  TwipsRect(10320, 8160, 2775, 510), Unicode(11.25, true), kComputeFace, kClickTip);
    QPushButton* zoningMap =
        AddButton(this, QStringLiteral("Command4"), QStringLiteral("نقشه پهنه بندي خطر نسبي زلزله"),
                  TwipsRect(7800, 8160, 2415, 510), Mehr(9), kOrangeFace, kClickTip);
    QPushButton* distribution = AddButton(
        this, QStringLiteral("Command2"), QStringLiteral("توزيع نيروي زلزله در تراز طبقات"),
        TwipsRect(7800, 8760, 3135, 510), Mehr(9.75), kOrangeFace, kClickTip);
    QPushButton* print =
        AddButton(this, QStringLiteral("Command3"), QStringLiteral("PRINT    چاپ"),
                  TwipsRect(11040, 8760, 2055, 510), Unicode(9.75, true), kOrangeFace, kClickTip);
    QPushButton* increaseNote =
        AddButton(this, QStringLiteral("Command5"),
                  QStringLiteral("تذکر مهم :  در خصوص افزايش 25 درصدي زمان تناوب تجربي"),
                  TwipsRect(3960, 2640, 2055, 1545), Mehr(11.25), kOrangeFace, kClickTip, true);

    // compute runs Compute; the other buttons open the distribution, zoning map and increase-note
    // windows modally with this window as opener, or print the report from this window.
    connect(compute, &QPushButton::clicked, this, &Form_Tarvo::Compute);
    connect(distribution, &QPushButton::clicked, this, [this] { OpenModal<Form_EQ>(this); });
    connect(zoningMap, &QPushButton::clicked, this, [this] { OpenModal<Form_PAHNEBANDI>(this); });
    connect(increaseNote, &QPushButton::clicked, this, [this] { OpenModal<Form_C1>(this); });
    connect(print, &QPushButton::clicked, this, [this] { report::PrintEmpiricalReport(this); });
}

// Height is read before weight; an unreadable box stops the calculation and nothing on the window
// changes.
void Form_Tarvo::Compute() {
    const std::optional<float> H = ReadBox(this, height_, QStringLiteral("ارتفاع ساختمان"));
    if (!H) return;
    const std::optional<float> W = ReadBox(this, weight_, QStringLiteral("وزن ساختمان"));
    if (!W) return;
    // H and W fill the first two members of EmpiricalInputs in declaration order; the remaining
    // members start from their default initialisers or zero before the lists overwrite theirs.
    EmpiricalInputs inputs{*H, *W};
    // Each list writes its selected row into the member its pointer names; what the row means is
    // left to the calculation.
    for (const auto& [list, field] : lists_) inputs.*field = desktop::SelectedRow(list);

    const seismic::Outcome<seismic::CoefficientResult> outcome =
        seismic::ComputeEmpiricalCoefficients(inputs);
    // A refused calculation is reported and leaves every readout as the last successful
    // calculation, or the opening, left it.
    if (!outcome) {
        TellRefusal(this, RefusalText(outcome.refusal()));
        return;
    }
    const seismic::CoefficientResult& r = *outcome;
    // Digits differ per readout: four for Cmin, T and C, three for B, H and K, and one for V.
    cmin_->setText(QStringLiteral("    ضريب زلزله حداقل C= ") + Rounded(r.Cmin, 4));
    period_->setText(QStringLiteral(" زمان تناوب تجربي  T = ") + Rounded(r.T, 4) +
                     QStringLiteral(" ثانيه "));
    baseShear_->setText(QStringLiteral(" برش پايه  V = ") + Rounded(r.V, 1) +
                        QStringLiteral("    ton "));
    coefficient_->setText(QStringLiteral(" ضريب زلزله C = ") + Rounded(r.C, 4));
    etabsNote_->setText(QStringLiteral("ETABS براي استفاده در "));
    reflection_->setText(QStringLiteral(" ضريب بازتاب ساختمان B = ") + Rounded(r.B, 3));
    // The sketch's height readout shows the typed H, not a computed value.
    sketchHeight_->setText(QStringLiteral("  H =  ") + Rounded(*H, 3) + QStringLiteral(" m "));
    exponent_->setText(QStringLiteral("  ETABS براي استفاده در") + QStringLiteral("  K = ") +
                       Rounded(r.K, 3));
    // The system name is the selected list text, not a field of the result.
    systemName_->setText(desktop::SelectedText(lateralSystem_));
    // The factor block is written last, from the same result.
    factors_.Show(r);
}

}  // namespace ui
