/*
 * Builds the spectral-coefficient window and computes B1, N and B for one typed period and the
 * chosen soil. The constructor places the instructions, the period box with 0.1 as its default,
 * the soil list, three buttons and five readouts. Compute reads the period, passes it with the
 * soil row to ComputeSpectralCoefficient and writes the readouts only when that succeeds. The two
 * chart buttons open form_Z1 and form_Z2 and share no state with Compute.
 */
#include "form_tarvozb.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "controls.h"
#include "design_spectrum.h"
#include "fonts.h"
#include "form_z.h"
#include "list_rows.h"
#include "numbers.h"
#include "palette.h"
#include "refusals.h"
#include "twips.h"

namespace ui {

namespace {

// Dark teal window background; kCaptionText is the pale yellow of the instructions.
const QColor kBackground(0, 64, 64);
const QColor kCaptionText(255, 255, 128);
const QString kRunTip = QStringLiteral("اجراء  برنامه");
const QString kArialUnicode = QStringLiteral("@Arial Unicode MS");

// Every readout uses the one shared face at its own size and weight; the text colour defaults to
// the result green, and only the formula and period lines override it.
QLineEdit* AddResult(QWidget* window, const char* name, const QRect& rect, double points, bool bold,
                     const QColor& text = kResultGreen) {
    return AddReadout(window, QString::fromLatin1(name), rect,
                      desktop::FaceFont(kArialUnicode, points, bold), text);
}

}  // namespace

Form_Tarvozb::Form_Tarvozb(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_Tarvozb"),
                  QStringLiteral("محاسبه ضريب بازتاب ساختمان با داشتن زمان تناوب براساس آيين نامه "
                                 "2800 ايران ويرايش 4 جهت تحليل ديناميکي سازه  :  تحليل طيفي"),
                  TwipsSize(9360, 5220), kBackground) {
    const QFont instruction = desktop::FaceFont(QStringLiteral("B Mehr"), 14.25, true);
    AddLabel(this, ArrayName("Label1", 1),
             QStringLiteral("لطفا زمان تناوب را با افزايش 5./.  يا 0/1حداکثر"),
             TwipsRect(360, 360, 5055, 615), instruction, kCaptionText, QColor(), kAlignRight,
             true);
    AddLabel(this, ArrayName("Label1", 2),
             QStringLiteral("تا عدد 4/5 وارد کنيد و ضريب بازتاب محاسبه شده را در کنار زمان "
                            "تناوب يادداشت نماييد"),
             TwipsRect(360, 840, 5055, 1095), instruction, kCaptionText, QColor(), kAlignRight,
             true);
    // Reaches past the left edge, as the window definition places it; the caption is
    // right-aligned against the period box.
    AddLabel(this, ArrayName("Label1", 0), QStringLiteral("زمان تناوب T(s )"),
             TwipsRect(-720, 2040, 4575, 375), desktop::FaceFont(kArialUnicode, 14.25, true),
             Qt::white);
    period_ = AddTextBox(this, QStringLiteral("Text1"), TwipsRect(3840, 2040, 975, 480),
                         desktop::FaceFont(kArialUnicode, 12, true));
    // A default of 0.1 lets a first press compute without typing.
    period_->setText(QStringLiteral("0.1"));

    AddLabel(this, ArrayName("Label7", 1), QStringLiteral("لطفا نوع زمين را انتخاب نماييد"),
             TwipsRect(360, 2880, 3255, 540), desktop::FaceFont(kArialUnicode, 11.25), Qt::white);
    soil_ =
        AddList(this, QStringLiteral("List3"), SoilRowsWithNaw(), TwipsRect(360, 3360, 3255, 1500),
                desktop::FaceFont(kArialUnicode, 9), kListText, kListBackground);

    auto* compute =
        AddButton(this, QStringLiteral("Command1"), QStringLiteral("( B )محاسبه ضريب بازتاب"),
                  TwipsRect(3840, 3120, 5415, 585), desktop::FaceFont(kArialUnicode, 12, true),
                  kCalculatorFace, kRunTip);
    auto* highChart = AddButton(
        this, QStringLiteral("Command2"),
        QStringLiteral("(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي زياد"),
        TwipsRect(3840, 3840, 5415, 495), desktop::FaceFont(kArialUnicode, 9), kOrangeFace,
        kRunTip);
    auto* lowChart =
        AddButton(this, QStringLiteral("Command3"),
                  QStringLiteral("(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي کم و متوسط"),
                  TwipsRect(3840, 4440, 5415, 495), desktop::FaceFont(kArialUnicode, 9),
                  kOrangeFace, kRunTip);

    // Only Compute writes these five readouts, all together after a successful calculation.
    shapeFactorOut_ = AddResult(this, "Text2", TwipsRect(5640, 240, 3495, 495), 12, false);
    correctionOut_ = AddResult(this, "Text4", TwipsRect(5640, 840, 3495, 495), 12, false);
    formulaOut_ =
        AddResult(this, "Text8", TwipsRect(5640, 1440, 3495, 495), 11.25, true, Qt::yellow);
    periodOut_ = AddResult(this, "Text3", TwipsRect(5760, 1920, 3375, 495), 9.75, true, Qt::white);
    reflectionOut_ = AddResult(this, "Text6", TwipsRect(5760, 2400, 3375, 510), 9.75, true);

    connect(compute, &QPushButton::clicked, this, &Form_Tarvozb::Compute);
    // Each chart window opens with this window as its opener and takes nothing from its inputs.
    connect(highChart, &QPushButton::clicked, this, [this] { OpenModal<form_Z1>(this); });
    connect(lowChart, &QPushButton::clicked, this, [this] { OpenModal<form_Z2>(this); });

    setTabOrder(period_, compute);
    period_->setFocus();
}

void Form_Tarvozb::Compute() {
    // An empty result from ReadBox ends the press with nothing written.
    const auto T = ReadBox(this, period_, QStringLiteral("زمان تناوب"));
    if (!T) return;
    // The soil row goes over as selected; the calculation decides whether it and the period are
    // acceptable.
    const auto spectrum = seismic::ComputeSpectralCoefficient(*T, desktop::SelectedRow(soil_));
    // On refusal the readouts keep their earlier values, so they never mix a new period with old
    // coefficients.
    if (!spectrum) {
        TellRefusal(this, RefusalText(spectrum.refusal()));
        return;
    }
    // The period read from the box is echoed beside its coefficients; it is rounded with 4, while
    // B1, N and B are rounded with 5.
    periodOut_->setText(QStringLiteral(" زمان تناوب  T = ") + Rounded(*T, 4) +
                        QStringLiteral(" ثانيه "));
    shapeFactorOut_->setText(QStringLiteral(" ضريب شکل طيف   B1 = ") + Rounded(spectrum->B1, 5));
    correctionOut_->setText(QStringLiteral(" ضريب اصلاح طيف  N = ") + Rounded(spectrum->N, 5));
    // Fixed text stating how B follows from the two lines above it.
    formulaOut_->setText(QStringLiteral("  B = N x B1 "));
    reflectionOut_->setText(QStringLiteral(" ضريب بازتاب ساختمان B = ") + Rounded(spectrum->B, 5));
}

}  // namespace ui
