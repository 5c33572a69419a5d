/*
 * Plays a recorded draw trace through SDL's software renderer and measures how long each frame
 * takes. Open checks the header and creates the renderer, and has to succeed before Next is
 * called. Next then handles one frame per call: ReadRecord decodes the records, queues the frame's
 * drawing in cmds_, and Run executes the queue under the clock. Bulk data lies in vertices_,
 * indices_ and updates_, which commands refer to by position. The map textures_ links trace ids to
 * SDL textures and lives across frames; a null entry is an id whose pixels are not available.
 */
#include "drawreplay/DrawReplay.h"

#include <chrono>
#include <cstring>

#include "engine/render/DrawTraceFormat.h"

namespace drawreplay {

using eng::drawtrace::Op;

// The order matters: destroying the renderer would also free its textures, and the renderer draws
// into the surface, so the surface goes last. The checks let this run after an Open that failed
// halfway.
Replay::~Replay() {
    for (auto& [id, t] : textures_)
        if (t) SDL_DestroyTexture(t);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (in_) std::fclose(in_);
}

bool Replay::Open(const std::string& path, std::string& error) {
    in_ = std::fopen(path.c_str(), "rb");
    // The comma sets the message first and then yields false as the return value; the other
    // failures here use the same form.
    if (!in_) return error = "cannot read " + path, false;
    char magic[4];
    std::uint32_t size[2];
    // The header is the magic followed by width and height as 32-bit numbers. Sizes of zero or
    // above 16384 are refused before anything is allocated from them.
    if (!Read(magic, 4) || std::memcmp(magic, eng::drawtrace::kMagic, 4) != 0 ||
        !Read(size, sizeof size) || size[0] == 0 || size[1] == 0 || size[0] > 16384 ||
        size[1] > 16384)
        return error = path + ": not a draw trace", false;
    width_ = static_cast<int>(size[0]);
    height_ = static_cast<int>(size[1]);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    // A failed surface leaves the renderer null, so one check covers both steps.
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) return error = std::string("software renderer: ") + SDL_GetError(), false;
    return true;
}

// Returns false so that callers can fail in one statement. The stored text tells a broken trace
// from a normal end, where Next returns false without coming here.
bool Replay::Fail(const std::string& why) {
    error_ = why;
    return false;
}

// A short read counts as failure, also at the end of the file. Asking for zero bytes succeeds,
// which an empty texture relies on.
bool Replay::Read(void* p, std::size_t n) {
    return std::fread(p, 1, n, in_) == n;
}

// The rectangle is left unchanged when the read fails.
bool Replay::ReadRect(SDL_Rect& r) {
    std::int32_t v[4];
    if (!Read(v, sizeof v)) return false;
    r = {v[0], v[1], v[2], v[3]};
    return true;
}

bool Replay::ReadTexture(SDL_Texture*& t, bool& known) {
    std::uint32_t id = 0;
    if (!Read(&id, 4)) return false;
    auto it = textures_.find(id);
    // Three outcomes: id 0 is known and gives null, meaning no texture; an id with a null entry is
    // valid but not known, so its command is dropped later; an id never defined makes the function
    // return false and the record broken.
    known = id == 0 || (it != textures_.end() && it->second);
    t = known && id != 0 ? it->second : nullptr;
    return id == 0 || it != textures_.end();
}

// In the format the engine's texture had, so SDL takes the same blending
// path (the pixels and the time are those of the engine's own copies).
double Replay::Define(std::uint32_t id, int w, int h, std::uint32_t format,
                      const std::vector<std::uint32_t>& pixels) {
    // Stays null for an empty size or when an SDL step fails. The id is still entered below, so
    // later records may name it without breaking the trace.
    SDL_Texture* t = nullptr;
    double ms = 0;
    if (w > 0 && h > 0) {
        // The surface borrows the pixel memory instead of copying it, so the vector has to outlive
        // it; it is freed before this function returns.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<std::uint32_t*>(pixels.data()), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        if (s && format != SDL_PIXELFORMAT_UNKNOWN && format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* as = SDL_ConvertSurfaceFormat(s, format, 0);
            SDL_FreeSurface(s);
            s = as;
        }
        // The clock covers the texture creation alone. Converting the format is work of the replay
        // and stays outside.
        const auto start = std::chrono::steady_clock::now();
        if (s) t = SDL_CreateTextureFromSurface(renderer_, s);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                 .count();
        // SDL accepts null here, which is the case after a failed conversion.
        SDL_FreeSurface(s);
    }
    // Indexing inserts a null entry for a new id, so first definition and redefinition take the
    // same path.
    if (SDL_Texture* old = textures_[id]) SDL_DestroyTexture(old);
    textures_[id] = t;
    return ms;
}

