#pragma once
// One cell of the profile's avatar or frame grid: the picture, a check mark
// on the chosen one, a lock on those not yet won, and the flag's sprite.
// Tapping an unlocked cell chooses it; a locked one says how it is won.
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "meta/profile/UIHeadState.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
}  // namespace eng
struct HeadConfigItem;
class UI_UserProfile;

class UI_HeadItemBase : public eng::Component {
  public:
    static constexpr const char* kSelectedLog = "====>本来就是选中状态,忽略";
    static constexpr const char* kRankToast = "通过排行榜获得!";
    static constexpr const char* kLevelToast = "通过关卡{0}获得!";
    // The toast of a locked cell; empty for an unlock type that says nothing.
    static std::string LockedTip(const HeadConfigItem& item);

    UIHeadState state() const { return _uiHeadState; }
    void SetProfile(UI_UserProfile* profile);
    int id() const { return _id; }
    void Btn_Click();

    static void Describe(eng::ComponentFields& f);

  protected:
    void ShowState(UIHeadState state);
    virtual bool IsUnlock(int id) const = 0;
    virtual const HeadConfigItem* Info(int id) const = 0;
    virtual void Choose(UI_UserProfile& profile, int id) = 0;
    UI_UserProfile* Profile() const;
    // Follows the profile's choice while enabled.
    void Listen();
    void StopListening();
    virtual eng::EventToken Subscribe(UI_UserProfile& profile) = 0;
    virtual void Unsubscribe(UI_UserProfile& profile, eng::EventToken token) = 0;
    void OnEnable() override { Listen(); }
    void OnDisable() override { StopListening(); }

    eng::Image* _imgIcon = nullptr;
    eng::GameObject* _objCheck = nullptr;
    eng::GameObject* _objLock = nullptr;
    eng::Image* _imgFlag = nullptr;
    eng::SpritePtr _spSelected, _spUnselected;
    int _id = 0;
    UIHeadState _uiHeadState = UIHeadState::Locked;
    eng::Weak<UI_UserProfile> _profile;
    eng::EventToken _selectToken = 0;
    bool _listening = false;
};

class UI_HeadIconItem : public UI_HeadItemBase {
  public:
    const char* TypeName() const override { return "UI_HeadIconItem"; }
    void Init(int headId, int curHeadIconId);
    void UpdateCurHeadIcon(int curSelectedId);
    static void Describe(eng::ComponentFields& f) { UI_HeadItemBase::Describe(f); }

  protected:
    void OnEnable() override;
    eng::EventToken Subscribe(UI_UserProfile& profile) override;
    void Unsubscribe(UI_UserProfile& profile, eng::EventToken token) override;
    bool IsUnlock(int id) const override;
    const HeadConfigItem* Info(int id) const override;
    void Choose(UI_UserProfile& profile, int id) override;

  private:
    void LoadPicture();
    bool _inited = false;
    std::string _initWXHeadUrl;
};

class UI_HeadBorderItem : public UI_HeadItemBase {
  public:
    const char* TypeName() const override { return "UI_HeadBorderItem"; }
    void Init(int borderId, int curBorderId);
    void UpdateCurHeadBorder(int selectedId);
    static void Describe(eng::ComponentFields& f) { UI_HeadItemBase::Describe(f); }

  protected:
    eng::EventToken Subscribe(UI_UserProfile& profile) override;
    void Unsubscribe(UI_UserProfile& profile, eng::EventToken token) override;
    bool IsUnlock(int id) const override;
    const HeadConfigItem* Info(int id) const override;
    void Choose(UI_UserProfile& profile, int id) override;
};
