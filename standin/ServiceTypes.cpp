/*
 * Reads the configured clock at each call, or WallClock without one.
 */
#include "standin/ServiceTypes.h"

#include "engine/platform/Clock.h"

namespace standin {

int64_t ServiceContext::Now() const {
    return config.nowLocalMs ? config.nowLocalMs() : eng::WallClock::NowMs();
}

}  // namespace standin
