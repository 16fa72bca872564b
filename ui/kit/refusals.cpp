#include "refusals.h"

#include <QLineEdit>

#include "list_rows.h"
#include "messages.h"
#include "number_text.h"

namespace ui {

using seismic::Refusal;
using seismic::TextPlace;

namespace {

// The name the engineer knows a hidden character by; empty for any other refusal.
QString HiddenCharacterName(Refusal reason) {
    switch (reason) {
        case Refusal::HalfSpaceInNumber:
            return QStringLiteral("نيم\u200cفاصله");
        case Refusal::NoBreakSpaceInNumber:
            return QStringLiteral("فاصله نشکن");
        case Refusal::DirectionMarkInNumber:
            return QStringLiteral("نويسه نامرئي جهت متن");
        case Refusal::ZeroWidthCharacterInNumber:
            return QStringLiteral("نويسه نامرئي");
        default:
            return QString();
    }
}

// "A half-space at the start of the number ...": the character cannot be seen, or
// looks like a space, so the engineer is told what it is and where.
QString HiddenCharacterText(const QString& name, std::optional<TextPlace> place) {
    if (place == TextPlace::Alone) {
        return QStringLiteral("خانه جز %1 چيزي ندارد؛ لطفا عددي در آن وارد کنيد.").arg(name);
    }
    QString where = QStringLiteral("در عدد");
    if (place == TextPlace::Start) where = QStringLiteral("در ابتداي عدد");
    if (place == TextPlace::Middle) where = QStringLiteral("در ميان عدد");
    if (place == TextPlace::End) where = QStringLiteral("در انتهاي عدد");
    return QStringLiteral("%1 %2 است؛ لطفا خانه را پاک کنيد و عدد را دوباره بنويسيد.")
        .arg(name, where);
}

}  // namespace

QString RefusalText(Refusal reason) {
    switch (reason) {
        case Refusal::EmptyText:
            return QStringLiteral("خانه خالي است؛ لطفا عددي در آن وارد کنيد.");
        case Refusal::NotANumber:
            return QStringLiteral("آنچه در خانه نوشته شده عدد نيست؛ مثال درست: 12.5");
        case Refusal::NumberOutOfRange:
            return QStringLiteral("عدد خانه از محدوده اعداد قابل محاسبه بيرون است.");
        case Refusal::HalfSpaceInNumber:
        case Refusal::NoBreakSpaceInNumber:
        case Refusal::DirectionMarkInNumber:
        case Refusal::ZeroWidthCharacterInNumber:
            return HiddenCharacterText(HiddenCharacterName(reason), std::nullopt);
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
        case Refusal::UnsupportedPeriodStep: {
            QStringList steps = PeriodStepRows();
            const QString last = steps.takeLast();
            return QStringLiteral("لطفا گام زمان تناوب را از ميان %1 و %2 ثانيه انتخاب کنيد.")
                .arg(steps.join(QStringLiteral("، ")), last);
        }
        case Refusal::NoLateralSystem:
            return QStringLiteral(
                "ضريب بزرگنمايي تغيير مکان (Cd) بايد بزرگتر از صفر باشد؛ لطفا سيستم باربر جانبي را "
                "انتخاب کنيد.");
        case Refusal::NoTableRows:
            return QStringLiteral(
                "جدول هيچ رديفي ندارد؛ لطفا جدول را از ETABS دوباره کپي کنيد و بچسبانيد.");
        case Refusal::NoStoreys:
            return QStringLiteral("تعداد طبقات بالاي تراز پايه بايد دست کم يک باشد.");
        case Refusal::NegativeDrift:
            return QStringLiteral("تغيير مکان نسبي يکي از طبقات منفي يا نامعتبر است.");
        case Refusal::ZeroAverageDrift:
            return QStringLiteral(
                "متوسط تغيير مکان نسبي يکي از طبقات صفر است در حالي که بيشترين آن صفر نيست؛ نسبت "
                "آنها تعريف نمي شود.");
        case Refusal::ShareOutOfRange:
            return QStringLiteral("سهم برش پايه استاتيکي بايد بزرگتر از 0 و حداکثر 100 درصد باشد.");
        case Refusal::StaticCaseMissing:
            return QStringLiteral("حالت بار استاتيکي انتخاب شده در جدول Base Reactions نيست.");
        case Refusal::SpectralCaseMissing:
            return QStringLiteral("حالت بار طيفي انتخاب شده در جدول Base Reactions نيست.");
        case Refusal::NoStaticShear:
            return QStringLiteral(
                "حالت بار استاتيکي انتخاب شده در اين جهت برش پايه ندارد؛ شايد حالت جهت ديگر "
                "انتخاب شده است.");
        case Refusal::ZeroSpectralShear:
            return QStringLiteral(
                "برش پايه حالت طيفي انتخاب شده در اين جهت صفر است؛ ضريب اصلاح تعريف نمي شود.");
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

QString BoxRefusalText(const QString& caption, Refusal reason, const QString& typed) {
    const auto hidden = seismic::FirstHiddenCharacter(typed.toStdString());
    if (!hidden || hidden->kind != reason) return BoxRefusalText(caption, reason);
    return QStringLiteral("«%1»: %2")
        .arg(caption, HiddenCharacterText(HiddenCharacterName(reason), hidden->place));
}

std::optional<float> ReadBox(QWidget* window, const QLineEdit* box, const QString& caption) {
    const QString typed = box->text();
    const auto value = seismic::ReadSingle(typed.toStdString());
    if (value) return *value;
    TellRefusal(window, BoxRefusalText(caption, value.refusal(), typed));
    return std::nullopt;
}

}  // namespace ui
