#pragma once
// PrintServices over qpdf and libcups, for the print module and for tests
// that link them in.
#include <memory>

#include "controls/print_services.h"

namespace lz {

std::unique_ptr<PrintServices> makeLinkedPrintServices();

}  // namespace lz
