// Whether the system's print service can be reached, to tell "no printer is set up"
// apart from "the print service does not answer" when no printer is offered.
#pragma once

namespace report {

// Where printing goes through CUPS, asks the CUPS server the system is set to use
// (CUPS_SERVER, client.conf or the local socket) whether it accepts a connection.
// Elsewhere the system's own print service is always there.
bool PrintServiceAnswers();

}  // namespace report
