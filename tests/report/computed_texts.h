// The texts the empirical-period window writes after a calculation, by control name,
// and the page they make, for the tests that need a page with every result filled in.
#pragma once

#include <utility>
#include <vector>

#include <QList>
#include <QMap>
#include <QString>

#include "coefficient_reports.h"

namespace testing_report {

using NamedTexts = QList<std::pair<QString, QString>>;

// The typed numbers and the result boxes.
inline NamedTexts ComputedBoxes() {
    return {
        {"Text1", "20"},
        {"Text2", "2500"},
        {"Text3", " زمان تناوب تجربي  T = 0.7 ثانيه "},
        {"Text6", " ضريب بازتاب ساختمان B = 1.857"},
        {"Text9", "ETABS براي استفاده در "},
        {"Text8", " ضريب زلزله C = 0.1083"},
        {"Text5", "  ETABS براي استفاده در  K = 1.1"},
        {"Text7", "    ضريب زلزله حداقل C= 0.042"},
    };
}

// The names and values of the four system factors.
inline NamedTexts ComputedLabels() {
    return {
        {"Label1(14)", "ضريب رفتار سازه"},
        {"Label1(15)", " ضريب اضافه مقاومت سازه"},
        {"Label1(16)", "ضريب بزرگنمايي تغيير مکان جانبي سازه"},
        {"Label1(17)", " حداکثر ارتفاع مجاز ساختمان"},
        {"Label1(19)", "7.5"},
        {"Label1(22)", "3"},
        {"Label1(21)", "5.5"},
        {"Label1(20)", "200m"},
    };
}

// The fields of a window after a calculation, every list showing `row`.
inline report::FieldSource ComputedFields(
    const QString& row = QStringLiteral("سيستم قاب خمشي فولادي")) {
    QMap<QString, QString> texts;
    for (const auto& [name, text] : ComputedBoxes() + ComputedLabels()) texts.insert(name, text);
    return {[texts](const QString& name) { return texts.value(name); },
            [row](const QString&) { return row; }};
}

// The empirical report's page after a calculation, every list showing `row`.
inline std::vector<report::ReportLine> ComputedEmpiricalPage(
    const QString& row = QStringLiteral("سيستم قاب خمشي فولادي")) {
    return report::EmpiricalReportPage(ComputedFields(row));
}

}  // namespace testing_report
