/*
 * Keeps the player's avatar, frame, name and province in the save's HeadInfo and decides which
 * avatars and frames may be worn. Init fills the gaps first, then either starts the province
 * lookup, whose reply triggers the upload, or uploads directly if that is still due. Grants are
 * written to permanent lists or to maps of end times, and one shared rule reads both. The setters
 * raise events, which CheckHead relies on when it replaces an expired choice.
 */
#include "platform/HeadMgr.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "config/ConfigMgr.h"
#include "core/DontDestroy.h"
#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/DataMgr.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"

// A second instance throws before sInstance is touched, so the first one stays registered.
HeadMgr::HeadMgr() {
    if (sInstance) throw std::logic_error("====>HeadMgr Already Exist!");
    sInstance = this;
}

HeadMgr::~HeadMgr() {
    if (sInstance == this) sInstance = nullptr;
}

// The record is fetched on each call and no pointer to it is kept, so DataMgr's game data must
// exist before the members that use it are called.
HeadInfo& HeadMgr::headInfo() {
    return DataMgr::GameData().headInfo;
}

// Zero ids and empty texts count as unset, and only those are filled. This happens before the
// upload so that the defaults are part of what is sent.
void HeadMgr::Init() {
    HeadInfo& h = headInfo();
    if (h.headIconId == 0)
        if (ConfigMgr* config = ConfigMgr::Instance())
            h.headIconId = config->headConfig.RandomFreeHeadIconId();
    if (h.headBorderId == 0) h.headBorderId = 1;
    const PlayerInfo& player = PlayerInfo::Get();
    if (h.headName.empty()) h.headName = player.nickName();
    if (h.wxHeadIconAddr.empty()) h.wxHeadIconAddr = player.avatarUrl();
    if (!h.bAuth) h.bAuth = player.isAuth;
    // Below level 30 an empty province becomes kUnknownProvince, which still counts as unset, so
    // an Init at level 30 or above can look it up.
    if (DataMgr::GetLevel() >= kProvinceLookupLevel && IsProvinceUnset(h.province)) {
        GetProvinceByIp();
    } else {
        if (h.province.empty()) h.province = kUnknownProvince;
        if (!h.bHeadInfoUploaded) UploadHeadInfo();
    }
    // The pass does not wait for the province reply.
    if (DontDestroy* boot = DontDestroy::Instance()) boot->OnPass("", "");
}

// Setting the same id again raises nothing. The new id is stored before the event, so listeners
// already read it.
void HeadMgr::SetHeadIconId(int headIconId) {
    if (headInfo().headIconId == headIconId) return;
    headInfo().headIconId = headIconId;
    OnHeadIdChangedEvent.Raise();
}

void HeadMgr::SetHeadBorderIconId(int headBorderId) {
    if (headInfo().headBorderId == headBorderId) return;
    headInfo().headBorderId = headBorderId;
    OnHeadBorderChangedEvent.Raise();
}

