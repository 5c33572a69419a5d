#pragma once
// Replays a draw trace (engine/render/DrawTraceFormat.h) with plain SDL on a
// software renderer of the trace's size: the drawing our engine did, with
// none of the engine around it. Each frame is read and its textures are
// uploaded first, then only its draw calls are timed, and the uploads of the
// pictures the engine uploaded while drawing that frame.
#include <SDL.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace drawreplay {

struct Frame {
    double replayMs = 0;    // the draw calls of this frame, replayed, and its uploads
    int uploads = 0;        // pictures the engine uploaded while drawing this frame
    bool timed = false;     // the engine timed the frame (the records after it say so)
    double engineMs = 0;    // the engine's own figure, when timed
    int sectionsBegun = 0;  // measured sections opened after it
    std::vector<std::string> sectionsEnded;  // labels of the measured sections it ends
};

class Replay {
  public:
    ~Replay();
    // False with `error` set when the file is missing or not a trace.
    bool Open(const std::string& path, std::string& error);
    // Replays the next frame; false at the end of the trace (or at a broken
    // record, with error() set). `beforeTimed` runs once the frame is read
    // and its textures uploaded, just before its draw calls are timed.
    bool Next(Frame& frame, const std::function<void()>& beforeTimed = nullptr);
    // The pixels of the frame just replayed (ARGB8888).
    const SDL_Surface* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& error() const { return error_; }

  private:
    struct Cmd {
        std::uint8_t op = 0;
        SDL_Texture* texture = nullptr;
        bool flag = false;  // has a source rect / clip on
        SDL_Rect a{}, b{};
        SDL_Color color{};
        std::uint32_t mode = 0, scale = 0;
        std::size_t first = 0, count = 0;            // vertices
        std::size_t firstIndex = 0, indexCount = 0;  // indices
    };
    bool Read(void* p, std::size_t n);
    bool ReadRect(SDL_Rect& r);
    bool ReadTexture(SDL_Texture*& t, bool& known);
    bool ReadRecord(std::uint8_t op, bool inFrame, Frame& frame);
    // Returns how long the upload took (ms).
    double Define(std::uint32_t id, int w, int h, std::uint32_t format,
                  const std::vector<std::uint32_t>& pixels);
    void Run(const Cmd& c);
    bool Fail(const std::string& why);

    std::FILE* in_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0, height_ = 0;
    std::unordered_map<std::uint32_t, SDL_Texture*> textures_;  // null: pixels unknown
    std::vector<Cmd> cmds_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<std::vector<std::uint32_t>> updates_;  // pixels written in place, by frame
    double uploadMs_ = 0;                              // uploads the frame being read holds
    bool skip_ = false;  // the record just read draws a texture the trace lacks
    std::string error_;
};

}  // namespace drawreplay
