// The save document: writing and reading it, as every save and login does.
#include <benchmark/benchmark.h>

#include "core/JsonRecord.h"
#include "data/GameData.h"

namespace {

// Fills the containers so the document has a realistic bulk: 300 journey entries under the keys
// "0" to "1495" in steps of 5, 30 badge entries and 11 race figures. The name is non-ASCII, so
// UTF-8 text passes through the writer and reader too.
GameData FilledSave() {
    GameData d;
    d.level = 1234;
    for (int i = 0; i < 300; ++i) d.userItemInfo.journeyRewardDict[std::to_string(i * 5)] = true;
    for (int i = 0; i < 30; ++i) d.badgeInfo.rewardDict[std::to_string(i)] = 3;
    d.raceInfo.personList = {100, 90, 81, 73, 66, 59, 53, 48, 43, 39, 35};
    d.headInfo.headName = "彩色方块玩家";
    return d;
}

void BM_SaveWrite(benchmark::State& state) {
    // Filled outside the loop, so only the dump is timed.
    const GameData d = FilledSave();
    for (auto _ : state) benchmark::DoNotOptimize(jsonrec::Dump(d));
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
    const std::string text = jsonrec::Dump(FilledSave());
    state.SetBytesProcessed(0);
    for (auto _ : state) benchmark::DoNotOptimize(jsonrec::Parse<GameData>(text));
    // Counts the length of the text parsed, once per iteration, to give a read rate.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveRead);

}  // namespace

BENCHMARK_MAIN();
