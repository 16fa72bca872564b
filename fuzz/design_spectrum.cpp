// The design spectrum for any period, the soil either a table row (any position) or four
// arbitrary spectrum parameters, and any hazard level position.
#include "design_spectrum.h"
#include "fuzz_input.h"

using namespace seismic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    const float T = in.Single();
    SpectrumParameters soil;
    if (in.Byte() & 1) {
        soil = {in.Double(), in.Double(), in.Double(), in.Double()};
    } else {
        soil = SoilType.lookup(in.Row());
    }
    const int hazardLevel = in.Row();

    const Outcome<DesignSpectrum> r = ComputeDesignSpectrum(T, soil, hazardLevel);
    if (r) fuzz::RequireFinite(r->B, "B is finite");
    return 0;
}
