/*
 * Writes drawing to a binary file as a run of records, an op byte followed by the raw bytes of its
 * operands, so that it can be replayed. One trace is active at a time. A texture is known by the
 * number textures_ gives its pointer. Creating one writes nothing: its pixels wait in memory until
 * a draw or a target switch first names it through Use, which puts the definition and any changed
 * state into the file ahead of the record that needs them.
 */
#include "engine/render/DrawTrace.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawCalls.h"
#include "engine/render/DrawTraceFormat.h"

namespace eng {

using drawtrace::Op;

// The previous trace ends even when this one fails to start. The renderer is asked for its size
// before the file is opened, because opening with "wb" empties whatever was at the path.
bool DrawTrace::Start(const std::string& path, SDL_Renderer* renderer) {
    Stop();
    int w = 0, h = 0;
    if (!renderer || SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return false;
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        Log::Error("===>cannot write the draw trace " + path);
        return false;
    }
    active_ = new DrawTrace(out, renderer);
    active_->Bytes(drawtrace::kMagic, 4);
    active_->U32(static_cast<std::uint32_t>(w));
    active_->U32(static_cast<std::uint32_t>(h));
    return true;
}

void DrawTrace::Stop() {
    delete active_;
    active_ = nullptr;
}

DrawTrace::~DrawTrace() {
    // Closing flushes what stdio still buffers, so a full disk may only show up here.
    if (std::fclose(out_) != 0) Log::Error("===>the draw trace was not written out");
}

// Shares its name with the op enum. In Op::Clear the lookup before :: skips functions and finds
// the enum, so both work side by side.
void DrawTrace::Op(std::uint8_t op) {
    Bytes(&op, 1);
}

void DrawTrace::Bytes(const void* p, size_t n) {
    std::fwrite(p, 1, n, out_);
}

void DrawTrace::Rect(const SDL_Rect& r) {
    const std::int32_t v[4] = {r.x, r.y, r.w, r.h};
    Bytes(v, sizeof v);
}

void DrawTrace::BeginFrame() {
    // Frame numbers tell Use whether a texture was made in the frame now drawn; EndFrame sets
    // frame_ back to 0, which stands for outside a frame.
    frame_ = ++frames_;
    Op(static_cast<std::uint8_t>(Op::FrameBegin));
    // The state the frame starts from, so it replays on its own.
    const draw::State s = draw::CurrentState(renderer_);
    DrawColor(s.color);
    BlendMode(s.blend);
    Clip(s.clipped ? &s.clip : nullptr);
}

void DrawTrace::EndFrame() {
    frame_ = 0;
    Op(static_cast<std::uint8_t>(Op::FrameEnd));
}

void DrawTrace::FrameTime(double ms) {
    Op(static_cast<std::uint8_t>(Op::FrameTime));
    Bytes(&ms, sizeof ms);
}

void DrawTrace::SectionBegin() {
    Op(static_cast<std::uint8_t>(Op::SectionBegin));
}

void DrawTrace::SectionEnd(std::string_view label) {
    Op(static_cast<std::uint8_t>(Op::SectionEnd));
    U32(static_cast<std::uint32_t>(label.size()));
    Bytes(label.data(), label.size());
}

// The pixels are kept as ARGB8888 whatever the texture's own format, which is noted separately in
// k.format. If the conversion fails, the entry has no pixels.
void DrawTrace::TextureCreated(SDL_Texture* texture, SDL_Surface* surface) {
    Known k;
    k.id = nextId_++;
    k.madeIn = frame_;
    SDL_QueryTexture(texture, &k.format, nullptr, nullptr, nullptr);
    if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {
        k.w = argb->w;
        k.h = argb->h;
        k.pixels.resize(static_cast<size_t>(k.w) * k.h);
        // Copied row by row, since a surface's pitch may be wider than its w * 4 bytes.
        for (int y = 0; y < k.h; ++y)
            std::memcpy(k.pixels.data() + static_cast<size_t>(y) * k.w,
                        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch,
                        static_cast<size_t>(k.w) * 4);
        SDL_FreeSurface(argb);
    }
    // Replaces an entry left under the same pointer, so the new texture gets its own number.
    textures_[texture] = std::move(k);
}

void DrawTrace::TargetCreated(SDL_Texture* texture, int w, int h) {
    Known k;
    k.id = nextId_++;
    k.w = w;
    k.h = h;
    k.target = true;
    textures_[texture] = std::move(k);
}

// Unlike a creation, this goes to the file at once, and marking the texture defined keeps Use from
// writing a definition after it. Rows are written without their padding, four bytes a pixel.
void DrawTrace::TextureUpdated(SDL_Texture* texture, int w, int h, const std::uint8_t* pixels,
                               int pitch) {
    auto [it, added] = textures_.try_emplace(texture);
    Known& k = it->second;
    if (added) k.id = nextId_++;
    k.w = w;
    k.h = h;
    k.pixels = {};
    k.defined = true;
    Op(static_cast<std::uint8_t>(Op::TextureUpdate));
    U32(k.id);
    const std::int32_t size[2] = {w, h};
    Bytes(size, sizeof size);
    for (int y = 0; y < h; ++y)
        Bytes(pixels + static_cast<size_t>(y) * pitch, static_cast<size_t>(w) * 4);
}

// `pixels` points at the first row of the part, not of the texture, as a lock of just that rect
// returns it.
void DrawTrace::TexturePartUpdated(SDL_Texture* texture, const SDL_Rect& part,
                                   const std::uint8_t* pixels, int pitch) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || !it->second.defined) {
        Log::Info("===>draw trace: a part of a texture not in the trace is left out");
        return;
    }
    Op(static_cast<std::uint8_t>(Op::TexturePart));
    U32(it->second.id);
    Rect(part);
    for (int y = 0; y < part.h; ++y)
        Bytes(pixels + static_cast<size_t>(y) * pitch, static_cast<size_t>(part.w) * 4);
}

