/*
 * Builds the analytical-period window and turns one button press into its results. The constructor
 * lays out fixed controls from twips tables. It keeps pointers to the two typed boxes, five of the
 * seven lists, the ten readouts and the factor block, then wires the two buttons. Compute reads
 * the weight and then the period, gathers the selected rows into seismic::AnalyticalInputs and,
 * only when ComputeAnalyticalCoefficients accepts them, writes each readout, the system's name and
 * the factor block. ResultFields is shared by the constructor and Compute, so each readout and the
 * sentence it shows stay paired by position.
 */
#include "form_tarvotahlili.h"

#include <array>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "code_tables.h"
#include "coefficient_reports.h"
#include "coefficients.h"
#include "controls.h"
#include "factor_block.h"
#include "fonts.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "refusals.h"
#include "sketch.h"
#include "twips.h"

namespace ui {

namespace {

using seismic::CoefficientResult;

// Light grey marks the analysis period and B, against the green of the other results.
const QColor kPlainResultText(224, 224, 224);
// Pale yellow marks the three pieces of the note; the title uses full yellow.
const QColor kNoteText(255, 255, 128);
const QColor kTitleText(255, 255, 0);
const QColor kSketchColour(Qt::white);
// Both captions label their boxes and are also passed to ReadBox with those boxes in Compute, so
// the same text goes with the box to the reading.
const QString kWeightCaption = QStringLiteral("وزن ساختمان W(ton )");
const QString kPeriodCaption = QStringLiteral("زمان تناوب تحليليT(Etabs )");

// A font described at compile time so the tables below can be constexpr; FontOf turns name into a
// QString as Latin-1, so it must hold only Latin-1 text.
struct Face {
    const char* name;
    double points;
    bool bold;
};

constexpr Face kUnicode825{"@Arial Unicode MS", 8.25, false};
constexpr Face kUnicode9{"@Arial Unicode MS", 9, false};
constexpr Face kUnicode975Bold{"@Arial Unicode MS", 9.75, true};
constexpr Face kUnicode1125Bold{"@Arial Unicode MS", 11.25, true};
constexpr Face kUnicode12Bold{"@Arial Unicode MS", 12, true};
constexpr Face kMehr975Bold{"B Mehr", 9.75, true};
constexpr Face kMehr12Bold{"B Mehr", 12, true};

QFont FontOf(const Face& face) {
    return desktop::FaceFont(QString::fromLatin1(face.name), face.points, face.bold);
}

// A rectangle kept in twips, the unit of every layout table here; rect() converts it through
// TwipsRect only when a control is placed.
struct TwipsBox {
    int left, top, width, height;
    QRect rect() const { return TwipsRect(left, top, width, height); }
};

// A list with the caption label that sits above it.
struct ListRow {
    const char* name;
    TwipsBox box;
    Face face;
    // captionName becomes the label's object name and caption its text, read as UTF-8 by the
    // constructor loop.
    const char* captionName;
    const char* caption;
    TwipsBox captionBox;
};

// A result field: where it sits, how it looks, and the sentence it shows. The table
// is in the order the fields are written after a compute.
struct ResultField {
    const char* name;
    TwipsBox box;
    Face face;
    QColor colour;
    // Builds the sentence from a computed result; the entries for the fixed note ignore their
    // argument and return the same words every time.
    QString (*text)(const CoefficientResult&);
};

// A function-local static, built on first use, so the constructor and every Compute see the same
// ten entries and results_[i] always shows ResultFields()[i].
const std::array<ResultField, 10>& ResultFields() {
    static const std::array<ResultField, 10> fields{{
        {"Text10",
         {6360, 2400, 4215, 375},
         {"Arial", 12, true},
         kResultGreen,
         [](const CoefficientResult& r) {
             return QStringLiteral("    ضريب زلزله حداقل C= ") + Rounded(r.Cmin, 4);
         }},
        {"Text3",
         {6360, 3840, 3735, 375},
         kUnicode975Bold,
         kPlainResultText,
         [](const CoefficientResult& r) {
             return QStringLiteral("  زمان تحليلي T(Etabs ) = ") + Rounded(r.T, 4) +
                    QStringLiteral(" ثانيه ");
         }},
        {"Text4",
         {7680, 4680, 2775, 435},
         kUnicode975Bold,
         kResultGreen,
         [](const CoefficientResult& r) {
             return QStringLiteral(" برش پايه  V = ") + Rounded(r.V, 1) +
                    QStringLiteral("    ton ");
         }},
        {"Text8",
         {8040, 1680, 2535, 375},
         kUnicode1125Bold,
         kResultGreen,
         [](const CoefficientResult& r) {
             return QStringLiteral("ضريب زلزله C =  ") + Rounded(r.C, 4);
         }},
        {"Text9",
         {6000, 1680, 2055, 375},
         {"Arabic Transparent", 9.75, true},
         kResultGreen,
         [](const CoefficientResult&) { return QStringLiteral("ETABS براي استفاده در "); }},
        {"Text6",
         {6360, 4200, 3735, 270},
         kUnicode975Bold,
         kPlainResultText,
         [](const CoefficientResult& r) {
             return QStringLiteral(" ضريب بازتاب ساختمان B = ") + Rounded(r.B, 3);
         }},
        {"Text5",
         {6360, 2040, 4215, 375},
         kUnicode1125Bold,
         kResultGreen,
         [](const CoefficientResult& r) {
             return QStringLiteral("  ETABS براي استفاده در") + QStringLiteral("  K = ") +
                    Rounded(r.K, 3);
         }},
        // The note: the coefficients serve the displacement control and, when
        // 1.25 T (empirical) exceeds T (analysis), the design of the members.
        {"Text7",
         {6000, 2760, 4575, 375},
         kMehr975Bold,
         kNoteText,
         [](const CoefficientResult&) {
             return QStringLiteral("ضرايب فوق براي کنترل تغيير مکان سازه و برخي موارد اگر");
         }},
        {"Text12",
         {6000, 3120, 3135, 375},
         kMehr975Bold,
         kNoteText,
         [](const CoefficientResult&) {
             return QStringLiteral("باشد براي طراحي المان استفاده ميشود");
         }},
        {"Text11",
         {9120, 3240, 1455, 375},
         {"Arial", 9.75, true},
         kNoteText,
         [](const CoefficientResult&) { return QStringLiteral("1.25T>T(Etabs) "); }},
    }};
    return fields;
}

// The building sketch at the right: the building, the ground line with its hatching,
// and the arrow that points at the building's foot, the base level.
void DrawBuildingSketch(QWidget* window) {
    auto* sketch = new Sketch(window);
    sketch->AddRect(TwipsRect(10920, 1320, 975, 3255), kSketchColour, QColor(), 2,
                    QStringLiteral("Shape1"));
    // The ground line meets the building's foot: the rectangle runs from 1320 to 1320 + 3255 =
    // 4575 twips down, and the ground sits at 4560.
    const int groundY = Px(4560);
    sketch->AddLine(QLine(Px(10560), groundY, Px(12120), groundY), kSketchColour, 2,
                    QStringLiteral("Line15"));
    // The indices only name the strokes, gaps included; position comes from i, so the 14 strokes
    // are evenly spaced: i = 0 starts at x = 10680, i = 13 at 10680 + 13 × 105 = 12045 twips.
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
    // First the riser at x = 12720 from 4860 up to ground level, then the shaft left to the tip at
    // 11940.
    sketch->AddLine(QLine(Px(12720), Px(4860), bend.x(), bend.y()), kSketchColour, 1,
                    QStringLiteral("Line7"));
    sketch->AddLine(QLine(bend, tip), kSketchColour, 1, QStringLiteral("Line20"));
    // The two head strokes open to the right of the tip, 120 twips back and 75 up or down, so the
    // arrow points left at the building.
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
    // Drawn first, so labels created later stack above the sketch where they overlap, as the
    // base-level caption does over the arrow's riser.
    DrawBuildingSketch(this);

    // Headings, credit lines and the sketch's captions.
    AddLabel(this, ArrayName("Label17", 1),
             QStringLiteral("آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4"),
             TwipsRect(6840, 120, 6255, 495), FontOf(kMehr12Bold), kTitleText, kCaptionBackground,
             kAlignCentre);
    AddLabel(this, ArrayName("Label1", 5),
             QStringLiteral(
                 "اين نرم افزار براي حمايت از کودکان سرطاني رايگان تقديم جامعه مهندسي شده است"),
             TwipsRect(120, 960, 6615, 495), FontOf(kMehr975Bold), Qt::white, QColor(192, 0, 0),
             kAlignCentre);
    // The program names no maker: the two credit lines stay empty.
    for (auto [index, top] : {std::pair{0, 120}, std::pair{1, 480}}) {
        AddLabel(this, ArrayName("Label18", index), QString(), TwipsRect(120, top, 6615, 375),
                 FontOf(kMehr975Bold), Qt::white);
    }
    AddLabel(this, ArrayName("Label1", 4), QStringLiteral("تراز بام"),
             TwipsRect(10800, 960, 1215, 330), FontOf(kMehr975Bold), Qt::white, QColor(),
             kAlignCentre);
    AddLabel(this, ArrayName("Label1", 3), QStringLiteral("تراز پايه"),
             TwipsRect(12120, 4740, 1020, 315), FontOf(kMehr975Bold), Qt::white, QColor(),
             kAlignCentre);

    // The two typed numbers with their captions.
    weight_ = AddTextBox(this, QStringLiteral("Text2"), TwipsRect(4920, 1680, 855, 420),
                         FontOf(kUnicode12Bold), Qt::black, Qt::white, QStringLiteral("ton واحد"));
    period_ =
        AddTextBox(this, QStringLiteral("Text1"), TwipsRect(5040, 2160, 735, 420),
                   FontOf(kUnicode12Bold), Qt::black, Qt::white, QStringLiteral("واحد ثانيه"));
    AddLabel(this, ArrayName("Label1", 2), kWeightCaption, TwipsRect(2520, 1680, 2340, 420),
             FontOf(kMehr975Bold), Qt::white, kCaptionBackground);
    AddLabel(this, ArrayName("Label1", 0), kPeriodCaption, TwipsRect(2520, 2160, 2460, 420),
             FontOf(kMehr975Bold), Qt::white, kCaptionBackground);
    AddLabel(this, ArrayName("Label1", 6),
             QStringLiteral("بدست مي آيد ETABS اين زمان تناوب از خروجي"),
             TwipsRect(2040, 2580, 3735, 270), FontOf({"B Mehr", 8.25, true}), Qt::white);
    // Defaults of 2500 tons and 2 seconds let a first press compute without typing.
    weight_->setText(QStringLiteral("2500"));
    period_->setText(QStringLiteral("2"));

    // The code's categories. The infill and building-type lists only feed the report.
    const std::array<ListRow, 7> lists{{
        {"List1",
         {240, 2280, 1575, 450},
         kMehr975Bold,
         "Label7(0)",
         "آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند",
         {240, 1560, 2160, 690}},
        {"List6",
         {240, 3120, 5535, 1185},
         kUnicode825,
         "Label2(1)",
         "لطفا سيستم ساختمان را انتخاب نماييد",
         {240, 2880, 1815, 240}},
        {"List2",
         {240, 4680, 5535, 780},
         kUnicode9,
         "Label2(2)",
         "نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا",
         {240, 4380, 5535, 300}},
        {"List8",
         {240, 6000, 2175, 735},
         kUnicode825,
         "Label7(6)",
         "لطفا نوع پهنه را انتخاب نماييد",
         {240, 5520, 2175, 465}},
        {"List4",
         {2520, 6000, 2415, 735},
         kUnicode825,
         "Label7(2)",
         "ضريب اهميت ساختمان را انتخاب کنيد",
         {2520, 5520, 2415, 465}},
        {"List3",
         {5040, 6000, 2775, 735},
         kUnicode825,
         "Label7(4)",
         "لطفا تيپ زمين را انتخاب نماييد",
         {5040, 5520, 2775, 465}},
        {"List7",
         {240, 7440, 7575, 1860},
         kUnicode825,
         "Label7(3)",
         "لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد",
         {240, 7140, 7575, 300}},
    }};
    // Each entry fills the list at the same index of lists: List1 gets the infill rows, List6 the
    // period-system rows, List2 the zone rows, and so on down to List7 with the lateral systems.
    const std::array<QStringList, 7> rows{
        RowTexts(seismic::InfillRestraint), RowTexts(seismic::PeriodSystem), AnalyticalZoneRows(),
        RowTexts(seismic::HazardLevel),     AnalyticalImportanceRows(),      SoilRowsWithNaw(),
        RowTexts(seismic::LateralSystem)};
    // built[0] and built[1] are not kept; the assignments below pick the other five by position,
    // so reordering lists or rows means changing those indices too.
    std::array<QListWidget*, 7> built{};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        const ListRow& list = lists[i];
        // Every caption shares one bold 9-point face, whatever face its list uses.
        AddLabel(this, QString::fromLatin1(list.captionName), QString::fromUtf8(list.caption),
                 list.captionBox.rect(), FontOf({"B Mehr", 9, true}), Qt::white, kCaptionBackground,
                 Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignBottom, true);
        built[i] = AddList(this, QString::fromLatin1(list.name), rows[i], list.box.rect(),
                           FontOf(list.face), kListText, kListBackground);
    }
    zone_ = built[2];
    hazardLevel_ = built[3];
    importance_ = built[4];
    soil_ = built[5];
    lateralSystem_ = built[6];