// One record after its op byte. Draw calls go to the frame's command list;
// textures are made and freed at once (outside the timed part).
bool Replay::ReadRecord(std::uint8_t op, bool inFrame, Frame& frame) {
    Cmd c;
    c.op = op;
    // Stays true for records that name no texture, so those are never dropped at the end.
    bool known = true;
    switch (static_cast<Op>(op)) {
        case Op::FrameTime:
            if (!Read(&frame.engineMs, sizeof frame.engineMs)) return false;
            frame.timed = true;
            return true;
        case Op::SectionBegin:
            ++frame.sectionsBegun;
            return true;
        case Op::SectionEnd: {
            std::uint32_t n = 0;
            // The length is bounded before the string is allocated, so a damaged count cannot ask
            // for gigabytes.
            if (!Read(&n, 4) || n > 4096) return false;
            std::string label(n, '\0');
            if (!Read(label.data(), n)) return false;
            frame.sectionsEnded.push_back(std::move(label));
            return true;
        }
        case Op::TextureDefine: {
            std::uint32_t id = 0, format = 0;
            std::int32_t size[2];
            std::uint8_t here = 0;
            // The product is taken in 64 bits, since 65536 by 65536 would wrap to 0 in 32. The
            // limit of 1 << 26 pixels just admits 8192 by 8192, which is 256 MiB of data.
            if (!Read(&id, 4) || !Read(size, sizeof size) || size[0] < 0 || size[1] < 0 ||
                static_cast<std::int64_t>(size[0]) * size[1] > (1 << 26) || !Read(&format, 4) ||
                !Read(&here, 1))
                return false;
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size[0]) * size[1]);
            if (!Read(pixels.data(), pixels.size() * 4)) return false;
            const double ms = Define(id, size[0], size[1], format, pixels);
            // The upload is added to the frame's time when it happened inside the frame and the
            // record's flag is set. The comma keeps the count under the same condition.
            if (inFrame && here) uploadMs_ += ms, ++frame.uploads;
            return true;
        }
        case Op::TextureUpdate: {
            std::uint32_t id = 0;
            std::int32_t size[2];
            if (!Read(&id, 4) || !Read(size, sizeof size) || size[0] <= 0 || size[1] <= 0 ||
                static_cast<std::int64_t>(size[0]) * size[1] > (1 << 26))
                return false;
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size[0]) * size[1]);
            if (!Read(pixels.data(), pixels.size() * 4)) return false;
            auto it = textures_.find(id);
            // Both stay 0 for a missing or null texture, which can never match the positive size
            // read above and so leads to a fresh definition.
            int w = 0, h = 0;
            if (it != textures_.end() && it->second)
                SDL_QueryTexture(it->second, nullptr, nullptr, &w, &h);
            if (!inFrame || w != size[0] || h != size[1]) {
                Define(id, size[0], size[1], SDL_PIXELFORMAT_ARGB8888, pixels);
                return true;
            }
            // Writing the pixels is part of the frame's drawing.
            c.texture = it->second;
            c.a = {0, 0, w, h};
            // The pixels are kept until Run needs them. The command stores an index because the
            // list may move its elements as it grows.
            c.first = updates_.size();
            updates_.push_back(std::move(pixels));
            break;
        }
        case Op::TexturePart: {
            std::uint32_t id = 0;
            if (!Read(&id, 4) || !ReadRect(c.a) || c.a.w <= 0 || c.a.h <= 0 ||
                static_cast<std::int64_t>(c.a.w) * c.a.h > (1 << 26))
                return false;
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.a.w) * c.a.h);
            if (!Read(pixels.data(), pixels.size() * 4)) return false;
            auto it = textures_.find(id);
            // Checked after the pixels were read, so skipping the update still leaves the file at
            // the next record.
            if (it == textures_.end() || !it->second) return true;  // its pixels are unknown
            c.texture = it->second;
            c.first = updates_.size();
            updates_.push_back(std::move(pixels));
            break;
        }
        case Op::TargetDefine: {
            std::uint32_t id = 0;
            std::int32_t size[2];
            if (!Read(&id, 4) || !Read(size, sizeof size) || size[0] <= 0 || size[1] <= 0 ||
                size[0] > 16384 || size[1] > 16384)
                return false;
            if (SDL_Texture* old = textures_[id]) SDL_DestroyTexture(old);
            // If SDL cannot create the target, null is stored and commands naming the id are
            // dropped as not known.
            textures_[id] = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_TARGET, size[0], size[1]);
            return true;
        }
        case Op::Target:
            if (!ReadTexture(c.texture, known)) return false;
            break;
        case Op::TextureDestroy: {
            std::uint32_t id = 0;
            if (!Read(&id, 4)) return false;
            auto it = textures_.find(id);
            // Freeing an id that was never defined, or was already freed, marks the trace as
            // broken.
            if (it == textures_.end()) return false;
            if (it->second) SDL_DestroyTexture(it->second);
            textures_.erase(it);
            return true;
        }
        case Op::TextureState: {
            // Bytes 0 to 3 are the colour and alpha, 4 to 7 the blend mode, 8 to 11 the scale
            // mode. Copying with memcpy avoids unaligned reads.
            std::uint8_t state[12];
            if (!ReadTexture(c.texture, known) || !Read(state, sizeof state)) return false;
            c.color = {state[0], state[1], state[2], state[3]};
            std::memcpy(&c.mode, state + 4, 4);
            std::memcpy(&c.scale, state + 8, 4);
            break;
        }
        case Op::DrawColor: {
            std::uint8_t v[4];
            if (!Read(v, 4)) return false;
            c.color = {v[0], v[1], v[2], v[3]};
            break;
        }
        case Op::BlendMode:
            if (!Read(&c.mode, 4)) return false;
            break;
        case Op::Clip: {
            std::uint8_t on = 0;
            // The rectangle is in the record even when clipping is off, so it has to be read
            // either way.
            if (!Read(&on, 1) || !ReadRect(c.a)) return false;
            c.flag = on != 0;
            break;
        }
        case Op::Clear:
        case Op::Present:
            break;
        case Op::FillRect:
            if (!ReadRect(c.a)) return false;
            break;
        case Op::Copy: {
            std::uint8_t hasSrc = 0;
            // Both rectangles are present whether or not a source is used; the flag decides later
            // if the first one counts.
            if (!ReadTexture(c.texture, known) || !Read(&hasSrc, 1) || !ReadRect(c.a) ||
                !ReadRect(c.b))
                return false;
            c.flag = hasSrc != 0;
            break;
        }
        case Op::Geometry: {
            std::uint32_t n = 0, m = 0;
            if (!ReadTexture(c.texture, known) || !Read(&n, 4) || n > (1u << 24)) return false;
            // Geometry of all draws shares two arrays, and the command keeps start positions
            // because resizing may move the memory. After a first draw of 3 vertices, the second
            // starts at 3.
            c.first = vertices_.size();
            c.count = n;
            vertices_.resize(c.first + n);
            // Vertices are read straight into SDL's struct, which works only while the recorded
            // size equals it.
            static_assert(sizeof(SDL_Vertex) == eng::drawtrace::kVertexBytes);
            if (!Read(vertices_.data() + c.first, n * sizeof(SDL_Vertex)) || !Read(&m, 4) ||
                m > (1u << 24))
                return false;
            c.firstIndex = indices_.size();
            c.indexCount = m;
            indices_.resize(c.firstIndex + m);
            if (!Read(indices_.data() + c.firstIndex, m * sizeof(int))) return false;
            break;
        }
        default:
            // Records carry no general length, so an unknown op cannot be skipped. A frame start
            // inside a frame ends up here as well.
            return false;
    }
    if (!known) return true;  // drawn with a texture the trace could not keep
    if (inFrame) {
        cmds_.push_back(c);
    } else {
        Run(c);  // state set between frames
    }
    return true;
}

