// Where printing goes through CUPS, the reports ask the CUPS server whether it
// answers, to tell an unreachable print service from a machine without printers.
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QtTest>

#include "print_service.h"

namespace {

// A local socket at `path` that accepts connections; the descriptor, or -1.
int ListenOn(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path))) return -1;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(socket, 4) != 0) {
        ::close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

class PrintServiceTest : public QObject {
    Q_OBJECT

  private slots:
    // The system's answer to why there is no printer comes from the CUPS server it is
    // set to use: a socket nobody listens on is a service that does not answer, one
    // that accepts connections is a service without printers.
    void printServiceIsAskedWhereItIsSetUp() {
        QTemporaryDir folder;
        const QByteArray silent = folder.filePath("silent.sock").toLocal8Bit();
        const QByteArray listening = folder.filePath("listening.sock").toLocal8Bit();
        const int server = ListenOn(listening);
        QVERIFY(server >= 0);
        const QByteArray before = qgetenv("CUPS_SERVER");
        qputenv("CUPS_SERVER", silent);
        const bool silentAnswers = report::PrintServiceAnswers();
        qputenv("CUPS_SERVER", listening);
        const bool listeningAnswers = report::PrintServiceAnswers();
        ::close(server);
        if (before.isNull())
            qunsetenv("CUPS_SERVER");
        else
            qputenv("CUPS_SERVER", before);
        QVERIFY(!silentAnswers);
        QVERIFY(listeningAnswers);
    }
};

QTEST_MAIN(PrintServiceTest)
#include "print_service_test.moc"