    // Results.
    for (const ResultField& field : ResultFields()) {
        // Readouts are created and pushed in the table's order, which is what lets Compute address
        // them by index.
        QLineEdit* box = AddReadout(this, QString::fromLatin1(field.name), field.box.rect(),
                                    FontOf(field.face), field.colour);
        // Frameless, so that the sentences have the whole width of their narrow fields.
        box->setFrame(false);
        results_.push_back(box);
    }
    // Starts empty; Compute fills it with the chosen lateral system's row text.
    systemName_ =
        AddLabel(this, ArrayName("Label1", 1), QString(), TwipsRect(8040, 5280, 5055, 855),
                 FontOf(kMehr975Bold), Qt::white, Qt::black, kAlignRight, true);
    // Four rows of the factor block, 480 twips apart, each split into a tile, a value and a name
    // column from left to right.
    FactorBlock::Geometry geometry;
    constexpr std::array<int, 4> kFactorTops{6120, 6600, 7080, 7560};
    for (std::size_t i = 0; i < kFactorTops.size(); ++i) {
        geometry.tiles[i] = TwipsRect(8040, kFactorTops[i], 765, 525);
        geometry.values[i] = TwipsRect(8760, kFactorTops[i], 1095, 525);
        geometry.names[i] = TwipsRect(9840, kFactorTops[i], 3255, 525);
    }
    // Created after the readouts; Compute hands it the whole result to show.
    factors_ = std::make_unique<FactorBlock>(this, geometry);

