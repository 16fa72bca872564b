#include "form_tarvozb.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "compute_press.h"
#include "design_spectrum.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "program_windows.h"
#include "shown_decimals.h"
#include "stale_results.h"
#include "twips.h"

namespace ui {

namespace {

using desktop::Face;
using seismic::DesignSpectrum;
using Shown = Computed<SpectralInputs, DesignSpectrum>;
constexpr TextDirection kLeftToRight = TextDirection::LeftToRight;

const QString kRunTip = QStringLiteral("اجراء  برنامه");
const Font kUnicode9{Face::ArialUnicode, 9};
const Font kUnicode12Bold{Face::ArialUnicode, 12, true};
const Font kInstruction{Face::Mehr, 14.25, true};

std::array<Label, 4> Labels() {
    return {{
        {"Label1(1)",
         {360, 360, 5055, 615},
         kInstruction,
         kPaleYellow,
         QColor(),
         QStringLiteral("لطفا زمان تناوب را با افزايش 5./.  يا 0/1حداکثر"),
         kAlignRight,
         true},
        {"Label1(2)",
         {360, 840, 5055, 1095},
         kInstruction,
         kPaleYellow,
         QColor(),
         QStringLiteral("تا عدد 4/5 وارد کنيد و ضريب بازتاب محاسبه شده را در کنار زمان "
                        "تناوب يادداشت نماييد"),
         kAlignRight,
         true},
        // Reaches past the left edge, as the window definition places it; the caption is
        // right-aligned against the period box. Left to right, so that "T(s )" keeps its
        // closing bracket the right way round.
        {"Label1(0)",
         {-720, 2040, 4575, 375},
         {Face::ArialUnicode, 14.25, true},
         Qt::white,
         QColor(),
         QStringLiteral("زمان تناوب T(s )"),
         kAlignRight,
         false,
         QMargins(),
         kLeftToRight},
        {"Label7(1)",
         {360, 2880, 3255, 540},
         {Face::ArialUnicode, 11.25},
         Qt::white,
         QColor(),
         QStringLiteral("لطفا نوع زمين را انتخاب نماييد")},
    }};
}

const std::array<ResultField<Shown>, 5> kResults{{
    {"Text2",
     {5640, 240, 3495, 495},
     {Face::ArialUnicode, 12},
     kResultGreen,
     [](const Shown& s) {
         return QStringLiteral(" ضريب شکل طيف   B1 = ") +
                Rounded(s.out.B1, seismic::shown::kSpectralWindow);
     }},
    {"Text4",
     {5640, 840, 3495, 495},
     {Face::ArialUnicode, 12},
     kResultGreen,
     [](const Shown& s) {
         return QStringLiteral(" ضريب اصلاح طيف  N = ") +
                Rounded(s.out.N, seismic::shown::kSpectralWindow);
     }},
    {"Text8",
     {5640, 1440, 3495, 495},
     {Face::ArialUnicode, 11.25, true},
     Qt::yellow,
     [](const Shown&) { return QStringLiteral("  B = N x B1 "); },
     ResultShape::Box,
     kAlignRight,
     Qt::black,
     QString(),
     kLeftToRight},
    {"Text3",
     {5760, 1920, 3375, 495},
     {Face::ArialUnicode, 9.75, true},
     Qt::white,
     [](const Shown& s) {
         return QStringLiteral(" زمان تناوب  T = ") + Rounded(s.in.T, seismic::shown::kPeriod) +
                QStringLiteral(" ثانيه ");
     }},
    {"Text6",
     {5760, 2400, 3375, 510},
     {Face::ArialUnicode, 9.75, true},
     kResultGreen,
     [](const Shown& s) {
         return QStringLiteral(" ضريب بازتاب ساختمان B = ") +
                Rounded(s.out.B, seismic::shown::kSpectralWindow);
     }},
}};

// One line under the period box, above the compute button.
const StaleNote kStaleNote{{360, 2550, 5340, 330}, {Face::Mehr, 8.25, true}};

}  // namespace

Form_Tarvozb::Form_Tarvozb(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Tarvozb"),
                  QStringLiteral("محاسبه ضريب بازتاب ساختمان با داشتن زمان تناوب براساس آيين نامه "
                                 "2800 ايران ويرايش 4 جهت تحليل ديناميکي سازه  :  تحليل طيفي"),
                  TwipsSize(9360, 5220), kDeepTeal) {
    AddLabels(this, Labels());
    QLineEdit* period = inputs_.Add(
        this,
        {{"Text1", {3840, 2040, 975, 480}, kUnicode12Bold, "0.1", QStringLiteral("زمان تناوب")},
         &SpectralInputs::T});
    // "I  نوع" reads "نوع I" only left to right.
    inputs_.Add(this,
                {{"List3", {360, 3360, 3255, 1500}, kUnicode9, SoilRowsWithNaw(), kLeftToRight},
                 &SpectralInputs::soil});

    QPushButton* compute = AddButton(this, {"Command1",
                                            {3840, 3120, 5415, 585},
                                            kUnicode12Bold,
                                            kCalculatorFace,
                                            QStringLiteral("( B )محاسبه ضريب بازتاب"),
                                            Role::Compute,
                                            [this] { Compute(); },
                                            kRunTip,
                                            false,
                                            kLeftToRight});
    // The bracketed symbols lead the captions only in a left-to-right paragraph.
    const Button charts[] = {
        {"Command2",
         {3840, 3840, 5415, 495},
         kUnicode9,
         kOrangeFace,
         QStringLiteral("(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي زياد"),
         Role::Command,
         [this] { Open<form_Z1>(this); },
         kRunTip,
         false,
         kLeftToRight},
        {"Command3",
         {3840, 4440, 5415, 495},
         kUnicode9,
         kOrangeFace,
         QStringLiteral("(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي کم و متوسط"),
         Role::Command,
         [this] { Open<form_Z2>(this); },
         kRunTip,
         false,
         kLeftToRight},
    };
    AddButtons(this, charts);

    results_.AddAll(this, kResults);
    MarkStaleResults(this, kStaleNote);

    setTabOrder(period, compute);
    period->setFocus();
}

void Form_Tarvozb::Compute() {
    ComputeAndShow(
        this, inputs_.Read(this),
        [](const SpectralInputs& in) { return seismic::ComputeSpectralCoefficient(in.T, in.soil); },
        [this](const SpectralInputs& in, const DesignSpectrum& spectrum) {
            results_.Write({in, spectrum});
        });
}

}  // namespace ui
