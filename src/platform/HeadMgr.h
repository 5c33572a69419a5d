#pragma once
// The player's public face: avatar (from the collection, or -1 for the
// platform's own picture), frame, display name and province, saved as
// GameData.headInfo. Avatars and frames unlock for free, by level, for ever
// once granted (rewards 7000 / 7001 of type 1) or for a number of days (type
// 2). The province comes from the IP lookup while the player has none, and
// the profile (avatar, frame, province) is uploaded to "wxuser".
//
// For the screens: Get/SetHeadIconId, Get/SetHeadBorderIconId (the setters
// raise OnHeadIdChangedEvent / OnHeadBorderChangedEvent), IsHeadIconUnlock /
// IsHeadBorderUnlock, CheckHead() before showing the chosen ones, GetName(),
// GetProvince(), kProvinceList for pickers; the profile writes its chosen
// province to headInfo().province, which no later lookup overwrites.
#include <array>
#include <string>

#include "data/FeatureInfos.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

struct HeadConfigItem;

class HeadMgr : public eng::Component {
  public:
    HeadMgr();  // a second instance throws "====>HeadMgr Already Exist!"
    ~HeadMgr() override;
    static HeadMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "HeadMgr"; }

    static constexpr int kWXHeadIconId = -1;  // the platform's own picture
    static constexpr const char* kWorldRankName = "总榜";
    static constexpr const char* kUnknownProvince = "未知";
    // The order decides which name a looked-up text matches first.
    static constexpr std::array<const char*, 34> kProvinceList = {
        "北京",   "天津", "上海", "重庆", "新疆", "西藏", "宁夏", "内蒙古", "广西",
        "黑龙江", "吉林", "辽宁", "河北", "山东", "江苏", "安徽", "浙江",   "福建",
        "广东",   "海南", "云南", "贵州", "四川", "湖南", "湖北", "河南",   "山西",
        "陕西",   "甘肃", "青海", "江西", "香港", "澳门", "台湾"};
    static constexpr int kProvinceLookupLevel = 30;

    // Data ready: binds the save's record, fills what is missing from the
    // platform account, looks the province up or uploads the profile, then
    // runs the authorisation pass (DontDestroy::OnPass).
    void Init();
    // The save's own record: every change is part of the next save.
    static HeadInfo& headInfo();

    int GetHeadIconId() const { return headInfo().headIconId; }
    void SetHeadIconId(int headIconId);  // raises OnHeadIdChangedEvent when it changes
    int GetHeadBorderIconId() const { return headInfo().headBorderId; }
    void SetHeadBorderIconId(int headBorderId);  // raises OnHeadBorderChangedEvent
    const std::string& GetName() const { return headInfo().headName; }
    const std::string& GetProvince() const { return headInfo().province; }

    // An id the avatar table lacks is locked.
    bool IsHeadIconUnlock(int headIconId) const;
    bool IsHeadBorderUnlock(int headBorderId) const;
    void AddForeverHeadIcon(int headIconId);
    void AddForeverHeadBorder(int headBorderId);
    // Unlocked for item.unlockValue days from now; a new grant replaces the old end.
    void AddPhaseHeadIcon(const HeadConfigItem& configItem);
    void AddPhaseHeadBorder(const HeadConfigItem& configItem);
    // Moves the choice off a time-limited avatar or frame that has expired.
    void CheckHead();

    // Asks the IP lookup for the province while none is set, then uploads the
    // profile. A province already set (by the player or a lookup) stays.
    void GetProvinceByIp();
    // The list name a looked-up text stands for: equal, else the first
    // contained, else "北京".
    static std::string MatchProvince(const std::string& text);
    static bool IsProvinceUnset(const std::string& province);
    void UploadHeadInfo() const;

    eng::Event<> OnHeadIdChangedEvent;
    eng::Event<> OnHeadBorderChangedEvent;

  private:
    static inline HeadMgr* sInstance = nullptr;
};
