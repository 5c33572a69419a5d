#pragma once
// A perspective camera looking along its transform's forward (+z) with a
// vertical field of view. Screen points are in pixels of the main display
// with the origin at the bottom-left corner and y up; the z of a screen
// point is its distance in front of the camera.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class ComponentFields;

class Camera : public Component {
  public:
    const char* TypeName() const override { return "Camera"; }
    static void Describe(ComponentFields& f);

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Cameras draw from low depth to high; the first that clears fills the screen.
    float depth = 0;
    bool clearsScreen = true;
    Color backgroundColor = Color::FromHex(0x1E2A3A);
    // With a floor, no corner is drawn below floorY: what is lowered into the
    // ground flattens onto it, to be covered by what lies on the floor.
    bool hasFloor = false;
    float floorY = 0;

    // Width / height: the display's unless set.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }
    // Screen size in pixels: the main display's, unless set (tests, headless
    // layout before a display opens), else 720 x 1280.
    int pixelWidth() const;
    int pixelHeight() const;
    void SetPixelSize(int w, int h) {
        pixelWidth_ = w;
        pixelHeight_ = h;
    }

    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewPoint(const Vec3& world) const;  // camera space, z forward
    // The point at distance screen.z in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    // From the near plane through the screen point.
    Ray ScreenPointToRay(const Vec2& screen) const;

    // Shakes the camera's local position and brings it back (strength per axis).
    TweenPtr Shake(float duration, const Vec3& strength, int vibrato, float randomness = 90,
                   bool fadeOut = true);

    // The camera marked main, else the first enabled one; null when none.
    static Camera* main();
    void SetMain(bool isMain) { isMain_ = isMain; }
    // Enabled cameras by depth.
    static std::vector<Camera*> allCameras();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    float aspect_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    bool isMain_ = false;
    static inline std::vector<Camera*> enabled_;
};

}  // namespace eng