void DrawTrace::TextureDestroyed(SDL_Texture* texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    if (it->second.defined) {
        Op(static_cast<std::uint8_t>(Op::TextureDestroy));
        U32(it->second.id);
    }
    // The entry must go even if nothing was written for it: SDL may hand the same address to a
    // later texture.
    textures_.erase(it);
}

// Call it before writing the op that takes the number, since it may write records of its own,
// which would otherwise land in the middle of that op's operands. Null gives 0.
std::uint32_t DrawTrace::Use(SDL_Texture* texture) {
    if (!texture) return 0;
    auto [it, added] = textures_.try_emplace(texture);
    Known& k = it->second;
    if (added) {
        // Uploaded before the trace started: its pixels are not known, and
        // the replay leaves its draws out.
        k.id = nextId_++;
        Log::Info("===>draw trace: a texture from before the trace is left out");
    }
    if (!k.defined) {
        Op(static_cast<std::uint8_t>(k.target ? Op::TargetDefine : Op::TextureDefine));
        U32(k.id);
        const std::int32_t size[2] = {k.w, k.h};
        Bytes(size, sizeof size);
        if (!k.target) {
            U32(k.format);
            // Uploaded while drawing the frame that first draws it: that
            // frame's time holds the upload.
            const std::uint8_t here = k.madeIn != 0 && k.madeIn == frame_ ? 1 : 0;
            Bytes(&here, 1);
            // No byte count is written: it follows from the size, so 16 by 8 pixels make 512
            // bytes.
            Bytes(k.pixels.data(), k.pixels.size() * 4);
        }
        k.pixels = {};
        k.defined = true;
    }
    // Four bytes of colour and alpha mods, then blend mode and scale mode at four bytes each. The
    // block is compared whole with the last one written, so a texture drawn many times under the
    // same state gets a single state record.
    std::uint8_t state[12] = {};
    SDL_GetTextureColorMod(texture, &state[0], &state[1], &state[2]);
    SDL_GetTextureAlphaMod(texture, &state[3]);
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    SDL_GetTextureScaleMode(texture, &scale);
    const std::uint32_t modes[2] = {static_cast<std::uint32_t>(blend),
                                    static_cast<std::uint32_t>(scale)};
    std::memcpy(state + 4, modes, sizeof modes);
    if (!k.stateTraced || std::memcmp(state, k.state, sizeof state) != 0) {
        Op(static_cast<std::uint8_t>(Op::TextureState));
        U32(k.id);
        Bytes(state, sizeof state);
        std::memcpy(k.state, state, sizeof state);
        k.stateTraced = true;
    }
    return k.id;
}

void DrawTrace::DrawColor(SDL_Color c) {
    Op(static_cast<std::uint8_t>(Op::DrawColor));
    const std::uint8_t v[4] = {c.r, c.g, c.b, c.a};
    Bytes(v, 4);
}

void DrawTrace::BlendMode(SDL_BlendMode mode) {
    Op(static_cast<std::uint8_t>(Op::BlendMode));
    U32(static_cast<std::uint32_t>(mode));
}

void DrawTrace::Clip(const SDL_Rect* clip) {
    Op(static_cast<std::uint8_t>(Op::Clip));
    const std::uint8_t on = clip ? 1 : 0;
    Bytes(&on, 1);
    // An empty rect is written when there is no clip, which keeps the record at 18 bytes: 1 for
    // the op, 1 for the flag and 16 for the rect.
    Rect(clip ? *clip : SDL_Rect{});
}

void DrawTrace::Clear() {
    Op(static_cast<std::uint8_t>(Op::Clear));
}

void DrawTrace::FillRect(const SDL_Rect& r) {
    Op(static_cast<std::uint8_t>(Op::FillRect));
    Rect(r);
}

void DrawTrace::Copy(SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect& dst) {
    std::uint32_t id = Use(texture);
    Op(static_cast<std::uint8_t>(Op::Copy));
    U32(id);
    const std::uint8_t hasSrc = src ? 1 : 0;
    Bytes(&hasSrc, 1);
    Rect(src ? *src : SDL_Rect{});
    Rect(dst);
}

void DrawTrace::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int n, const int* indices,
                         int m) {
    // Vertices are written as they lie in memory, so the struct's size is part of the file format.
    static_assert(sizeof(SDL_Vertex) == drawtrace::kVertexBytes);
    std::uint32_t id = Use(texture);
    Op(static_cast<std::uint8_t>(Op::Geometry));
    U32(id);
    U32(static_cast<std::uint32_t>(n));
    Bytes(v, static_cast<size_t>(n) * sizeof(SDL_Vertex));
    // Without indices the count is written as 0, whatever m says.
    U32(static_cast<std::uint32_t>(indices ? m : 0));
    if (indices) Bytes(indices, static_cast<size_t>(m) * sizeof(int));
}

// A null target is written as number 0, the return to the renderer's default target.
void DrawTrace::Target(SDL_Texture* target) {
    std::uint32_t id = Use(target);
    Op(static_cast<std::uint8_t>(Op::Target));
    U32(id);
}

void DrawTrace::Present() {
    Op(static_cast<std::uint8_t>(Op::Present));
}

}  // namespace eng
