/*
 * Turns a label's string into lines of styled pieces and draws them into the label's rect.
 * LayoutText does the measuring and line breaking, working in whole pixels. Layout keeps its last
 * result under a key of the inputs that shape it. Paint, Prepare and the two preferred-size
 * methods all go through that single slot, so a call with other inputs replaces what the previous
 * one left. Paint also reads the slot's scale to decide whether a label in motion can go on using
 * the layout it has.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RasterStep.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/UIPainter.h"

namespace eng {

namespace {

// Full-width forms and CJK punctuation count too, so a line may break on either side of them until
// NoLineStart pulls the cut back. Hangul syllables (from U+AC00) lie outside the ranges and break
// at spaces, as Latin words do.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

// Punctuation that must not start a line.
bool NoLineStart(char32_t c) {
    static const char32_t kList[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'”',
                                     U'’',  U'）', U'》', U'」', U'』', U'】', U'…',  U',',
                                     U'.',  U'!',  U'?',  U')',  U':',  U';'};
    for (char32_t k : kList)
        if (c == k) return true;
    return false;
}

// One code point with its measured width. The byte offsets let a run of neighbours be cut back out
// of the span's UTF-8 with a single substr.
struct Glyph {
    char32_t cp;
    size_t span, from, len;  // bytes of spans[span].text
    int advance;
};

}  // namespace

// Works in three passes: measure each code point, cut the sequence into index ranges, then join
// neighbours from the same span into pieces. Empty input still yields one blank line, since a
// final range is pushed in every case.
TextLayout LayoutText(const std::vector<TextSpan>& spans, int fontSize, float scale,
                      const Color& baseColor, bool baseBold, int maxWidth, float lineSpacing) {
    TextRaster& raster = TextRaster::Shared();
    // A span's own size wins when it is above 0. Size 28 at scale 1.3 is 36.4 and becomes 36; the
    // floor of 1 keeps tiny scales from asking for a zero-pixel font.
    auto pxOf = [&](size_t s) {
        int size = spans[s].size > 0 ? spans[s].size : fontSize;
        return std::max(1, static_cast<int>(std::lround(size * scale)));
    };
    std::vector<Glyph> glyphs;
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::string& t = spans[s].text;
        int px = pxOf(s);
        bool bold = baseBold || spans[s].bold;
        for (size_t i = 0; i < t.size();) {
            size_t from = i;
            char32_t cp = NextCodepoint(t, i);
            // A newline stays in the list with no width, because the breaking pass needs to see
            // it.
            int adv = cp == U'\n' ? 0 : raster.Advance(cp, px, bold);
            glyphs.push_back({cp, s, from, i - from, adv});
        }
    }
    // Greedy line breaking over glyph indices [begin, end).
    std::vector<std::pair<size_t, size_t>> ranges;
    // lastBreak is the index of the glyph that would start the next line, or npos while the
    // current line has no place to break.
    size_t begin = 0, lastBreak = std::string::npos;
    int width = 0;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        // The newline itself belongs to neither range, so "a\n" gives two lines, the second of
        // them blank.
        if (g.cp == U'\n') {
            ranges.push_back({begin, i});
            begin = i + 1, lastBreak = std::string::npos, width = 0;
            continue;
        }
        // i > begin leaves at least one glyph on each line, so a width narrower than a single
        // character still makes progress. A space may run over the limit, as trailing spaces are
        // trimmed later.
        if (maxWidth > 0 && width + g.advance > maxWidth && i > begin && g.cp != U' ') {
            size_t cut = i;
            if (lastBreak != std::string::npos && lastBreak > begin) cut = lastBreak;
            // Keep closing punctuation with the character before it.
            while (cut > begin + 1 && NoLineStart(glyphs[cut].cp)) --cut;
            ranges.push_back({begin, cut});
            begin = cut;
            while (begin < glyphs.size() && glyphs[begin].cp == U' ') ++begin;
            lastBreak = std::string::npos;
            width = 0;
            // Glyphs from the cut up to i move to the new line, so their widths are counted again.
            // With "aaa bbb" at 10 per glyph and a limit of 50, the second b would reach 60; the
            // cut falls at index 4, width restarts at 10 for the first b and becomes 20 with the
            // second.
            for (size_t k = begin; k < i; ++k) width += glyphs[k].advance;
            if (begin > i) {
                i = begin - 1;
                continue;
            }
        }
        width += g.advance;
        bool next = i + 1 < glyphs.size();
        if (g.cp == U' ' || IsCjk(g.cp) || (next && IsCjk(glyphs[i + 1].cp))) lastBreak = i + 1;
    }
    ranges.push_back({begin, glyphs.size()});

    TextLayout out;
    for (auto [b, e] : ranges) {
        while (e > b && glyphs[e - 1].cp == U' ') --e;  // trailing spaces take no room
        TextLayout::Line line;
        for (size_t i = b; i < e;) {
            size_t s = glyphs[i].span;
            size_t j = i;
            while (j < e && glyphs[j].span == s) ++j;
            TextLayout::Piece p;
            // Glyphs of one span within a range are adjacent in its bytes, so the first one's
            // start and the last one's end bound the piece.
            p.text = spans[s].text.substr(glyphs[i].from,
                                          glyphs[j - 1].from + glyphs[j - 1].len - glyphs[i].from);
            p.px = pxOf(s);
            p.bold = baseBold || spans[s].bold;
            // A span colour replaces the label's RGB but is still multiplied by its alpha, so
            // fading the label fades coloured words with it.
            if (spans[s].hasColor) {
                const Color& c = spans[s].color;
                p.color = {c.r, c.g, c.b, c.a * baseColor.a};
            } else {
                p.color = baseColor;
            }
            p.x = line.width;
            // Placement uses the width of the run measured as a whole, not the sum of advances
            // that chose the breaks.
            p.width = raster.Width(p.text, p.px, p.bold);
            line.width += p.width;
            line.height = std::max(line.height, raster.LineHeight(p.px));
            line.ascent = std::max(line.ascent, raster.Ascent(p.px));
            line.pieces.push_back(std::move(p));
            i = j;
        }
        // A blank line has no piece to take its height from, so it uses the label's base size and
        // still takes up room.
        if (line.pieces.empty()) {
            int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
            line.height = raster.LineHeight(px);
            line.ascent = raster.Ascent(px);
        }
        out.width = std::max(out.width, line.width);
        out.lines.push_back(std::move(line));
    }
    for (size_t i = 0; i < out.lines.size(); ++i) {
        int h = out.lines[i].height;
        // Spacing stretches each line but the last: two lines of 30 at spacing 1.5 give 45 + 30 =
        // 75.
        out.height += i + 1 < out.lines.size() ? static_cast<int>(std::lround(h * lineSpacing)) : h;
    }
    return out;
}

// The reference points into cache_ and its contents change on the next call with other inputs.
// Setters need not invalidate anything, because the key compares the values themselves.
const TextLayout& Text::Layout(float scale, int maxWidth) {
    CacheKey key{text_, scale, fontSize_, maxWidth, color_, bold_, richText_, lineSpacing_};
    if (cached_ && key == cacheKey_) return cache_;
    std::vector<TextSpan> spans =
        richText_ ? ParseRichText(text_) : std::vector<TextSpan>{TextSpan{text_}};
    cache_ = LayoutText(spans, fontSize_, scale, color_, bold_, maxWidth, lineSpacing_);
    cacheKey_ = std::move(key);
    cached_ = true;
    return cache_;
}

// At scale 1 a layout pixel equals a canvas unit, and width 0 turns wrapping off, so only newlines
// break the text.
float Text::preferredWidth() {
    return static_cast<float>(Layout(1, 0).width);
}

// Counts every line, even those Paint would cut under Truncate. Without a rect transform the text
// is measured unwrapped.
float Text::preferredHeight() {
    RectTransform* rt = rectTransform();
    int maxWidth = horizontal_ == Overflow::Wrap && rt
                       ? std::max(1, static_cast<int>(std::lround(rt->rect().width)))
                       : 0;
    return static_cast<float>(Layout(1, maxWidth).height);
}

void Text::Paint(UIPainter& painter, const Mat4& world, const Rect& rect) {
    if (text_.empty()) return;
    Vec2 s = PixelScale(world);
    if (s.x <= 0 || s.y <= 0) return;
    // A scale asked for twice in a row is laid out and rendered exactly; one
    // in motion is drawn scaled from the last layout while that is near
    // enough, else from a step at or above it, so a popping panel re-lays
    // and re-renders its labels a couple of times only.
    const bool moving = paintedScale_ > 0 && s.y != paintedScale_;
    // Stores the scale asked for, not the substitute chosen below, so a second paint at the same
    // scale counts as at rest and gets an exact layout.
    paintedScale_ = s.y;
    if (moving) {
        const float at =
            cached_ && RasterServesMoving(cacheKey_.scale, s.y) ? cacheKey_.scale : RasterStep(s.y);
        // Both axes change by the same ratio, which keeps the proportions. If a layout at scale 1
        // serves a request for 1.1 on both axes, s becomes (1, 1), and dividing by s below lets
        // the world transform do the enlarging.
        s.x *= at / s.y;
        s.y = at;
    }
    const TextLayout& layout = Layout(s.y, WrapWidth(rect, s.x));
    // Relies on TextAnchor listing three columns per row: MiddleRight is 5, giving row 1 and
    // column 2.
    int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    float boxW = rect.width * s.x, boxH = rect.height * s.y;
    // Lines that fit (all of them when vertical overflow is allowed).
    size_t shown = layout.lines.size();
    int usedH = layout.height;
    if (vertical_ == VerticalOverflow::Truncate) {
        int h = 0;
        shown = 0;
        for (size_t i = 0; i < layout.lines.size(); ++i) {
            int lh = layout.lines[i].height;
            // Half a pixel of slack keeps a line that misses only through rounding.
            if (h + lh > boxH + 0.5f) break;
            h += static_cast<int>(std::lround(lh * lineSpacing_));
            shown = i + 1;
            // Takes the spacing after the last shown line back out. For two lines of 30 at spacing
            // 1.5, h ends at 90 and usedH is 90 - 45 + 30 = 75, so the block aligns by its visible
            // height.
            usedH = h - static_cast<int>(std::lround(lh * lineSpacing_)) + lh;
        }
        if (shown == 0) return;
    }
    // Negative when overflowing text is taller than the box: centred text then spills over both
    // edges, lower-aligned text over the top.
    float top = row == 0 ? 0 : row == 1 ? (boxH - usedH) * 0.5f : boxH - usedH;
    top = std::round(top);
    TextRaster& raster = TextRaster::Shared();
    float y = top;
    for (size_t li = 0; li < shown; ++li) {
        const TextLayout::Line& line = layout.lines[li];
        float left = col == 0 ? 0 : col == 1 ? (boxW - line.width) * 0.5f : boxW - line.width;
        left = std::round(left);
        for (const TextLayout::Piece& p : line.pieces) {
            TexturePtr t = raster.Render(painter.renderer(), p.text, p.px, p.color, p.bold);
            if (!t) continue;
            // Pieces of different sizes share a baseline: with a line ascent of 24, a piece whose
            // ascent is 16 starts 8 pixels lower.
            float py = y + line.ascent - raster.Ascent(p.px);
            // Layout pixels count down from the top while the rect's y grows upwards, hence the
            // flip. With height 50, s.y 2, py 10 and a 40-pixel texture, the quad starts 25 units
            // above the rect's bottom and is 20 high.
            Rect local{rect.x + (left + p.x) / s.x, rect.y + rect.height - (py + t->height()) / s.y,
                       t->width() / s.x, t->height() / s.y};
            Vec3 c[4];
            WorldCorners(world, local, c);
            // The raster was given the colour already, so the tint is white and carries only the
            // alpha.
            painter.Blit(*t, c, {}, {1, 1, 1, p.color.a});
        }
        y += std::lround(line.height * lineSpacing_);
    }
}

// The floor of 1 matters because 0 would tell LayoutText not to wrap at all.
int Text::WrapWidth(const Rect& rect, float scaleX) const {
    return horizontal_ == Overflow::Wrap
               ? std::max(1, static_cast<int>(std::lround(rect.width * scaleX)))
               : 0;
}

// Has to derive scale and wrapping width just as Paint does for a label at rest, or the cached
// layout would not match. The rendered textures are ignored here; the calls are made for what the
// raster keeps.
void Text::Prepare(UIPainter& painter, const Mat4& world, const Rect& rect, bool atRest) {
    if (!atRest || text_.empty()) return;
    Vec2 s = PixelScale(world);
    if (s.x <= 0 || s.y <= 0) return;
    const TextLayout& layout = Layout(s.y, WrapWidth(rect, s.x));
    TextRaster& raster = TextRaster::Shared();
    for (const TextLayout::Line& line : layout.lines)
        for (const TextLayout::Piece& p : line.pieces)
            raster.Render(painter.renderer(), p.text, p.px, p.color, p.bold);
    // As if painted here: a first frame at another scale is one in motion.
    paintedScale_ = s.y;
}

void Text::Describe(ComponentFields& f) {
    f.Add("color", &Text::color_);
    f.Add("raycastTarget", &Text::raycastTarget_);
    f.Add("text", &Text::text_);
    f.Add("fontSize", &Text::fontSize_);
    f.Add("bold", &Text::bold_);
    // The names stand in the order of the enumerators, here and in the two overflow lists below; a
    // change to one order needs the same change in the other.
    f.Enum("alignment", &Text::alignment_,
           {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
            "LowerLeft", "LowerCenter", "LowerRight"});
    f.Enum("horizontalOverflow", &Text::horizontal_, {"Wrap", "Overflow"});
    f.Enum("verticalOverflow", &Text::vertical_, {"Truncate", "Overflow"});
    f.Add("richText", &Text::richText_);
    f.Add("lineSpacing", &Text::lineSpacing_);
}

}  // namespace eng
