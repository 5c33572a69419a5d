/*
 * Turns SVG text into SDL surfaces on a fixed set of worker threads. Rasterise queues a job and
 * returns its future at once; each worker loops in Work, taking the oldest job under mutex_ and
 * running it, which fulfils that future. The destructor joins the workers first, then runs what is
 * left on its own thread.
 */
#include "engine/assets/RasterPool.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace eng {

RasterPool& RasterPool::Shared() {
    // hardware_concurrency may return 0, which gives -1 and is raised to 1; 16 gives 15, cut to 8.
    static RasterPool pool(
        std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 8));
    return pool;
}

RasterPool::RasterPool(int threads) {
    for (int i = 0; i < std::max(threads, 1); ++i) threads_.emplace_back([this] { Work(); });
}

RasterPool::~RasterPool() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    // Jobs never started still hand their callers an answer (no picture).
    for (auto& job : jobs_) job();
}

std::future<SDL_Surface*> RasterPool::Rasterise(std::shared_ptr<const std::string> svg, int w,
                                                int h) {
    std::packaged_task<SDL_Surface*()> job(
        [svg = std::move(svg), w, h] { return svg ? RasteriseNow(*svg, w, h) : nullptr; });
    std::future<SDL_Surface*> result = job.get_future();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

SDL_Surface* RasterPool::RasteriseNow(const std::string& svg, int w, int h) {
    // Counts attempts, so a picture that fails is included.
    ++rasterised_;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

void RasterPool::Work() {
    while (true) {
        std::packaged_task<SDL_Surface*()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            // Tested before the queue, so jobs still waiting at shutdown are left to the
            // destructor.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace eng
