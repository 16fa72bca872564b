// Number reading and writing. The whole input is a typed text: reading it must not
// crash, and a value it accepts is finite and every text written from it reads back.
// The same bytes also serve as the raw bits of a single and of a double, so the writers
// see NaN, infinities and subnormals as well: a finite single's texts read back too, and
// the text written for a value that is not finite is refused.
#include <cmath>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "number_text.h"

using namespace seismic;

namespace {

// The texts written from a finite single: the shortest text reads back to the same value
// (0 and -0 both as 0), the rounded texts read back to some value.
void CheckTextsOf(float value, int decimals) {
    const Outcome<float> shortest = ReadSingle(ShortestText(value));
    fuzz::Require(shortest.ok(), "ShortestText reads back");
    fuzz::Require(*shortest == value, "ShortestText reads back to the same value");
    fuzz::Require(ReadSingle(RoundedText(value, decimals)).ok(), "RoundedText(float) reads back");
    fuzz::Require(ReadSingle(RoundedText(static_cast<double>(value), decimals)).ok(),
                  "RoundedText(double) reads back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    // Any count of decimals, the writers' clamping included.
    const int decimals = static_cast<std::int8_t>(in.Byte());

    const Outcome<float> typed =
        ReadSingle(std::string_view(reinterpret_cast<const char*>(data), size));
    if (typed) {
        fuzz::Require(std::isfinite(*typed), "an accepted value is finite");
        CheckTextsOf(*typed, decimals);
    }

    const float single = in.Raw<float>();
    if (std::isfinite(single)) {
        CheckTextsOf(single, decimals);
    } else {
        fuzz::Require(
            !ReadSingle(ShortestText(single)) && !ReadSingle(RoundedText(single, decimals)),
            "the text written for NaN or an infinity is refused");
    }

    // A double's rounded text must read as a single wherever the double fits one easily.
    const double wide = in.Raw<double>();
    const std::string wideText = RoundedText(wide, decimals);
    if (std::isfinite(wide) && std::fabs(wide) <= 1e30) {
        fuzz::Require(ReadSingle(wideText).ok(), "RoundedText(double) of a double reads back");
    }
    return 0;
}
