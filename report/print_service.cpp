#include "print_service.h"

#ifdef SEISMIC_HAVE_CUPS
#include <cups/cups.h>

#include <QLibrary>
#endif

namespace report {

#ifdef SEISMIC_HAVE_CUPS
namespace {

// The CUPS client library, opened when a print first needs it rather than when the
// program starts: it brings TLS, Kerberos and service discovery with it, which a
// program that has not printed yet has no use for. The toolkit's own CUPS support is
// loaded the same way, with the first printer.
struct CupsClient {
    decltype(&cupsSetServer) setServer = nullptr;
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpClose) close = nullptr;

    bool Loaded() const { return setServer && server && port && encryption && connect && close; }
};

const CupsClient& Cups() {
    static const CupsClient client = [] {
        CupsClient c;
        QLibrary library(QStringLiteral("cups"), 2);
        if (!library.load()) return c;
        const auto resolve = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
        };
        resolve(c.setServer, "cupsSetServer");
        resolve(c.server, "cupsServer");
        resolve(c.port, "ippPort");
        resolve(c.encryption, "cupsEncryption");
        resolve(c.connect, "httpConnect2");
        resolve(c.close, "httpClose");
        return c;  // the library stays loaded: QLibrary does not unload on destruction
    }();
    return client;
}

}  // namespace
#endif

bool PrintServiceAnswers() {
#ifdef SEISMIC_HAVE_CUPS
    const CupsClient& cups = Cups();
    // Without the client library there is no CUPS to ask, and the toolkit offers no
    // printer either.
    if (!cups.Loaded()) return true;
    // Forget any server chosen earlier, so that the system's setting is read afresh.
    cups.setServer(nullptr);
    constexpr int kWaitMs = 3000;
    http_t* connection = cups.connect(cups.server(), cups.port(), nullptr, AF_UNSPEC,
                                      cups.encryption(), 1, kWaitMs, nullptr);
    if (connection == nullptr) return false;
    cups.close(connection);
#endif
    return true;
}

}  // namespace report
