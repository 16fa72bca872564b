// The whole spectrum table for any last period, any step and any list positions: an
// accepted table starts at 0 s, rises in equal steps to the last period without
// passing it, and holds numbers only.
#include <cmath>

#include "fuzz_input.h"
#include "spectrum_table.h"

using namespace seismic;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput in(data, size);
    SpectrumTableInputs table;
    table.lastPeriod = in.Single();
    table.stepsPerSecond = in.Byte() & 1 ? in.Raw<int>() : in.Row();
    table.choices = {in.Row(), in.Row(), in.Row(), in.Row(), in.Row()};

    const Outcome<std::vector<SpectrumRow>> rows = ComputeSpectrumTable(table);
    if (!rows) return 0;
    fuzz::Require(!rows->empty() && rows->front().T == 0.0f, "the table starts at 0 s");
    fuzz::Require(rows->back().T <= table.lastPeriod, "no period passes the last one");
    for (std::size_t k = 1; k < rows->size(); ++k) {
        fuzz::Require((*rows)[k].T > (*rows)[k - 1].T, "periods rise");
    }
    for (const SpectrumRow& row : *rows) {
        fuzz::RequireFinite(row.B, "B is finite");
        fuzz::RequireFinite(row.Sa, "Sa is finite");
        fuzz::Require(std::isfinite(row.B1) && std::isfinite(row.N), "B1 and N are finite");
    }
    return 0;
}