namespace {
const HeadConfigItem* Find(const std::map<int, HeadConfigItem>& dict, int id) {
    auto it = dict.find(id);
    return it == dict.end() ? nullptr : &it->second;
}
const HeadConfigItem* IconItem(int id) {
    // The platform picture has a fixed item of its own and is found even without a ConfigMgr.
    if (id == HeadConfig::kWXHeadIconConfigItem.id) return &HeadConfig::kWXHeadIconConfigItem;
    ConfigMgr* config = ConfigMgr::Instance();
    return config ? Find(config->headConfig.headIconDict, id) : nullptr;
}
const HeadConfigItem* BorderItem(int id) {
    ConfigMgr* config = ConfigMgr::Instance();
    return config ? Find(config->headConfig.headBorderDict, id) : nullptr;
}

// The rules after the platform picture's, shared by avatars and frames.
bool Unlocked(const HeadConfigItem* item, const std::vector<int>& forever,
              const std::map<std::string, int64_t>& phase) {
    if (!item) return false;
    if (item->type == 0) return true;
    // The level must be above unlockValue: 20 opens at level 21. For such an item the answer is
    // final, and grants are not consulted.
    if (item->unlockType == 1) return item->unlockValue < DataMgr::GetLevel();
    if (std::find(forever.begin(), forever.end(), item->id) != forever.end()) return true;
    // Timed grants are keyed by the id as text and still hold at the exact end time.
    auto it = phase.find(std::to_string(item->id));
    return it != phase.end() && it->second >= MyTimeUtils::Now();
}

void AddOnce(std::vector<int>& list, int id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

void AddDays(std::map<std::string, int64_t>& phase, const HeadConfigItem& item) {
    phase[std::to_string(item.id)] = MyTimeUtils::Now() + item.unlockValue * MyTimeUtils::kDayMs;
}
}  // namespace

bool HeadMgr::IsHeadIconUnlock(int headIconId) const {
    if (headIconId == kWXHeadIconId) return true;
    return Unlocked(IconItem(headIconId), headInfo().unlockedHeadIcons, headInfo().headIconPhase);
}

bool HeadMgr::IsHeadBorderUnlock(int headBorderId) const {
    return Unlocked(BorderItem(headBorderId), headInfo().unlockedHeadBorders,
                    headInfo().headBorderPhase);
}

void HeadMgr::AddForeverHeadIcon(int headIconId) {
    AddOnce(headInfo().unlockedHeadIcons, headIconId);
}

void HeadMgr::AddForeverHeadBorder(int headBorderId) {
    AddOnce(headInfo().unlockedHeadBorders, headBorderId);
}

void HeadMgr::AddPhaseHeadIcon(const HeadConfigItem& configItem) {
    AddDays(headInfo().headIconPhase, configItem);
}

void HeadMgr::AddPhaseHeadBorder(const HeadConfigItem& configItem) {
    AddDays(headInfo().headBorderPhase, configItem);
}

void HeadMgr::CheckHead() {
    // Only type 2 items are moved, and an id without a config item is left as it is. An expired
    // avatar falls back to the platform picture for an authorised player, otherwise to 1; a frame
    // falls back to 1.
    const HeadConfigItem* icon = IconItem(headInfo().headIconId);
    if (icon && icon->type == 2 && !IsHeadIconUnlock(icon->id))
        SetHeadIconId(headInfo().bAuth ? kWXHeadIconId : 1);
    const HeadConfigItem* border = BorderItem(headInfo().headBorderId);
    if (border && border->type == 2 && !IsHeadBorderUnlock(border->id)) SetHeadBorderIconId(1);
}

bool HeadMgr::IsProvinceUnset(const std::string& province) {
    return province.empty() || province == kUnknownProvince;
}

std::string HeadMgr::MatchProvince(const std::string& text) {
    for (const char* name : kProvinceList)
        if (text == name) return name;
    // Runs only when no name is equal: "广东省深圳市" contains "广东" and yields that name.
    for (const char* name : kProvinceList)
        if (text.find(name) != std::string::npos) return name;
    return kProvinceList[0];
}

void HeadMgr::GetProvinceByIp() {
    MyHttp* http = MyHttp::Instance();
    // A province the player picked in the profile is theirs: the lookup
    // only fills one in.
    if (!http || !IsProvinceUnset(headInfo().province)) return;
    // The lambda looks the manager up again because it may be gone when the reply comes. A failed
    // lookup leaves the province unset and uploads nothing.
    http->GetProvince([](bool ok, const std::string& text) {
        HeadMgr* self = HeadMgr::Instance();
        if (!ok || !self || !DataMgr::Instance()) return;
        // Chosen while the lookup was under way: still the player's.
        if (IsProvinceUnset(headInfo().province)) headInfo().province = MatchProvince(text);
        self->UploadHeadInfo();
    });
}

// Without a MyHttp instance nothing is sent.
void HeadMgr::UploadHeadInfo() const {
    if (MyHttp* http = MyHttp::Instance())
        http->UploadHeadInfo(headInfo().headIconId, headInfo().headBorderId, headInfo().province);
}
