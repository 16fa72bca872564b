/*
 * Builds a fixed-size appeal window on a dark purple background: two pictures and three yellow
 * captions down its left side, and one long white letter filling the rest. Everything is placed at
 * construction; the window has no buttons or handlers of its own.
 */
#include "form_c3.h"

#include <QLabel>

#include "controls.h"
#include "fonts.h"
#include "twips.h"

namespace ui {

namespace {

const QColor kBackground(64, 0, 64);
const QColor kYellow(255, 255, 0);
// AlignAbsolute keeps AlignRight meaning the right edge even under a right-to-left layout
// direction, so the text stays flush right either way.
constexpr Qt::Alignment kTopRight = Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop;

// The letter starts with empty lines: its first line lies above the window's top.
const QString kLetter = QStringLiteral(
    "\n\n"
    "مهندس گرامي، سلام"
    "\n\n"
    "اين نرم افزار به رايگان در اختيار جامعه مهندسي قرار "
    "گرفته است تا محاسبه ضرايب زلزله بر اساس استاندارد 2800 "
    "را براي شما ساده تر کند. اگر در کارتان سودمند بوده "
    "است، خواهش کوچکي از شما دارم."
    "\n\n"
    "در کشور ما کودکان بسياري با سرطان دست و پنجه نرم مي "
    "کنند. درمان آنان طولاني و پرهزينه است و بسياري از "
    "خانواده ها به تنهايي از عهده اين هزينه ها بر نمي آيند."
    "\n\n"
    "اگر اين برنامه ساعتي از وقت شما را آزاد کرده است، لطفا "
    "به اندازه توان خود از راه يک موسسه خيريه معتبر و ثبت "
    "شده که خودتان مي شناسيد و به آن اعتماد داريد، به درمان "
    "و آسايش اين کودکان کمک کنيد. پيش از پرداخت، از ثبت "
    "رسمي موسسه و گزارش هاي مالي آن اطمينان پيدا کنيد."
    "\n\n"
    "هيچ کمکي کوچک نيست؛ گاهي همين کمک هاي کوچک اميد را به "
    "خانه اي باز مي گرداند."
    "\n\n"
    "با سپاس از همراهي شما و با آرزوي سلامتي براي همه کودکان");

}  // namespace

Form_C3::Form_C3(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_C3"),
                  QStringLiteral("حمايت از کودکان مبتلا به سرطان"), TwipsSize(13965, 9165),
                  kBackground) {
    AddPicture(this, QStringLiteral("Image1"), QStringLiteral(":/images/appeal.svg"),
               TwipsRect(120, 120, 3480, 3480));
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("حمايت از کودکان مبتلا به سرطان"),
             TwipsRect(0, 3720, 3495, 975), desktop::FaceFont(QStringLiteral("B Mehr"), 12, true),
             kYellow, QColor(), kTopRight, true);
    const QFont large = desktop::FaceFont(QStringLiteral("B Mehr"), 15.75, true);
    AddLabel(
        this, QStringLiteral("Label2"),
        QStringLiteral("کمک خود را از راه يک موسسه خيريه معتبر و ثبت شده که مي شناسيد بپردازيد"),
        TwipsRect(240, 4200, 3015, 2175), large, kYellow, QColor(), kTopRight, true);
    AddLabel(this, QStringLiteral("Label5"), QStringLiteral("هر کمکي، هر چند کوچک، ارزشمند است"),
             TwipsRect(360, 6120, 2775, 1575), large, kYellow, QColor(), kTopRight, true);
    AddPicture(this, QStringLiteral("Image2"), QStringLiteral(":/images/charity-mark.svg"),
               TwipsRect(360, 7560, 2655, 1425));
    // The letter's rectangle starts at -360 and is 10095 tall, so it reaches 9735, past the
    // window's 9165 height at the bottom as well as above the top.
    QLabel* letter =
        AddLabel(this, QStringLiteral("Label3"), kLetter, TwipsRect(3600, -360, 10215, 10095),
                 desktop::FaceFont(QStringLiteral("B Mehr"), 12, true), Qt::white, QColor(),
                 kTopRight, true);
    // Px(240) on the left and Px(120) on the right widen the gap between the letter and the left
    // column, with the left gap twice the right.
    letter->setContentsMargins(Px(240), 0, Px(120), 0);
}

}  // namespace ui
