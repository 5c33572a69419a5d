#include "version.h"

namespace lumoro {
const char* Version() {
    return "0.1.0";
}
}  // namespace lumoro
