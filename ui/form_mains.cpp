/*
 * Builds the program's opening window: titles, pictures and six buttons, four for the calculator
 * windows and two for the information windows. Each button's click opens its window modally
 * through OpenModal, with this window as opener; the window itself computes nothing. Once the
 * buttons are connected, the constructor fixes the keyboard order of the calculator buttons, gives
 * the focus to the analytical-period button and centres the window on the primary screen.
 */
#include "form_mains.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "controls.h"
#include "fonts.h"
#include "form_c3.h"
#include "form_des.h"
#include "form_tarvo.h"
#include "form_tarvotahlili.h"
#include "form_tarvozb.h"
#include "form_teif.h"
#include "palette.h"
#include "twips.h"
#include "window.h"

namespace ui {

namespace {

const QColor kTitleBackground(0, 64, 64);
const QString kToolTip = QStringLiteral("  لطفا کليک کنيد  ");

// Calculator buttons share left 6120, width 6975 and height 615 and differ only in top; the
// callers step the top by 720, from 4440 to 6600, leaving 105 between buttons.
QPushButton* AddCalculatorButton(QWidget* window, const char* name, const QString& caption,
                                 int top) {
    return AddButton(window, QString::fromLatin1(name), caption, TwipsRect(6120, top, 6975, 615),
                     desktop::FaceFont(QStringLiteral("B Mehr"), 12, true), kCalculatorFace,
                     kToolTip);
}

// Information buttons take a smaller bold face and their own rectangles.
QPushButton* AddInformationButton(QWidget* window, const char* name, const QString& caption,
                                  const QRect& rect) {
    return AddButton(window, QString::fromLatin1(name), caption, rect,
                     desktop::FaceFont(QStringLiteral("B Mehr"), 9.75, true), kOrangeFace,
                     kToolTip);
}

}  // namespace

// Built on QWidget rather than FixedWindow, so it sets its own object name, title, fixed size and
// colours.
Form_MAINS::Form_MAINS(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Form_MAINS"));
    setWindowTitle(
        QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));
    setFixedSize(TwipsSize(13320, 9000));
    SetColours(this, Qt::white, Qt::black);

    AddPicture(this, QStringLiteral("Image4"), QStringLiteral(":/images/main-illustration.svg"),
               TwipsRect(120, 2880, 5775, 5940), true);
    AddPicture(this, QStringLiteral("Image2"), QStringLiteral(":/images/logo.svg"),
               TwipsRect(1800, 360, 1575, 1620));

    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    // The title labels are members 1, 4 and 0 of the Label1 array; the loop below adds 2 and 3.
    AddLabel(
        this, ArrayName("Label1", 1), QStringLiteral("آيين نامه طراحي ساختمان ها در برابر زلزله"),
        TwipsRect(5160, 240, 8535, 2295), desktop::FaceFont(QStringLiteral("B Mehr"), 21.75, true),
        Qt::white, kTitleBackground, topCentre, true);
    AddLabel(this, ArrayName("Label1", 4), QStringLiteral("استاندارد 2800 ويرايش 4"),
             TwipsRect(7560, 960, 5175, 975), desktop::FaceFont(QStringLiteral("B Mehr"), 18, true),
             Qt::white, kTitleBackground, topCentre);
    AddLabel(this, ArrayName("Label1", 0),
             QStringLiteral("IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS   "
                            "Standard No.2800 ( 4\" Edition )"),
             TwipsRect(6360, 2280, 6615, 2175),
             desktop::FaceFont(QStringLiteral("Arabic Transparent"), 15.75, true), Qt::white,
             kTitleBackground, topCentre, true);
    // The two contact labels stay empty: the program names no maker.
    for (auto [index, left, top] : {std::tuple{2, 1080, 2040}, std::tuple{3, 1200, 2400}}) {
        AddLabel(this, ArrayName("Label1", index), QString(), TwipsRect(left, top, 2775, 375),
                 desktop::FaceFont(QStringLiteral("B Mehr"), 9.75, true), Qt::white, Qt::black);
    }

    QPushButton* empirical = AddCalculatorButton(
        this, "Command2", QStringLiteral("همراه با محاسبه زمان تناوب تجربي سازه  C,K محاسبه"),
        4440);
    QPushButton* analytical = AddCalculatorButton(
        this, "Command7", QStringLiteral("براساس زمان تناوب تحليلي  سازه C,K  محاسبه"), 5160);
    QPushButton* spectral = AddCalculatorButton(
        this, "Command8",
        QStringLiteral("جهت رسم منحني طيف سازهT براساس مقادير مختلف  B محاسبه مقادير"), 5880);
    QPushButton* wholeSpectrum =
        AddCalculatorButton(this, "Command3", QStringLiteral("جدول و نمودار کامل طيف طرح"), 6600);
    QPushButton* appeal = AddInformationButton(
        this, "Command1",
        QStringLiteral("صحبتي کوتاه با مهندسين عزيزي که از نرم افزار استفاده ميکنند"),
        TwipsRect(6120, 8160, 4695, 615));
    QPushButton* companion = AddInformationButton(this, "Command10", QStringLiteral("Bamdor"),
                                                  TwipsRect(10920, 8160, 2175, 615));

    // Each lambda captures this, so every opened window gets this main window as its opener.
    connect(empirical, &QPushButton::clicked, this, [this] { OpenModal<Form_Tarvo>(this); });
    connect(analytical, &QPushButton::clicked, this,
            [this] { OpenModal<Form_Tarvotahlili>(this); });
    connect(spectral, &QPushButton::clicked, this, [this] { OpenModal<Form_Tarvozb>(this); });
    connect(wholeSpectrum, &QPushButton::clicked, this, [this] { OpenModal<Form_Teif>(this); });
    connect(appeal, &QPushButton::clicked, this, [this] { OpenModal<Form_C3>(this); });
    connect(companion, &QPushButton::clicked, this, [this] { OpenModal<Form_des>(this); });

    // The analytical-period button holds the focus when the window opens.
    setTabOrder(analytical, empirical);
    // The chain runs analytical, empirical, spectral, whole spectrum; the two information buttons
    // are left out of it.
    setTabOrder(empirical, spectral);
    setTabOrder(spectral, wholeSpectrum);
    analytical->setFocus();

    // With no primary screen the window stays where it was placed. Otherwise its own rectangle,
    // sized by the fixed size above and not counting the frame, is centred in the screen's
    // available area, which leaves out areas such as task bars.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

}  // namespace ui
