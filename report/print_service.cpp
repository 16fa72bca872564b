#include "print_service.h"

#ifdef SEISMIC_HAVE_CUPS
#include <cups/cups.h>
#endif

namespace report {

bool PrintServiceAnswers() {
#ifdef SEISMIC_HAVE_CUPS
    // Forget any server chosen earlier, so that the system's setting is read afresh.
    cupsSetServer(nullptr);
    constexpr int kWaitMs = 3000;
    http_t* connection = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                      1, kWaitMs, nullptr);
    if (connection == nullptr) return false;
    httpClose(connection);
#endif
    return true;
}

}  // namespace report
