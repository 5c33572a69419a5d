/*
 * Hands out interface pictures from two sources. Sprites held in fields are served directly, by
 * item id after Init has built the icon map, or by position in an array. Thumbnails and head icons
 * are loaded by catalog key, and each key is noted in m_uiScopeSet so that ReleaseUIScopeTexture2d
 * can free them together. The player's own head picture comes through a download hook instead and
 * is not part of that set.
 */
#include "assets/SpriteMgr.h"

#include <stdexcept>

#include "assets/AssetRefMgrString.h"
#include "assets/ManualCache.h"
#include "data/DataMgr.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/StrFormat.h"

SpriteMgr::SpriteMgr() {
    // A second instance is refused rather than taking over. Its destructor does not run after the
    // throw, so the first one stays registered.
    if (sInstance) throw std::logic_error("====>SpriteMgr already Init");
    sInstance = this;
}

SpriteMgr::~SpriteMgr() {
    if (sInstance == this) sInstance = nullptr;
}

void SpriteMgr::Describe(eng::ComponentFields& f) {
    f.Add("sp_coin", &SpriteMgr::sp_coin);
    f.Add("sp_power", &SpriteMgr::sp_power);
    f.Add("sp_infinitePower", &SpriteMgr::sp_infinitePower);
    f.Add("sp_propFrozenTime", &SpriteMgr::sp_propFrozenTime);
    f.Add("sp_propBomb", &SpriteMgr::sp_propBomb);
    f.Add("sp_propHammer", &SpriteMgr::sp_propHammer);
    f.Add("sp_propVacuum", &SpriteMgr::sp_propVacuum);
    f.Add("sp_propSandglass", &SpriteMgr::sp_propSandglass);
    f.Add("sp_propFlyingThunder", &SpriteMgr::sp_propFlyingThunder);
    f.Add("sp_infiniteSandglass", &SpriteMgr::sp_infiniteSandglass);
    f.Add("sp_infiniteFlyingThunder", &SpriteMgr::sp_infiniteFlyingThunder);
    f.Add("sp_ignoreVideoCard", &SpriteMgr::sp_ignoreVideoCard);
    f.Add("sp_powerLimit", &SpriteMgr::sp_powerLimit);
    f.Add("sp_badge", &SpriteMgr::sp_badge);
    f.Add("_spCoinArray", &SpriteMgr::_spCoinArray);
    f.Add("_spBundleCoinArray", &SpriteMgr::_spBundleCoinArray);
    f.Add("_spDiscountArray", &SpriteMgr::_spDiscountArray);
    f.Add("_spBundleBgArray", &SpriteMgr::_spBundleBgArray);
    f.Add("_spFreeBox", &SpriteMgr::_spFreeBox);
    f.Add("_spVipBox", &SpriteMgr::_spVipBox);
    f.Add("_spRaceBorderArray", &SpriteMgr::_spRaceBorderArray);
    f.Add("m_UIGray", &SpriteMgr::m_UIGray);
}

// Uses the sprite fields as they are at this moment, so they must be filled first; a sprite
// assigned later is not seen until Init runs again. Ids 4001, 4003 and 4004 share one badge
// picture.
void SpriteMgr::Init() {
    m_IconDict = {
        {1000, sp_coin},
        {2000, sp_power},
        {2001, sp_infinitePower},
        {3001, sp_propFrozenTime},
        {3002, sp_propBomb},
        {3003, sp_propHammer},
        {3004, sp_propVacuum},
        {3005, sp_propSandglass},
        {3006, sp_infiniteSandglass},
        {3007, sp_propFlyingThunder},
        {3008, sp_infiniteFlyingThunder},
        {4000, sp_powerLimit},
        {4001, sp_badge},
        {4003, sp_badge},
        {4004, sp_badge},
        {6000, sp_ignoreVideoCard},
    };
}

eng::SpritePtr SpriteMgr::GetIconSprite(int key) const {
    // An id without an icon gives null, as does every id before Init.
    auto it = m_IconDict.find(key);
    return it == m_IconDict.end() ? nullptr : it->second;
}

eng::SpritePtr SpriteMgr::At(const std::vector<eng::SpritePtr>& array, int index) {
    // An empty array would make the remainder below divide by zero, and a negative index would
    // turn into a huge unsigned number.
    if (array.empty() || index < 0) throw std::out_of_range("===>SpriteMgr: no picture to repeat");
    // Indexes past the end start over: with 3 pictures, index 4 gives picture 1.
    return array[static_cast<size_t>(index) % array.size()];
}

SpriteMgr::BundleExtraRes SpriteMgr::GetBundleExtraRes(int index) const {
    // Each array wraps by its own length, so with 4 discounts and 3 backgrounds index 5 pairs
    // discount 1 with background 2.
    return {At(_spDiscountArray, index), At(_spBundleBgArray, index)};
}

std::string SpriteMgr::GetHomebgThumbResKey(int id) {
    return eng::StrFormat("Assets/Res/textures_remote/bg_thumbs/thumb_{0}.png", id);
}
std::string SpriteMgr::GetHeadIconResKey(int id) {
    return eng::StrFormat("Assets/Res/textures_remote/headIcon/tx{0}.png", id);
}
std::string SpriteMgr::GetHeadBorderResKey(int id) {
    return eng::StrFormat("Assets/Res/textures_remote/headBorder/txk_{0}.png", id);
}

void SpriteMgr::AsyncHomeBgThumb(int bgId, PictureCallback callback) {
    LoadUIScopeTexture2d(GetHomebgThumbResKey(bgId), std::move(callback));
}

void SpriteMgr::AsyncHeadIcon(int headIconId, PictureCallback callback) {
    // The id -1 stands for the picture at the address in the save. Without a data manager, an
    // address or a download hook, the callback is never called.
    if (headIconId != -1) {
        LoadUIScopeTexture2d(GetHeadIconResKey(headIconId), std::move(callback));
        return;
    }
    if (!DataMgr::Instance()) return;
    const std::string& url = DataMgr::GameData().headInfo.wxHeadIconAddr;
    if (url.empty() || !sDownloadPicture) return;
    sDownloadPicture(url, std::move(callback));
}

void SpriteMgr::AsyncHeadBorder(int headBorderId, PictureCallback callback) {
    LoadUIScopeSprite(GetHeadBorderResKey(headBorderId), std::move(callback));
}

void SpriteMgr::LoadUIScopeTexture2d(const std::string& key, PictureCallback callback) {
    // Noted before the load starts, since a cached picture calls back before the request returns,
    // and a callback that releases the scope must find this key. Asking again for the same key
    // adds nothing.
    m_uiScopeSet.insert(key);
    if (ManualCache* cache = ManualCache::Instance())
        cache->AsyncLoadTexture2d(key, std::move(callback));
}

void SpriteMgr::ReleaseUIScopeTexture2d() {
    // Releasing also covers pictures still loading, whose waiting callbacks are then dropped.
    // Other users of the same keys lose them too.
    if (auto* refs = AssetRefMgrString::Instance())
        for (const auto& key : m_uiScopeSet) refs->Release(key);
    m_uiScopeSet.clear();
}