// Executes one decoded command, either at once between frames or from the queue inside the timed
// loop. Commands with a texture hold a resolved pointer, so no lookup by id falls into the
// measured time.
void Replay::Run(const Cmd& c) {
    switch (static_cast<Op>(c.op)) {
        case Op::TextureState:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, static_cast<SDL_BlendMode>(c.mode));
            SDL_SetTextureScaleMode(c.texture, static_cast<SDL_ScaleMode>(c.scale));
            break;
        case Op::DrawColor:
            SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
            break;
        case Op::BlendMode:
            SDL_SetRenderDrawBlendMode(renderer_, static_cast<SDL_BlendMode>(c.mode));
            break;
        case Op::Clip:
            // Null switches clipping off.
            SDL_RenderSetClipRect(renderer_, c.flag ? &c.a : nullptr);
            break;
        case Op::Clear:
            SDL_RenderClear(renderer_);
            break;
        case Op::FillRect:
            SDL_RenderFillRect(renderer_, &c.a);
            break;
        case Op::Copy:
            // A null source copies the whole texture.
            SDL_RenderCopy(renderer_, c.texture, c.flag ? &c.a : nullptr, &c.b);
            break;
        case Op::Geometry:
            // Indices count from the start of their own draw, so the vertex pointer is moved
            // instead of the indices. Without indices SDL takes the vertices in order.
            SDL_RenderGeometry(renderer_, c.texture, vertices_.data() + c.first,
                               static_cast<int>(c.count),
                               c.indexCount ? indices_.data() + c.firstIndex : nullptr,
                               static_cast<int>(c.indexCount));
            break;
        case Op::Present:
            SDL_RenderPresent(renderer_);
            break;
        case Op::Target:
            SDL_SetRenderTarget(renderer_, c.texture);
            break;
        case Op::TextureUpdate:
        case Op::TexturePart:
            // The last argument is the length of a row in bytes, at four bytes per pixel.
            SDL_UpdateTexture(c.texture, &c.a, updates_[c.first].data(), c.a.w * 4);
            break;
        default:
            break;
    }
}

