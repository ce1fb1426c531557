#pragma once
// Print jobs to CUPS, the desktop's print system, with its answers: a queue
// that is stopped or takes no jobs is found before anything is sent, and a
// job it refuses is reported, where Qt's own print engine says nothing.
#include <QString>

#include "controls/print_services.h"

namespace lz {

// Why the queue cannot print now; empty when it can.
QString queueRefusal(const QString& printer);

// Empty when the queue took the job; otherwise why not, as a message.
QString sendToQueue(const PrintJob& job);

}  // namespace lz
