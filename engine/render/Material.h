#pragma once
// How a surface is drawn: a shader name plus named properties. Materials are
// shared by the renderers that show them (MaterialPtr); Clone() gives a copy
// to change alone. Shaders the renderer knows:
//   "Lit"      diffuse light on "_Color" (default), plus a white highlight
//              of strength "_Gloss" and sharpness "_Shininess" (default 24)
//   "Unlit"    "_Color" as is
//   "Outline"  the back faces pushed out by "_OutlineWidth" in "_OutlineColor":
//              drawn behind the mesh they outline, they show as a rim
//   "Ground"   "_Color" and "_Color2" in a checker of the global "_LevelSize"
//              cells over the mesh's bounds, under everything else; the
//              checker runs on "_Border" cells past the bounds on every side
// A mesh's vertex colours multiply "_Color" (their alpha too: see-through
// corners blend).
// Every shader reads "_Offset": that many units further from the camera in
// the draw order, so a back layer stays behind a front one it touches.
// Materials are also catalog assets (".mat.json", see MaterialLoader.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"

namespace eng {

class Texture;
class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material : public Asset {
  public:
    explicit Material(std::string shader = "Lit", Color color = Color::White());

    std::string name;
    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader);
    MaterialPtr Clone() const { return std::make_shared<Material>(*this); }
    // Changes with every change of the shader or a property (a copy keeps
    // its source's until it changes): equal stamps mean the same look.
    // `renderQueue` is not part of it.
    uint64_t stamp() const { return stamp_; }

    // Draw order before depth: lower queues first. 0 means the shader's own
    // (the background queue for "Ground", else geometry).
    static constexpr int kQueueBackground = 1000;
    // Flat things lying on the background (shadows): over it, under the rest.
    static constexpr int kQueueOnBackground = 1500;
    static constexpr int kQueueGeometry = 2000;
    static constexpr int kQueueTransparent = 3000;
    int renderQueue = 0;
    int queue() const;

    // Property ids stand for names: look them up once, use them every frame.
    static int PropertyToID(std::string_view name);

    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyToID(name)); }

    void SetColor(int id, const Color& c);
    void SetColor(std::string_view name, const Color& c) { SetColor(PropertyToID(name), c); }
    Color GetColor(int id) const;  // white when unset
    Color GetColor(std::string_view name) const { return GetColor(PropertyToID(name)); }
    Color color() const { return GetColor(kColor); }
    void SetColor(const Color& c) { SetColor(kColor, c); }

    void SetFloat(int id, float v);
    void SetFloat(std::string_view name, float v) { SetFloat(PropertyToID(name), v); }
    float GetFloat(int id) const;  // 0 when unset
    float GetFloat(std::string_view name) const { return GetFloat(PropertyToID(name)); }

    void SetVector(int id, const Vec4& v);
    void SetVector(std::string_view name, const Vec4& v) { SetVector(PropertyToID(name), v); }
    Vec4 GetVector(int id) const;
    Vec4 GetVector(std::string_view name) const { return GetVector(PropertyToID(name)); }

    void SetTexture(int id, std::shared_ptr<Texture> t);
    void SetTexture(std::string_view name, std::shared_ptr<Texture> t) {
        SetTexture(PropertyToID(name), std::move(t));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const {
        return GetTexture(PropertyToID(name));
    }

    // Vectors every shader can read (the board sets "_LevelSize"). They
    // belong to the running Engine and start empty with each one.
    static void SetGlobalVector(int id, const Vec4& v);
    static void SetGlobalVector(std::string_view name, const Vec4& v) {
        SetGlobalVector(PropertyToID(name), v);
    }
    static Vec4 GetGlobalVector(int id);
    static Vec4 GetGlobalVector(std::string_view name) {
        return GetGlobalVector(PropertyToID(name));
    }
    // Changes with every change of a global vector.
    static uint64_t GlobalsStamp();

    static const int kColor;         // "_Color"
    static const int kColor2;        // "_Color2"
    static const int kOutlineColor;  // "_OutlineColor"
    static const int kOutlineWidth;  // "_OutlineWidth"
    static const int kOffset;        // "_Offset"
    static const int kMainTex;       // "_MainTex"
    static const int kLevelSize;     // "_LevelSize"
    static const int kGloss;         // "_Gloss"
    static const int kShininess;     // "_Shininess"
    static const int kBorder;        // "_Border"

  private:
    enum class Kind { Color, Float, Vector, Texture };
    struct Property {
        int id;
        Kind kind;
        Vec4 value;  // colours as r, g, b, a; floats in x
        std::shared_ptr<Texture> texture;
    };
    const Property* Find(int id, Kind kind) const;
    Property& Slot(int id, Kind kind);

    std::string shader_;
    std::vector<Property> properties_;
    uint64_t stamp_;
};

}  // namespace eng
