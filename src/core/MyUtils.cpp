/*
 * Answers questions about the screen's shape and turns values, colours, names and UI rectangles
 * into the forms the screens need. The shape tests divide width by height, so they assume portrait
 * proportions and follow the open display's current size. Malformed colour text throws, whereas a
 * negative display length is simply treated as zero.
 */
#include "core/MyUtils.h"

#include <stdexcept>

#include "engine/render/Display.h"

int MyUtils::ScreenWidth() {
    auto* d = eng::Display::Main();
    return d && d->IsOpen() ? d->width() : 720;
}

int MyUtils::ScreenHeight() {
    auto* d = eng::Display::Main();
    return d && d->IsOpen() ? d->height() : 1280;
}

// True for tall, narrow screens: 1080 x 2340 gives 0.46, under the limit of about 0.52, while the
// 720 x 1280 fallback gives 0.5625 and counts as neither this nor a pad.
bool MyUtils::IsLiuhaiping() {
    return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()) < kLiuhaiAspect;
}

bool MyUtils::IsPad() {
    return static_cast<float>(ScreenWidth()) / static_cast<float>(ScreenHeight()) > kPadBigAspect;
}

// Linear and not clamped, so a value outside the source range lands outside the target range. srcX
// and srcY must differ. Remap(5, 0, 10, 0, 100) gives 50.
float MyUtils::Remap(float value, float srcX, float srcY, float dstX, float dstY) {
    return (value - srcX) * (dstY - dstX) / (srcY - srcX) + dstX;
}

namespace {
// Reads two digits from `at`, so the caller must have checked the length; "1F" gives 1 * 16 + 15 =
// 31. `whole` serves only the error message.
int HexByte(std::string_view hex, size_t at, std::string_view whole) {
    int v = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = hex[i];
        int d = -1;
        if (c >= '0' && c <= '9') d = c - '0';
        if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        if (d < 0) throw std::logic_error("错误的 hexColor:" + std::string(whole));
        v = v * 16 + d;
    }
    return v;
}
}  // namespace

eng::Color MyUtils::ToColor(std::string_view hexColor) {
    if (hexColor.size() < 6) throw std::logic_error("错误的 hexColor:" + std::string(hexColor));
    auto channel = [&](size_t at) { return HexByte(hexColor, at, hexColor) / 255.0f; };
    // Alpha is read only when both its digits are there; otherwise the colour is opaque. "FF8000"
    // gives 1, 0.502, 0 and alpha 1.
    const float a = hexColor.size() > 7 ? channel(6) : 1.0f;
    return {channel(0), channel(2), channel(4), a};
}

std::string MyUtils::GetDisplayString(std::string_view text, int len) {
    // Count UTF-8 code points: names are mostly Chinese.
    size_t chars = 0, cut = text.size();
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted, so `cut` always
        // falls on a character's first byte. For "你好吗" and a length of 2 the third character
        // starts at byte 6, and the result is "你好..".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (chars == static_cast<size_t>(len < 0 ? 0 : len)) cut = i;
        ++chars;
    }
    if (chars <= static_cast<size_t>(len < 0 ? 0 : len)) return std::string(text);
    return std::string(text.substr(0, cut)) + "..";
}

MyUtils::ScreenBox MyUtils::GetScreenBox(const eng::RectTransform& rect,
                                         const eng::Canvas& canvas) {
    eng::Vec3 corners[4];
    rect.GetWorldCorners(corners);  // lower-left, upper-left, upper-right, lower-right
    const eng::Vec2 lowerLeft = canvas.WorldToScreen(corners[0]);
    const eng::Vec2 upperRight = canvas.WorldToScreen(corners[2]);
    const eng::Vec2 screen = eng::Canvas::ScreenSize();
    const float left = lowerLeft.x / screen.x, top = upperRight.y / screen.y;
    // Two opposite corners are enough for the box. An upper edge at 75% of the height, measured
    // from the bottom, becomes y = 0.25.
    return {left, 1 - top, (upperRight.x - lowerLeft.x) / screen.x,
            (upperRight.y - lowerLeft.y) / screen.y};
}
