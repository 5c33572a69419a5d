// Figures of the platform services: what a save costs, how fast bodies are
// written, read and encoded.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/platform/Json.h"
#include "engine/platform/Md5.h"
#include "engine/platform/SqliteKeyValueStore.h"
#include "engine/platform/UrlEncoding.h"

namespace {

// A save-sized document: a few hundred members with Chinese texts.
eng::Json SampleSave() {
    // Built the same way on every call, so all the benchmarks here that use it work on the same
    // text and their figures can be compared.
    eng::Json save;
    save["level"] = 1234;
    for (int i = 0; i < 300; ++i) {
        save["items"].push_back(
            {{"id", i}, {"count", i * 7}, {"name", "道具" + std::to_string(i)}});
    }
    return save;
}

// One committed write of the save document (WAL, synced on commit).
void BM_StoreSave(benchmark::State& state) {
    // The process id in the name keeps two runs at the same time from sharing a database.
    auto file = std::filesystem::temp_directory_path() /
                ("lumoro-bench-" + std::to_string(getpid()) + ".db");
    auto store = eng::SqliteKeyValueStore::Open(file.string());
    const std::string text = eng::JsonWrite(SampleSave());
    // The same key is written every time, so an iteration replaces one value and the store does
    // not fill up with entries.
    for (auto _ : state) store->SetString("TripleGameData", text);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // The store is closed before its files are deleted. SQLite keeps the -wal and -shm files
    // beside a database in WAL mode; remove only returns false for one that is not there.
    store.reset();
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + tail);
}
BENCHMARK(BM_StoreSave)->Unit(benchmark::kMicrosecond);

void BM_StoreRead(benchmark::State& state) {
    auto file = std::filesystem::temp_directory_path() /
                ("lumoro-bench-read-" + std::to_string(getpid()) + ".db");
    auto store = eng::SqliteKeyValueStore::Open(file.string());
    // Written once before the timing starts, so the loop measures reads alone.
    store->SetString("TripleGameData", eng::JsonWrite(SampleSave()));
    for (auto _ : state) benchmark::DoNotOptimize(store->GetString("TripleGameData"));
    store.reset();
    for (const char* tail : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + tail);
}
BENCHMARK(BM_StoreRead)->Unit(benchmark::kMicrosecond);

void BM_JsonWriteSave(benchmark::State& state) {
    const eng::Json save = SampleSave();
    size_t bytes = 0;
    for (auto _ : state) {
        std::string text = eng::JsonWrite(save);
        // Adds up the bytes really produced, which gives the rate in output bytes.
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_JsonWriteSave)->Unit(benchmark::kMicrosecond);

void BM_JsonReadSave(benchmark::State& state) {
    const std::string text = eng::JsonWrite(SampleSave());
    for (auto _ : state) {
        auto r = eng::JsonReader::Parse(text);
        int level = 0;
        // One member is read out so that the parsed document is used; nearly all the work of an
        // iteration is still the parse.
        r.Req("level", level);
        benchmark::DoNotOptimize(level);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_JsonReadSave)->Unit(benchmark::kMicrosecond);

void BM_UrlEncodeSaveBody(benchmark::State& state) {
    const std::string text = eng::JsonWrite(SampleSave());
    for (auto _ : state) benchmark::DoNotOptimize(eng::UrlEncodeBody(text));
    // The rate counts the bytes of the JSON going in, not the longer encoded text coming out.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_UrlEncodeSaveBody)->Unit(benchmark::kMicrosecond);

void BM_RedeemSign(benchmark::State& state) {
    // Three separate digests are computed and joined per iteration. No byte count is set, so the
    // result is the time for one whole signature.
    for (auto _ : state)
        benchmark::DoNotOptimize(eng::Md5Hex("channel=WX") +
                                 eng::Md5Hex("exchangeCode=LUMORO2026") +
                                 eng::Md5Hex("userid=WXdesk_0123456789abcdef01234567"));
}
BENCHMARK(BM_RedeemSign);

}  // namespace

BENCHMARK_MAIN();
