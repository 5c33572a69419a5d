/*
 * Check stores the verdict and the end time, so RestSeconds can follow the clock without parsing
 * again.
 */
#include "data/ActivityWindow.h"

#include <algorithm>

#include "core/MyTimeUtils.h"
#include "net/OnlineConfig.h"

bool ActivityWindow::Check(int id, const std::string& startTime, const std::string& endTime) {
    const int64_t now = MyTimeUtils::Now();
    inActivity_ = OnlineConfig::IsWindowOpen(id, startTime, endTime, now);
    if (inActivity_) endMs_ = *MyTimeUtils::ParseDateTime(endTime);
    return inActivity_;
}

int ActivityWindow::RestSeconds() const {
    if (!inActivity_) return 0;
    const int64_t ms = endMs_ - MyTimeUtils::Now();
    // 1999 ms left gives 1; a passed end gives 0.
    return static_cast<int>(std::max<int64_t>(ms / 1000, 0));
}
