// The seismic hazard zoning window: the country's provinces with the legend of the
// code's four hazard zones, and the reminder that a site's zone is read from the
// code's official map and list of towns.
#pragma once

#include "window.h"

namespace ui {

class Form_PAHNEBANDI : public FixedWindow {
  public:
    explicit Form_PAHNEBANDI(QWidget* opener);
};

}  // namespace ui
