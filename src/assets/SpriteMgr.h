#pragma once
// The shared sprites (reward icons, picture arrays of the shop, badge pass
// and racing) set on its object's template, and the avatar, frame and
// background thumbnail pictures loaded as user-interface textures, which are
// all released when a level starts.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/RewardPair.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class ComponentFields;
}

class SpriteMgr : public eng::Component {
  public:
    SpriteMgr();  // a second instance throws "====>SpriteMgr already Init"
    ~SpriteMgr() override;
    static SpriteMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "SpriteMgr"; }

    // Hides an image until its picture arrives.
    static constexpr eng::Color sTransparentColor{1, 1, 1, 0};

    struct BundleExtraRes {
        eng::SpritePtr _spDiscount;
        eng::SpritePtr _spBundleBg;
    };

    void Init();
    eng::SpritePtr GetIconSprite(int key) const;
    eng::SpritePtr GetIconSprite(RewardID id) const { return GetIconSprite(static_cast<int>(id)); }
    // The element at index modulo the array's length.
    eng::SpritePtr GetCoinSprite(int index) const { return At(_spCoinArray, index); }
    eng::SpritePtr GetBundleCoinSprite(int index) const { return At(_spBundleCoinArray, index); }
    BundleExtraRes GetBundleExtraRes(int index) const;
    eng::SpritePtr GetFreeBox(int boxIndex) const { return At(_spFreeBox, boxIndex); }
    eng::SpritePtr GetVipBox(int boxIndex) const { return At(_spVipBox, boxIndex); }
    eng::SpritePtr GetRaceBorderSprite(int index) const { return At(_spRaceBorderArray, index); }

    using PictureCallback = std::function<void(eng::SpritePtr)>;
    void AsyncHomeBgThumb(int bgId, PictureCallback callback);
    // -1: the platform's own picture, downloaded each time (never with an empty address).
    void AsyncHeadIcon(int headIconId, PictureCallback callback);
    void AsyncHeadBorder(int headBorderId, PictureCallback callback);
    static std::string GetHomebgThumbResKey(int id);
    static std::string GetHeadIconResKey(int id);
    static std::string GetHeadBorderResKey(int id);
    void LoadUIScopeTexture2d(const std::string& key, PictureCallback callback);
    void LoadUIScopeSprite(const std::string& key, PictureCallback callback) {
        LoadUIScopeTexture2d(key, std::move(callback));
    }
    void ReleaseUIScopeTexture2d();
    const std::set<std::string>& uiScope() const { return m_uiScopeSet; }

    // Downloads a picture by address (installed by the server layer).
    static inline std::function<void(const std::string& url, PictureCallback)> sDownloadPicture;

    static void Describe(eng::ComponentFields& f);

    eng::SpritePtr sp_coin, sp_power, sp_infinitePower, sp_propFrozenTime, sp_propBomb,
        sp_propHammer, sp_propVacuum, sp_propSandglass, sp_propFlyingThunder, sp_infiniteSandglass,
        sp_infiniteFlyingThunder, sp_ignoreVideoCard, sp_powerLimit, sp_badge;
    std::vector<eng::SpritePtr> _spCoinArray, _spBundleCoinArray, _spDiscountArray,
        _spBundleBgArray, _spFreeBox, _spVipBox, _spRaceBorderArray;
    eng::Color m_UIGray{0.5f, 0.5f, 0.5f, 1};  // the tint of a disabled button

  private:
    static eng::SpritePtr At(const std::vector<eng::SpritePtr>& array, int index);
    std::map<int, eng::SpritePtr> m_IconDict;
    std::set<std::string> m_uiScopeSet;
    static inline SpriteMgr* sInstance = nullptr;
};
