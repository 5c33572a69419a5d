#pragma once
// Text runs drawn with SDL_ttf in WenQuanYi Micro Hei (face 0 of the
// collection), measured and rendered into textures. A run is one line of
// UTF-8 at one pixel size, colour and weight; layout (wrapping, rich text,
// alignment) is the caller's. Rendered runs are cached (least recently used
// first out) because UI text changes rarely and redraws every frame; so are
// glyph advances and run widths, which layout asks for on every change.
//
// The font file comes from SetFontFile, else fontconfig. It is read into
// memory once (from SetFontFile or FindInBackground on, beside whatever the
// caller does next), and glyphs the font engine drops from its small cache
// come back from there without touching the disk.
//
// Each weight has one face, set to whatever pixel size is asked for: the
// light hinter surveys a face's whole character map once per face, a few
// milliseconds for this CJK font, so a face per size paid that again at
// every size a screen first drew. Line metrics are remembered per size, so
// drawing cached runs never resizes the face.
#include <cstddef>
#include <cstdint>
#include <future>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace eng {

class TextRaster {
  public:
    // The one raster the process shares.
    static TextRaster& Shared();

    TextRaster() = default;
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    // Replaces the font (closes its faces, empties the cache).
    void SetFontFile(std::string path, int face = 0);
    // Asks fontconfig for the font and reads it on a thread (at start-up,
    // so the first text drawn does not wait for either). Nothing when a
    // font is already chosen.
    void FindInBackground();
    const std::string& fontFile();
    // False when no font could be opened (text then draws nothing).
    bool Available();

    // One line of text in `color` (alpha ignored: the drawer applies alpha
    // with SDL_SetTextureAlphaMod, so fades reuse the same texture). Null
    // for empty text or without a font.
    TexturePtr Render(SDL_Renderer* renderer, std::string_view utf8, int pixelSize,
                      const Color& color, bool bold = false);

    // Metrics in pixels at a pixel size.
    int Width(std::string_view utf8, int pixelSize, bool bold = false);
    int Advance(char32_t codepoint, int pixelSize, bool bold = false);
    int LineHeight(int pixelSize);  // distance between baselines
    int Ascent(int pixelSize);

    void SetCacheLimit(size_t entries, size_t pixels);
    size_t cachedRuns() const { return cache_.size(); }
    void ClearCache();
    // Closes every font (before SDL_ttf shuts down).
    void Shutdown();

  private:
    struct Key {
        SDL_Renderer* renderer;
        std::string text;
        int size;
        uint32_t rgb;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Entry {
        Key key;
        TexturePtr texture;
    };

    // The weight's face at this size (opened on first use), or null.
    TTF_Font* Font(int pixelSize, bool bold);
    struct Metrics {
        int lineSkip;
        int ascent;
    };
    const Metrics* MetricsAt(int pixelSize);
    void Evict();
    // Takes what the thread found and read, once it has (waits for it).
    void Settle();
    // The font file's bytes, read on first use; empty when it cannot be read.
    const std::string& FontBytes();

    std::string file_;
    int face_ = 0;
    bool resolved_ = false;
    bool ttfStarted_ = false;
    bool reportedMissing_ = false;
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;
    };
    Face faces_[2];  // regular, bold
    std::unordered_map<int, Metrics> metrics_;
    std::string bytes_;
    bool bytesRead_ = false;
    struct Found {
        std::string path;
        int face = 0;
        std::string bytes;
    };
    std::future<Found> reading_;  // the font being found and read
    // Measures by (pixel size, bold, codepoint) and by (text, pixel size, bold).
    std::unordered_map<uint64_t, int> advances_;
    std::unordered_map<std::string, int> widths_;
    std::list<Entry> lru_;  // front = most recent
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> cache_;
    size_t cachedPixels_ = 0;
    size_t maxEntries_ = 1024;
    size_t maxPixels_ = 16u * 1024u * 1024u;
};

}  // namespace eng
