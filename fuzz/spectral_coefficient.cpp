// The spectral coefficient for any period and any soil position.
#include "design_spectrum.h"
#include "fuzz_input.h"

using namespace seismic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const float T = in.Single();
    const int soil = in.Row();

    const Outcome<DesignSpectrum> r = ComputeSpectralCoefficient(T, soil);
    if (r) fuzz::RequireFinite(r->B, "B is finite");
    return 0;
}
