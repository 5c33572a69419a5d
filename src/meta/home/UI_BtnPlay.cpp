/*
 * Fills the play button from a level number and a difficulty, which picks one of three sprites
 * held as fields.
 */
#include "meta/home/UI_BtnPlay.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void UI_BtnPlay::Init(int level, int difficult) {
    if (_lbLevel) _lbLevel->SetText(eng::StrFormat("关卡 {0}", level));
    if (_img) _img->SetSprite(SpriteFor(difficult));
}

// Returns a reference to a member, so it must not outlive this component. An unassigned sprite
// comes back as a null pointer.
const eng::SpritePtr& UI_BtnPlay::SpriteFor(int difficult) const {
    switch (difficult) {
        case 2:
            return _spHard;
        case 3:
            return _spVeryHard;
        default:
            return _spNormal;
    }
}

void UI_BtnPlay::Describe(eng::ComponentFields& f) {
    f.Add("_img", &UI_BtnPlay::_img);
    f.Add("_lbLevel", &UI_BtnPlay::_lbLevel);
    f.Add("_spNormal", &UI_BtnPlay::_spNormal);
    f.Add("_spHard", &UI_BtnPlay::_spHard);
    f.Add("_spVeryHard", &UI_BtnPlay::_spVeryHard);
}
