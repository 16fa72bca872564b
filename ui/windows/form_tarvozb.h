// The spectral-coefficient window: the engineer types one period, picks the soil and
// reads B1, N and B for it, stepping the period by hand to tabulate the design
// spectrum for a dynamic analysis. Two buttons open the charts of B1.
#pragma once

#include "control_tables.h"
#include "design_spectrum.h"
#include "window.h"

namespace ui {

// The typed period and the chosen soil row.
struct SpectralInputs {
    float T = 0;
    int soil = -1;
};

class Form_Tarvozb : public FixedWindow {
  public:
    explicit Form_Tarvozb(QWidget* opener);

  private:
    void Compute();

    InputTable<SpectralInputs> inputs_;
    ResultTable<Computed<SpectralInputs, seismic::DesignSpectrum>> results_;
};

}  // namespace ui
