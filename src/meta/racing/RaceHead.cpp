/*
 * Dresses one racer's head with a frame and an avatar. InitAsOpponent and InitAsPlayer differ in
 * how they choose the two and then share Init, which sets the frame at once and the avatar when
 * its picture arrives.
 */
#include "meta/racing/RaceHead.h"

#include "assets/SpriteMgr.h"
#include "config/ConfigMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/HeadMgr.h"

void RaceHead::Init(eng::SpritePtr border, int headIconId) {
    _headIconId = headIconId;
    // A null border leaves the present frame in place.
    if (_imgBorder && border) _imgBorder->SetSprite(std::move(border));
    SpriteMgr* sprites = SpriteMgr::Instance();
    if (!_imgHead || !sprites) return;
    // Hidden until its own picture arrives, so a reused head never shows
    // the avatar it had before.
    _imgHead->SetColor(SpriteMgr::sTransparentColor);
    eng::Weak<RaceHead> self(this);
    sprites->AsyncHeadIcon(headIconId, [self, headIconId](eng::SpritePtr sprite) {
        RaceHead* head = self.Get();
        // The id test drops late answers to an earlier Init: after Init with 3 and then 7, the
        // picture for 3 finds _headIconId at 7 and is ignored. A null sprite leaves the avatar
        // transparent.
        if (!head || !head->_imgHead || head->_headIconId != headIconId || !sprite) return;
        head->_imgHead->SetSprite(std::move(sprite));
        head->_imgHead->SetColor(eng::Color::White());
    });
}

void RaceHead::InitAsOpponent() {
    SpriteMgr* sprites = SpriteMgr::Instance();
    ConfigMgr* config = ConfigMgr::Instance();
    const auto* icons = config ? &config->headConfig.headIconList : nullptr;
    // With 12 avatars the index runs from 0 to 11. A missing or empty table gives id 1.
    const int id =
        icons && !icons->empty()
            ? (*icons)[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(icons->size())))]
                  .id
            : 1;
    Init(sprites ? sprites->GetRaceBorderSprite(eng::Random::Range(0, 100)) : nullptr, id);
}

void RaceHead::InitAsPlayer() {
    SpriteMgr* sprites = SpriteMgr::Instance();
    HeadMgr* heads = HeadMgr::Instance();
    Init(sprites ? sprites->GetRaceBorderSprite(0) : nullptr, heads ? heads->GetHeadIconId() : 1);
}

// Looked up on first use and then kept.
eng::RectTransform* RaceHead::RT() {
    if (!_rt) _rt = dynamic_cast<eng::RectTransform*>(transform());
    return _rt;
}

void RaceHead::Describe(eng::ComponentFields& f) {
    f.Add("_imgHead", &RaceHead::_imgHead);
    f.Add("_imgBorder", &RaceHead::_imgBorder);
}