// Reads and replays one frame. It returns false both at the normal end of the trace and on damage;
// the latter goes through Fail. The callback runs after the frame is read and before the clock
// starts, so its cost is not measured.
bool Replay::Next(Frame& frame, const std::function<void()>& beforeTimed) {
    frame = {};
    uploadMs_ = 0;
    cmds_.clear();
    vertices_.clear();
    indices_.clear();
    updates_.clear();
    // Up to the frame's start: state and textures set between frames.
    int op = 0;
    // The result is kept as an int so that the end of the file differs from a byte of value 255.
    while ((op = std::fgetc(in_)) != EOF && op != static_cast<int>(Op::FrameBegin))
        if (!ReadRecord(static_cast<std::uint8_t>(op), false, frame))
            return Fail("broken record before a frame");
    // Ending between frames is the regular end, so no error is set.
    if (op == EOF) return false;
    // Drawing is merely queued here, which keeps file reading and decoding out of the measurement.
    while ((op = std::fgetc(in_)) != EOF && op != static_cast<int>(Op::FrameEnd))
        if (!ReadRecord(static_cast<std::uint8_t>(op), true, frame))
            return Fail("broken record in a frame");
    if (op == EOF) return Fail("the trace ends inside a frame");
    if (beforeTimed) beforeTimed();
    auto start = std::chrono::steady_clock::now();
    for (const Cmd& c : cmds_) Run(c);
    // Uploads were already timed while reading: 4 ms of commands and 0.5 ms of uploads give 4.5
    // ms.
    frame.replayMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() +
        uploadMs_;
    // Up to the next frame: what the engine said about this one (its time,
    // the sections it ends), and textures let go of.
    frame.timed = false;
    // These fields may hold values from records before or inside the frame, so they are cleared to
    // report the ones that follow it. The upload count is kept, as it belongs to the frame.
    frame.sectionsBegun = 0;
    frame.sectionsEnded.clear();
    while ((op = std::fgetc(in_)) != EOF) {
        if (op == static_cast<int>(Op::FrameBegin)) {
            // Puts the marker back so that the first loop of the next call finds it. One byte of
            // pushback is what the C standard guarantees.
            std::ungetc(op, in_);
            break;
        }
        if (!ReadRecord(static_cast<std::uint8_t>(op), false, frame))
            return Fail("broken record after a frame");
    }
    // Reaching the end of the file here is fine: this was the last frame, and the next call
    // returns false.
    return true;
}

}  // namespace drawreplay
