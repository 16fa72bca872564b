#include "identification.h"

#include <array>

#include <QCalendar>
#include <QSettings>

namespace report {

namespace {

const QString kProject = QStringLiteral("report/project");
const QString kSite = QStringLiteral("report/site");
const QString kEngineer = QStringLiteral("report/engineer");
const QString kRegistration = QStringLiteral("report/registration");
const QString kRevision = QStringLiteral("report/revision");
const QString kAskEveryTime = QStringLiteral("report/askEveryTime");

// The months of the Solar Hijri year, spelled as the program's other texts spell them.
const std::array<const char16_t*, 12> kSolarHijriMonths{
    u"فروردين", u"ارديبهشت", u"خرداد", u"تير", u"مرداد", u"شهريور",
    u"مهر",     u"آبان",     u"آذر",   u"دي",  u"بهمن",  u"اسفند"};

}  // namespace

bool Identification::IsBlank() const {
    return project.isEmpty() && site.isEmpty() && engineer.isEmpty() && registration.isEmpty() &&
           revision.isEmpty();
}

PrintSettings LoadPrintSettings(QSettings& settings) {
    return PrintSettings{
        .identification = {.project = settings.value(kProject).toString(),
                           .site = settings.value(kSite).toString(),
                           .engineer = settings.value(kEngineer).toString(),
                           .registration = settings.value(kRegistration).toString(),
                           .revision = settings.value(kRevision).toString()},
        .askEveryTime = settings.value(kAskEveryTime, true).toBool(),
    };
}

void SavePrintSettings(QSettings& settings, const PrintSettings& remembered) {
    const Identification& id = remembered.identification;
    settings.setValue(kProject, id.project);
    settings.setValue(kSite, id.site);
    settings.setValue(kEngineer, id.engineer);
    settings.setValue(kRegistration, id.registration);
    settings.setValue(kRevision, id.revision);
    settings.setValue(kAskEveryTime, remembered.askEveryTime);
    settings.sync();
}

QString SolarHijriDateText(QDate date) {
    const QCalendar::YearMonthDay day = QCalendar(QCalendar::System::Jalali).partsFromDate(date);
    if (!day.isValid()) return QString();
    return QStringLiteral("%1 %2 %3")
        .arg(day.day)
        .arg(QString::fromUtf16(kSolarHijriMonths[std::size_t(day.month - 1)]))
        .arg(day.year);
}

QString GregorianDateText(QDate date) {
    return date.toString(Qt::ISODate);
}

QString BothDatesText(QDate date) {
    // Left-to-right isolate and its end.
    return SolarHijriDateText(date) + QStringLiteral(" (\u2066") + GregorianDateText(date) +
           QStringLiteral("\u2069)");
}

}  // namespace report
