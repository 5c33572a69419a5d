#pragma once
// A UTF-8 label: size, colour, alignment, wrapping, overflow, line spacing
// and, unless plain, rich-text tags (see RichText.h). Outside input (player
// names) goes in plain so a "<b>" in a name stays as typed.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace eng {

class ComponentFields;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Lines of styled pieces, in pixels at one pixel size.
struct TextLayout {
    struct Piece {
        std::string text;
        int px = 0;
        Color color;
        bool bold = false;
        int x = 0, width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0, height = 0, ascent = 0;
    };
    std::vector<Line> lines;
    int width = 0, height = 0;
};

// Lays spans out in pixels: sizes (the text's and <size=N>) are canvas units
// times `scale`; lines are no wider than maxWidth pixels (0: no limit).
// Breaks at spaces and between CJK characters, never before closing
// punctuation, and inside a word only when the word alone is too wide.
TextLayout LayoutText(const std::vector<TextSpan>& spans, int fontSize, float scale,
                      const Color& baseColor, bool baseBold, int maxWidth, float lineSpacing);

class Text : public Graphic {
  public:
    enum class Overflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };
    const char* TypeName() const override { return "Text"; }

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s; }
    bool bold() const { return bold_; }
    void SetBold(bool b) { bold_ = b; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    Overflow horizontalOverflow() const { return horizontal_; }
    void SetHorizontalOverflow(Overflow o) { horizontal_ = o; }
    VerticalOverflow verticalOverflow() const { return vertical_; }
    void SetVerticalOverflow(VerticalOverflow o) { vertical_ = o; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; }  // off: plain text
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }

    // Size the text wants in canvas units (unwrapped width; height when
    // wrapped to the rect's width).
    float preferredWidth();
    float preferredHeight();

    void Paint(UIPainter& painter, const Mat4& world, const Rect& rect) override;
    // At rest: lays the label out and renders its runs at the size it will
    // be drawn at, so its first frame finds them made and an opening pop
    // towards that size draws from them. In a frame Paint does this itself.
    void Prepare(UIPainter& painter, const Mat4& world, const Rect& rect, bool atRest) override;

    static void Describe(ComponentFields& f);

  private:
    const TextLayout& Layout(float scale, int maxWidth);
    // The wrapping width in pixels at a horizontal pixel scale (0: no wrapping).
    int WrapWidth(const Rect& rect, float scaleX) const;

    std::string text_;
    int fontSize_ = 28;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    Overflow horizontal_ = Overflow::Wrap;
    VerticalOverflow vertical_ = VerticalOverflow::Truncate;
    bool richText_ = true;
    float lineSpacing_ = 1;

    struct CacheKey {
        std::string text;
        float scale = 0;
        int size = 0, maxWidth = 0;
        Color color;
        bool bold = false, rich = true;
        float spacing = 1;
        bool operator==(const CacheKey&) const = default;
    };
    CacheKey cacheKey_;
    TextLayout cache_;
    bool cached_ = false;
    float paintedScale_ = 0;  // the pixel scale asked for at the last paint
};

}  // namespace eng
