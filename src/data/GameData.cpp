#include "data/GameData.h"

#include <cfenv>
#include <cmath>

double GameData::GetAverageVideoCountLastest10() const {
    if (historicalLevelVideos.empty()) return 0;
    double sum = 0;
    for (int v : historicalLevelVideos) sum += v;
    const double avg = sum / static_cast<double>(historicalLevelVideos.size());
    // nearbyint rounds half to even under the default rounding mode.
    return std::nearbyint(avg * 100.0) / 100.0;
}
