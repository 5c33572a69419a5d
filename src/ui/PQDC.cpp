/*
 * Lets a tap through and opens a window; ignored taps do not lengthen it.
 */
#include "ui/PQDC.h"

#include "engine/core/Time.h"

bool PQDC::PreventQuickTwiceClick(float time) {
    const double now = eng::Time::time();
    if (_loading && now < _until) return true;
    _loading = true;
    _until = now + time;
    return false;
}
