/*
 * Declares the version accessor, whose string callers must not free.
 */
#pragma once

namespace lumoro {
const char* Version();
}
