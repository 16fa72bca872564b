// A calculation either produces its whole result or refuses with a reason.
// Refusals are ordinary values: nothing in the engine throws.
#pragma once

#include <utility>
#include <variant>

namespace seismic {

enum class Refusal {
    // Reading a typed number.
    EmptyText,
    NotANumber,
    NumberOutOfRange,
    // A character that shows as nothing, or as an ordinary space, among the characters
    // of a typed number (FirstHiddenCharacter in number_text.h).
    HalfSpaceInNumber,           // the zero-width non-joiner, Shift+Space on a Persian keyboard
    NoBreakSpaceInNumber,        // a no-break space: U+00A0, U+2007, U+202F
    DirectionMarkInNumber,       // a mark, embedding, override or isolate of text direction
    ZeroWidthCharacterInNumber,  // zero-width space or joiner, word joiner, byte order mark
    // The calculations.
    NonPositiveHeight,      // the empirical period formula needs H > 0
    NonPositivePeriod,      // the design spectrum needs T > 0
    NoSoilAtZeroPeriod,     // spectral coefficient: T = 0 with T0 = 0 divides 0 by 0
    ResultOutOfRange,       // a result left the single-precision range or is not a number
    ZeroWeightedSum,        // storey distribution: no weight above the base level
    ZeroOverturningMoment,  // storey distribution: the overturning moment is 0
    NegativeElevation,      // storey distribution: a negative elevation with a fractional exponent
    NegativePeriod,         // spectrum table: a period below 0 s or not a number
    LastPeriodOutOfRange,   // spectrum table: a last period outside 0 to 10 s
    UnsupportedPeriodStep,  // spectrum table: a step other than 0.01, 0.02, 0.05 or 0.1 s
    NoLateralSystem,        // drift check: Cd not above 0, no lateral system chosen
    NoTableRows,            // drift or torsion check: the ETABS table has no rows
    NoStoreys,              // drift check: fewer than 1 storey above the base
    NegativeDrift,          // drift or torsion check: a drift below 0 or not a number
    ZeroAverageDrift,       // torsion check: the average drift is 0 while the largest is not
    ShareOutOfRange,        // scaling: the share of the static base shear is not in (0, 100]
    StaticCaseMissing,      // scaling: the static case is not in the Base Reactions table
    SpectralCaseMissing,    // scaling: the spectrum case is not in the table
    NoStaticShear,          // scaling: the static case has no base force in the direction
    ZeroSpectralShear,      // scaling: the spectrum case's base force is 0
};

// The value, or the reason it was not produced: a Refusal for the calculations, a
// richer reason where one is needed (a pasted table's refusal names its line and
// column). It is a std::variant of the two, the value first, and reads as one too.
template <class T, class Reason = Refusal>
class Outcome : public std::variant<T, Reason> {
    using Variant = std::variant<T, Reason>;

  public:
    Outcome(T value) : Variant(std::in_place_index<0>, std::move(value)) {}
    Outcome(Reason reason) : Variant(std::in_place_index<1>, std::move(reason)) {}

    bool ok() const { return this->index() == 0; }
    explicit operator bool() const { return ok(); }

    const T& value() const { return std::get<0>(*this); }
    const T& operator*() const { return value(); }
    const T* operator->() const { return &value(); }
    const Reason& refusal() const { return std::get<1>(*this); }
};

}  // namespace seismic
