/*
 * Finds a font file, holds it in memory, and turns UTF-8 text into textures and measurements with
 * SDL_ttf. The file is found and read on a background task or at first need; Settle takes over the
 * task's result, and FontBytes supplies the bytes from which Font opens a regular and a bold face.
 * Render keeps its textures in a least-recently-used cache bounded by entries and pixels, while
 * widths, advances and line metrics have memos of their own.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr const char* kFamily = "WenQuanYi Micro Hei";

// The file fontconfig picks for our family; empty when it has none of it.
std::string FindWithFontconfig(int& face) {
    std::string path;
    if (!FcInit()) return path;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFamily));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        FcChar8* family = nullptr;
        int index = 0;
        // fontconfig answers with its closest match when it lacks the family, so the name is
        // compared and a substitute leaves the path empty.
        bool ours = FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
                    std::string_view(reinterpret_cast<char*>(family)) == kFamily;
        if (ours && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // file points into match, so it is copied before the pattern is destroyed.
            path = reinterpret_cast<char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) face = index;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return path;
}

// Callers clamp before they build a key, so sizes that end up equal share one entry: 600 and 512
// are both 512.
int ClampSize(int px) {
    return std::clamp(px, 1, 512);
}

// Layout measures many short runs; past this many the width memo starts over.
constexpr size_t kMaxWidths = 4096;

// The style byte and the raw bytes of the size have a fixed length and come before the text, so
// different inputs cannot run together into the same key.
std::string WidthKey(std::string_view utf8, int pixelSize, bool bold) {
    std::string key;
    key.reserve(utf8.size() + 5);
    key.push_back(bold ? 'b' : 'r');
    key.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
    key.append(utf8);
    return key;
}

// An empty result stands for any failure. A short read is dropped whole, so half a font is never
// returned.
std::string ReadWhole(const std::string& path) {
    std::string out;
    SDL_RWops* rw = path.empty() ? nullptr : SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return out;
    Sint64 size = SDL_RWsize(rw);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        if (SDL_RWread(rw, out.data(), 1, out.size()) != out.size()) out.clear();
    }
    SDL_RWclose(rw);
    return out;
}

}  // namespace

TextRaster& TextRaster::Shared() {
    static TextRaster raster;
    return raster;
}

TextRaster::~TextRaster() {
    Shutdown();
}

void TextRaster::SetFontFile(std::string path, int face) {
    // Closes fonts made from the previous file and waits out a read still running, so its result
    // cannot arrive after the new one.
    Shutdown();
    reportedMissing_ = false;
    reading_ = std::async(std::launch::async, [path = std::move(path), face] {
        return Found{path, face, ReadWhole(path)};
    });
}

void TextRaster::FindInBackground() {
    if (resolved_ || reading_.valid()) return;
    // The task works on its own Found and touches no member; the members change only in Settle, on
    // the thread that calls it.
    reading_ = std::async(std::launch::async, [] {
        Found f;
        f.path = FindWithFontconfig(f.face);
        f.bytes = ReadWhole(f.path);
        return f;
    });
}

void TextRaster::Settle() {
    if (!reading_.valid()) return;
    // get() blocks until the task is done and leaves reading_ invalid, so later calls return at
    // once. Both flags are set even if nothing was found, so the search is not repeated.
    Found f = reading_.get();
    file_ = std::move(f.path);
    face_ = f.face;
    bytes_ = std::move(f.bytes);
    resolved_ = bytesRead_ = true;
}

const std::string& TextRaster::fontFile() {
    Settle();
    if (!resolved_) {
        resolved_ = true;
        // FindWithFontconfig writes the face only when the match names one, so it starts from 0.
        face_ = 0;
        file_ = FindWithFontconfig(face_);
    }
    return file_;
}

bool TextRaster::Available() {
    return Font(16, false) != nullptr;
}

// Each style has one open font that is resized on demand, so a returned font keeps its size only
// until the next call for that style with another size. Null means no font at that size.
TTF_Font* TextRaster::Font(int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    Face& face = faces_[bold ? 1 : 0];
    if (face.font) {
        if (face.size != pixelSize && TTF_SetFontSizeDPI(face.font, pixelSize, 72, 72) == 0)
            face.size = pixelSize;
        // After a failed resize the caller gets null, not a font of the wrong size.
        return face.size == pixelSize ? face.font : nullptr;
    }
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("===>font engine failed: ") + TTF_GetError());
            return nullptr;
        }
        // Remembers that the library was started here, so Shutdown gives back only its own start.
        ttfStarted_ = true;
    }
    // Must come before face_ is used below, since getting the bytes may settle the task that sets
    // it.
    const std::string& bytes = FontBytes();
    // At 72 dpi a point is a pixel, so sizes are pixel sizes. The font owns
    // the reader over our bytes and closes it with itself.
    SDL_RWops* rw =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    TTF_Font* font = rw ? TTF_OpenFontIndexDPIRW(rw, 1, pixelSize, face_, 72, 72) : nullptr;
    if (!font) {
        // Reported once until SetFontFile names another file; otherwise every text drawn would log
        // it again.
        if (!reportedMissing_)
            Log::Error(std::string("===>font not found: ") + kFamily + " (" + file_ + ")");
        reportedMissing_ = true;
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    face = {font, pixelSize};
    return font;
}

const TextRaster::Metrics* TextRaster::MetricsAt(int pixelSize) {
    pixelSize = ClampSize(pixelSize);
    if (auto it = metrics_.find(pixelSize); it != metrics_.end()) return &it->second;
    TTF_Font* font = Font(pixelSize, false);
    if (!font) return nullptr;
    return &metrics_.emplace(pixelSize, Metrics{TTF_FontLineSkip(font), TTF_FontAscent(font)})
                .first->second;
}

const std::string& TextRaster::FontBytes() {
    Settle();
    if (!bytesRead_) {
        // Set before reading, so an unreadable file is not tried again until Shutdown resets the
        // flag.
        bytesRead_ = true;
        bytes_ = ReadWhole(fontFile());
    }
    return bytes_;
}

size_t TextRaster::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string>()(k.text);
    h ^= std::hash<void*>()(k.renderer) + 0x9e3779b9 + (h << 6) + (h >> 2);
    // Size and style share one number: 16 bold gives 33, 16 regular 32.
    h ^= (static_cast<size_t>(k.size) << 1 | (k.bold ? 1u : 0u)) * 0x100000001b3ull;
    h ^= static_cast<size_t>(k.rgb) * 0x9e3779b97f4a7c15ull;
    return h;
}

TexturePtr TextRaster::Render(SDL_Renderer* renderer, std::string_view utf8, int pixelSize,
                              const Color& color, bool bold) {
    if (utf8.empty() || !renderer) return nullptr;
    // Alpha is left out of the key and the text is rendered opaque, so texts that differ only in
    // alpha share a texture.
    uint32_t rgb = uint32_t(Color::Byte(color.r)) << 16 | uint32_t(Color::Byte(color.g)) << 8 |
                   Color::Byte(color.b);
    Key key{renderer, std::string(utf8), ClampSize(pixelSize), rgb, bold};
    if (auto it = cache_.find(key); it != cache_.end()) {
        // splice moves the entry to the front without invalidating the iterators that cache_
        // holds.
        lru_.splice(lru_.begin(), lru_, it->second);
        if (!it->second->texture->empty()) return it->second->texture;
        cachedPixels_ -= size_t(it->second->texture->width()) * it->second->texture->height();
        // The list entry goes first, because its iterator is stored in the map entry erased next.
        // The text is then rendered afresh below.
        lru_.erase(it->second);
        cache_.erase(it);
    }
    TTF_Font* font = Font(key.size, bold);
    if (!font) return nullptr;
    SDL_Color fg{Color::Byte(color.r), Color::Byte(color.g), Color::Byte(color.b), 255};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, key.text.c_str(), fg);
    if (!surface) return nullptr;
    TexturePtr texture = Texture::FromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    // Text in a scale animation is drawn from a larger run, scaled down.
    SDL_SetTextureScaleMode(texture->sdl(), SDL_ScaleModeLinear);
    // The list keeps its own copy of the key, which Evict needs to find the map entry.
    lru_.push_front({key, texture});
    cache_.emplace(std::move(key), lru_.begin());
    cachedPixels_ += size_t(texture->width()) * texture->height();
    Evict();
    return texture;
}

void TextRaster::Evict() {
    // Drops the least recently used until both limits hold, but spares the newest, so even a text
    // larger than the pixel limit stays cached.
    while (lru_.size() > 1 && (lru_.size() > maxEntries_ || cachedPixels_ > maxPixels_)) {
        Entry& last = lru_.back();
        cachedPixels_ -= size_t(last.texture->width()) * last.texture->height();
        cache_.erase(last.key);
        lru_.pop_back();
    }
}

int TextRaster::Width(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return 0;
    pixelSize = ClampSize(pixelSize);
    std::string key = WidthKey(utf8, pixelSize, bold);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    TTF_Font* font = Font(pixelSize, bold);
    // Not memoised, so a width is measured properly once a font can be opened.
    if (!font) return 0;
    int w = 0, h = 0;
    std::string text(utf8);
    TTF_SizeUTF8(font, text.c_str(), &w, &h);
    if (widths_.size() >= kMaxWidths) widths_.clear();
    widths_.emplace(std::move(key), w);
    return w;
}

int TextRaster::Advance(char32_t codepoint, int pixelSize, bool bold) {
    pixelSize = ClampSize(pixelSize);
    // Style in bit 0, size from bit 1, codepoint from bit 16. The largest size, 512, shifts to
    // 1024, well below bit 16, so the parts never overlap.
    const uint64_t key = uint64_t(codepoint) << 16 | uint64_t(pixelSize) << 1 | (bold ? 1u : 0u);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) return 0;
    int minx, maxx, miny, maxy, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
    advances_.emplace(key, advance);
    return advance;
}

int TextRaster::LineHeight(int pixelSize) {
    const Metrics* m = MetricsAt(pixelSize);
    // Without a font the clamped pixel size stands in, so layout still gets a positive height.
    return m ? m->lineSkip : ClampSize(pixelSize);
}

int TextRaster::Ascent(int pixelSize) {
    const Metrics* m = MetricsAt(pixelSize);
    return m ? m->ascent : ClampSize(pixelSize);
}

void TextRaster::SetCacheLimit(size_t entries, size_t pixels) {
    maxEntries_ = std::max<size_t>(entries, 1);
    maxPixels_ = pixels;
    Evict();
}

void TextRaster::ClearCache() {
    cache_.clear();
    lru_.clear();
    cachedPixels_ = 0;
}

// The order matters: memos and textures first, then the fonts, then the bytes they read from.
void TextRaster::Shutdown() {
    ClearCache();
    advances_.clear();
    widths_.clear();
    metrics_.clear();
    for (Face& face : faces_) {
        if (face.font && TTF_WasInit()) TTF_CloseFont(face.font);
        face = {};
    }
    // Waits for a running read and keeps the path it found. It may replace bytes_, so it too has
    // to follow the closing of the fonts.
    Settle();
    // Only now: the fonts read from these bytes until they closed.
    bytes_.clear();
    // file_ and resolved_ stay, so the next use reads the same file without searching again.
    bytesRead_ = false;
    if (ttfStarted_ && TTF_WasInit()) TTF_Quit();
    ttfStarted_ = false;
}

}  // namespace eng
