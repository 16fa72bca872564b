#include "form_c3.h"

#include "controls.h"
#include "twips.h"

namespace ui {

namespace {

using desktop::Face;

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
                  kDeepPurple) {
    AddPicture(this, QStringLiteral("Image1"), QStringLiteral("appeal"),
               TwipsRect(120, 120, 3480, 3480));
    const Font large{Face::Mehr, 15.75, true};
    const Label labels[] = {
        {"Label1",
         {0, 3720, 3495, 975},
         {Face::Mehr, 12, true},
         Qt::yellow,
         QColor(),
         QStringLiteral("حمايت از کودکان مبتلا به سرطان"),
         kTopRight,
         true},
        {"Label2",
         {240, 4200, 3015, 2175},
         large,
         Qt::yellow,
         QColor(),
         QStringLiteral("کمک خود را از راه يک موسسه خيريه معتبر و ثبت شده که مي شناسيد بپردازيد"),
         kTopRight,
         true},
        {"Label5",
         {360, 6120, 2775, 1575},
         large,
         Qt::yellow,
         QColor(),
         QStringLiteral("هر کمکي، هر چند کوچک، ارزشمند است"),
         kTopRight,
         true},
    };
    AddLabels(this, labels);
    AddPicture(this, QStringLiteral("Image2"), QStringLiteral("charity-mark"),
               TwipsRect(360, 7560, 2655, 1425));
    AddLabel(this, {"Label3",
                    {3600, -360, 10215, 10095},
                    {Face::Mehr, 12, true},
                    Qt::white,
                    QColor(),
                    kLetter,
                    kTopRight,
                    true,
                    QMargins(Px(240), 0, Px(120), 0)});
}

}  // namespace ui
