#pragma once
// Worker threads that rasterise vector pictures, so the pictures a frame
// needs are made side by side instead of one after another on the frame's
// thread. Only surfaces are made here; textures stay on the render thread.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct SDL_Surface;

namespace eng {

class RasterPool {
  public:
    // The shared pool: one thread fewer than the machine has, at most eight.
    static RasterPool& Shared();
    explicit RasterPool(int threads);
    ~RasterPool();
    RasterPool(const RasterPool&) = delete;
    RasterPool& operator=(const RasterPool&) = delete;

    // The SVG rasterised at w x h (null when it does not rasterise); the
    // caller owns the surface.
    std::future<SDL_Surface*> Rasterise(std::shared_ptr<const std::string> svg, int w, int h);

    // The rasteriser itself, on the calling thread.
    static SDL_Surface* RasteriseNow(const std::string& svg, int w, int h);
    // How many pictures have been rasterised so far, on any thread.
    static size_t rasterised() { return rasterised_.load(); }

  private:
    void Work();
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<SDL_Surface*()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    static inline std::atomic<size_t> rasterised_{0};
};

}  // namespace eng
