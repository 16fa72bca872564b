#include "form_c1.h"

#include <QPushButton>

#include "controls.h"
#include "program_windows.h"

namespace ui {

Form_C1::Form_C1(QWidget* opener)
    : FixedWindow(opener, QStringLiteral("Form_C1"),
                  QStringLiteral("تذکر مهم در خصوص افزايش 25 درصدي زمان تناوب تجربي"),
                  TwipsSize(9585, 7980), Qt::black) {
    AddLabel(this, {"Label7",
                    {360, 600, 8295, 7215},
                    {desktop::Face::Mehr, 15.75, true},
                    Qt::white,
                    QColor(),
                    QStringLiteral("تذکر مهم :    در ابتدا طراحي ميتوانيد زمان تناوب تجربي را "
                                   "25 درصد افزايش دهيد و بعد از تحليل و بدست آوردن زمان تناوب "
                                   "تحليلي در صورتي که زمان تناوب تحليلي از زمان تناوب تجربي 25 "
                                   "درصد افزايش داده شده بيشتر بود ، افزايش انجام شده قابل قبول "
                                   "خواهد بود ، در غير اينصورت براي محاسبات ضرايب زلزله "
                                   "ميتوانيد افزايش 25 درصد را در نظر نگيريد و يا اينکه از زمان "
                                   "تناوب تحليلي مذکور توسط بخش محاسبات ضريب زلزله با داشتن "
                                   "زمان تناوب تحليلي استفاده بفرماييد و ضرايب محاسبه شده مذکور "
                                   "را براي طراحي المانهاي سازه استفاده بفرماييد "),
                    Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop,
                    true});
    AddButton(this, {"Command7",
                     {1080, 6240, 6975, 615},
                     {desktop::Face::Mehr, 12, true},
                     kCalculatorFace,
                     QStringLiteral(" براساس زمان تناوب تحليلي   C,K  محاسبه"),
                     Role::Command,
                     [this] { Open<Form_Tarvotahlili>(this); },
                     QString(),
                     false,
                     // "C,K" is read after "محاسبه" only left to right.
                     TextDirection::LeftToRight});
}

}  // namespace ui
