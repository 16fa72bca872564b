#include "refusals.h"

#include <QLineEdit>

#include "messages.h"
#include "number_text.h"

namespace ui {

using seismic::Refusal;

QString RefusalText(Refusal reason) {
    switch (reason) {
        case Refusal::EmptyText:
            return QStringLiteral("خانه خالي است؛ لطفا عددي در آن وارد کنيد.");
        case Refusal::NotANumber:
            return QStringLiteral("آنچه در خانه نوشته شده عدد نيست؛ مثال درست: 12.5");
        case Refusal::NumberOutOfRange:
            return QStringLiteral("عدد خانه از محدوده اعداد قابل محاسبه بيرون است.");
        case Refusal::NonPositiveHeight:
            return QStringLiteral("ارتفاع ساختمان بايد بزرگتر از صفر باشد.");
        case Refusal::NonPositivePeriod:
            return QStringLiteral("زمان تناوب بايد بزرگتر از صفر باشد.");
        case Refusal::NoSoilAtZeroPeriod:
            return QStringLiteral("براي زمان تناوب صفر لطفا نوع زمين را انتخاب کنيد.");
        case Refusal::ResultOutOfRange:
            return QStringLiteral(
                "نتيجه محاسبه از محدوده اعداد قابل نمايش بيرون است؛ لطفا مقادير ورودي را بررسي "
                "کنيد.");
        case Refusal::ZeroWeightedSum:
            return QStringLiteral(
                "هيچ طبقه داراي وزني بالاتر از تراز پايه نيست؛ نيرويي براي توزيع وجود ندارد.");
        case Refusal::ZeroOverturningMoment:
            return QStringLiteral(
                "لنگر واژگوني صفر است (براي مثال ضريب زلزله صفر است)؛ نسبت لنگرها تعريف نمي "
                "شود.");
        case Refusal::NegativeElevation:
            return QStringLiteral(
                "تراز يکي از طبقات پايين تر از تراز پايه است؛ با اين زمان تناوب توزيع نيرو "
                "تعريف نمي شود.");
        case Refusal::NegativePeriod:
            return QStringLiteral("زمان تناوب نبايد منفي باشد.");
        case Refusal::LastPeriodOutOfRange:
            return QStringLiteral("آخرين زمان تناوب جدول بايد بين 0 و 10 ثانيه باشد.");
        case Refusal::UnsupportedPeriodStep:
            return QStringLiteral(
                "لطفا گام زمان تناوب را از ميان 0.01، 0.02، 0.05 و 0.1 ثانيه انتخاب کنيد.");
    }
    return QStringLiteral("محاسبه انجام نشد.");
}

void TellRefusal(QWidget* window, const QString& message, const QString& title) {
    desktop::Tell(window, title.isEmpty() ? QStringLiteral("محاسبه انجام نشد") : title, message,
                  QStringLiteral("refusalMessage"));
}

QString BoxRefusalText(const QString& caption, Refusal reason) {
    return QStringLiteral("«%1»: %2").arg(caption, RefusalText(reason));
}

std::optional<float> ReadBox(QWidget* window, const QLineEdit* box, const QString& caption) {
    const auto value = seismic::ReadSingle(box->text().toStdString());
    if (value) return *value;
    TellRefusal(window, BoxRefusalText(caption, value.refusal()));
    return std::nullopt;
}

}  // namespace ui