    QPushButton* compute = AddButton(
        this, QStringLiteral("Command1"), QStringLiteral("با زمات تناوب تحليلي  K ,C محاسبه ضرايب"),
        TwipsRect(8040, 8160, 5055, 510), FontOf(kUnicode975Bold), kComputeFace, kClickTip);
    QPushButton* print =
        AddButton(this, QStringLiteral("Command3"), QStringLiteral("PRINT    چاپ"),
                  TwipsRect(8040, 8760, 5055, 510), FontOf(kUnicode12Bold), kOrangeFace, kClickTip);
    connect(compute, &QPushButton::clicked, this, &Form_Tarvotahlili::Compute);
    // Printing is given only the window, not a result, so this button does not depend on a
    // previous compute here.
    connect(print, &QPushButton::clicked, this, [this] { report::PrintAnalyticalReport(this); });

    // Tab goes from the period box straight to the compute button, and focus starts in the period
    // box.
    setTabOrder(period_, compute);
    period_->setFocus();
}

// Defined here, where FactorBlock is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it.
Form_Tarvotahlili::~Form_Tarvotahlili() = default;

void Form_Tarvotahlili::Compute() {
    // The weight is read first, then the period; a failed read returns before anything is computed
    // or written.
    const std::optional<float> W = ReadBox(this, weight_, kWeightCaption);
    if (!W) return;
    const std::optional<float> T = ReadBox(this, period_, kPeriodCaption);
    if (!T) return;

    // Positional: the period comes first and the weight second, and both are floats, so swapping
    // them would compile unnoticed.
    seismic::AnalyticalInputs in{*T, *W};
    // Row indices go over as SelectedRow reports them; judging them is left to the calculation.
    in.zone = desktop::SelectedRow(zone_);
    in.soil = desktop::SelectedRow(soil_);
    in.importance = desktop::SelectedRow(importance_);
    in.lateralSystem = desktop::SelectedRow(lateralSystem_);
    in.hazardLevel = desktop::SelectedRow(hazardLevel_);
    const auto result = seismic::ComputeAnalyticalCoefficients(in);
    // A refusal is turned into text for TellRefusal, and every earlier result stays on screen
    // untouched.
    if (!result) {
        TellRefusal(this, RefusalText(result.refusal()));
        return;
    }

    // results_ was filled from ResultFields in the same order, so index i pairs each readout with
    // its sentence.
    for (std::size_t i = 0; i < results_.size(); ++i) {
        results_[i]->setText(ResultFields()[i].text(*result));
    }
    // Shows the list's own row text rather than anything taken from the result.
    systemName_->setText(desktop::SelectedText(lateralSystem_));
    factors_->Show(*result);
}

}  // namespace ui
