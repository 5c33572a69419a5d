#pragma once
// One racer of the daily race: an avatar picture inside a frame. Opponents
// get a random frame and a random avatar of the avatar table; the player
// the first frame and the chosen avatar.
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"

namespace eng {
class ComponentFields;
class Image;
class RectTransform;
}  // namespace eng

class RaceHead : public eng::Component {
  public:
    const char* TypeName() const override { return "RaceHead"; }

    // Sets the frame and loads the avatar; the picture is applied only if
    // the head still exists when it arrives.
    void Init(eng::SpritePtr border, int headIconId);
    void InitAsOpponent();
    void InitAsPlayer();
    int headIconId() const { return _headIconId; }

    eng::RectTransform* RT();

    static void Describe(eng::ComponentFields& f);

  private:
    eng::Image *_imgHead = nullptr, *_imgBorder = nullptr;
    eng::RectTransform* _rt = nullptr;
    int _headIconId = 0;
};
