/*
 * Loads and proves level files on worker threads while the calling thread hands the results out in
 * file order. ExpandLevelFiles makes the list; in CheckFiles each worker claims the next free
 * index, runs CheckOne on it and stores the result, and the caller waits for the slots in turn.
 * The results and their ready flags are shared under one mutex, and the condition variable tells
 * the caller that a flag changed.
 */
#include "levelcheck/CheckRun.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/model/LevelConfig.h"

namespace {

// Orders "lv_9.json" before "lv_10.json": digit runs compare by value.
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            unsigned long long x = std::stoull(a.substr(i, ei - i));
            unsigned long long y = std::stoull(b.substr(j, ej - j));
            // Runs of equal value are passed whole, so lv_02 and lv_2 tie here and what follows
            // them decides.
            if (x != y) return x < y;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

FileCheck CheckOne(const std::string& file, const SolverLimits& limits) {
    FileCheck check;
    check.file = file;
    LevelConfig level;
    try {
        level = LoadLevelFile(file);
    } catch (const LevelFormatError& e) {
        check.loadError = e.what();
        return check;
    }
    check.loaded = true;
    check.board = Summarise(level);
    // Loading is over by now, so the time covers SolveLevel alone, its final replay included.
    const auto start = std::chrono::steady_clock::now();
    check.result = SolveLevel(level, file, limits);
    check.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return check;
}

}  // namespace

std::vector<std::string> ExpandLevelFiles(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (!std::filesystem::is_directory(arg)) {
            files.push_back(arg);
            continue;
        }
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(arg))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                found.push_back(entry.path().string());
        // Directory iteration has no set order. Only this folder's files are sorted; the arguments
        // keep theirs.
        std::sort(found.begin(), found.end(), NaturalLess);
        files.insert(files.end(), found.begin(), found.end());
    }
    return files;
}

void CheckFiles(const std::vector<std::string>& files, const SolverLimits& limits, int jobs,
                const std::function<void(const FileCheck&)>& done) {
    std::vector<FileCheck> results(files.size());
    // A vector<bool> packs its flags into shared words, so even writes to different indexes need
    // the mutex.
    std::vector<bool> ready(files.size(), false);
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < files.size(); i = next++) {
            FileCheck check = CheckOne(files[i], limits);
            std::lock_guard lock(mutex);
            results[i] = std::move(check);
            ready[i] = true;
            changed.notify_all();
        }
    };
    std::vector<std::thread> threads;
    // With jobs at 0 or below one thread still runs, or the wait below would never end.
    for (int t = 0; t < std::max(1, jobs); ++t) threads.emplace_back(work);
    for (size_t i = 0; i < files.size(); ++i) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return ready[i]; });
        FileCheck check = std::move(results[i]);
        // The callback runs unlocked, so a slow report does not hold up workers that want to store
        // results.
        lock.unlock();
        done(check);
    }
    for (std::thread& t : threads) t.join();
}
