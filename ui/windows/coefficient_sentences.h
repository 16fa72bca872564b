// The result sentences the two coefficient windows write alike, for either window's
// inputs: each window places them in fields of its own, beside the sentences of its
// period and of C, which it words its own way.
#pragma once

#include <QString>

#include "coefficients.h"
#include "control_tables.h"
#include "list_rows.h"
#include "numbers.h"
#include "shown_decimals.h"

namespace ui {

template <class Inputs>
struct CoefficientSentences {
    using Shown = Computed<Inputs, seismic::CoefficientResult>;

    // Over C: the coefficients are the ones to type into ETABS.
    static QString ForEtabs(const Shown&) { return QStringLiteral("ETABS براي استفاده در "); }
    static QString Exponent(const Shown& s) {
        return QStringLiteral("  ETABS براي استفاده در") + QStringLiteral("  K = ") +
               Rounded(s.out.K, seismic::shown::kExponent);
    }
    static QString LeastCoefficient(const Shown& s) {
        return QStringLiteral("    ضريب زلزله حداقل C= ") +
               Rounded(s.out.Cmin, seismic::shown::kCoefficient);
    }
    static QString Reflection(const Shown& s) {
        return QStringLiteral(" ضريب بازتاب ساختمان B = ") +
               Rounded(s.out.B, seismic::shown::kReflection);
    }
    static QString BaseShear(const Shown& s) {
        return QStringLiteral(" برش پايه  V = ") + Rounded(s.out.V, seismic::shown::kBaseShear) +
               QStringLiteral("    ton ");
    }
    static QString LateralSystem(const Shown& s) { return LateralSystemName(s.in.lateralSystem); }
};

}  // namespace ui
