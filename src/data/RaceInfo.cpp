// The simulated field of the daily race.
#include <algorithm>

#include "data/FeatureInfos.h"
#include "engine/platform/Clock.h"

int RaceInfo::GetRestPerson(int finishedLevel) {
    if (personList.empty()) ResetPersonList();
    const int last = static_cast<int>(personList.size()) - 1;
    // The list is never empty here, so the upper bound is at least 0. A saved list shorter than
    // eleven entries answers with its last one.
    return personList[static_cast<size_t>(std::clamp(finishedLevel, 0, std::min(10, last)))];
}

void RaceInfo::ResetPersonList() {
    // The first-race field stays in use until a race has been finished, so retries after a loss
    // get it too.
    personList = RandomPersonList(totalFinishedCount <= 0);
    lastPassedPersonCount = personList.back();
}

std::vector<int> RaceInfo::RandomPersonList(bool first) {
    constexpr int kRacers = 100, kSteps = 10;
    // Ten to twenty finish a later race; exactly ten the first.
    const int dropOuts = first ? 90 : kRacers - eng::Random::Range(10, 21);
    std::vector<int> perStep(kSteps, 1);
    // Each step already holds one loss, so dealing starts at ten: 90 drop-outs leave 80 to spread
    // at random.
    for (int i = kSteps; i < dropOuts; ++i)
        ++perStep[static_cast<size_t>(eng::Random::Range(0, kSteps))];
    std::vector<int> list{kRacers};
    for (int lost : perStep) list.push_back(list.back() - lost);
    return list;
}
