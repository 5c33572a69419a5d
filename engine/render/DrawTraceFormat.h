#pragma once
// The draw trace's file layout, shared by the recorder and by the programs
// that replay a trace with plain SDL (so this header includes nothing of the
// engine). Little-endian, as written by the machine that records it.
//
//   header: "LDT2", u32 width, u32 height
//   then records, each a u8 op and its payload (see Op).
//
// Each frame opens with the renderer's whole draw state, so any frame can be
// replayed on its own; a texture's pixels come once, before its first use,
// with the pixel format it had: SDL blends each pair of source and screen
// formats on its own path, at its own speed and with its own rounding.
#include <cstdint>

namespace eng::drawtrace {

inline constexpr char kMagic[4] = {'L', 'D', 'T', '2'};

enum class Op : std::uint8_t {
    FrameBegin = 1,       // (none)
    FrameEnd = 2,         // (none)
    FrameTime = 3,        // f64 ms: the engine's own time for the frame just ended
    SectionBegin = 4,     // (none): the frames that follow are measured together
    SectionEnd = 5,       // u32 length, label bytes
    DrawColor = 6,        // u8 r, g, b, a
    BlendMode = 7,        // u32 SDL_BlendMode
    Clip = 8,             // u8 on, i32 x, y, w, h (ignored when off)
    Clear = 9,            // (none)
    FillRect = 10,        // i32 x, y, w, h
    Copy = 11,            // u32 texture, u8 has-src, i32 src x, y, w, h, i32 dst x, y, w, h
    Geometry = 12,        // u32 texture (0: none), u32 n, n SDL_Vertex, u32 m, m i32 indices
    TextureDefine = 13,   // u32 texture, i32 w, h, u32 SDL pixel format, u8 uploaded in
                          // this frame, w*h ARGB8888 pixels
    TextureState = 14,    // u32 texture, u8 r, g, b, a mods, u32 blend mode, u32 scale mode
    TextureDestroy = 15,  // u32 texture
    Present = 16,         // (none)
    TargetDefine = 17,    // u32 texture, i32 w, h: a texture drawn into (no pixels)
    Target = 18,          // u32 texture (0: the screen): where the calls that follow draw
    TextureUpdate = 19,   // u32 texture, i32 w, h, w*h ARGB8888 pixels: its pixels from here
                          // on (a texture first seen here is defined by it)
    TexturePart = 20,     // u32 texture, i32 x, y, w, h, w*h ARGB8888 pixels: those of that
                          // part of a texture defined before
};

// Bytes of one SDL_Vertex as traced: position (2 f32), colour (4 u8), uv (2 f32).
inline constexpr int kVertexBytes = 20;

}  // namespace eng::drawtrace
