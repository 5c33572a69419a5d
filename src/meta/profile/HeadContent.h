#pragma once
// The two tab pages of the profile: the avatar grid (the platform picture
// first, then avatars 1..N of the table) and the frame grid (frames 1..M).
// Each builds its cells from its template the first time it is shown.
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class ComponentFields;
class RectTransform;
}  // namespace eng
class UI_HeadItemBase;
class UI_UserProfile;

class HeadContentBase : public eng::Component {
  public:
    static constexpr int kColumns = 4;
    static constexpr float kCellStep = 150;

    // The profile the cells report to; the grid is built once it is shown.
    void Init(UI_UserProfile* profile);
    bool built() const { return _built; }
    const std::vector<UI_HeadItemBase*>& cells() const { return _cells; }

    static void Describe(eng::ComponentFields& f);

  protected:
    void OnEnable() override;
    virtual std::vector<int> Ids() const = 0;
    virtual void InitCell(UI_HeadItemBase& cell, int id, UI_UserProfile& profile) = 0;

  private:
    void Build();

    eng::PrefabPtr _pfItem;
    eng::RectTransform* _rtContainer = nullptr;
    eng::Weak<UI_UserProfile> _profile;
    std::vector<UI_HeadItemBase*> _cells;
    bool _built = false;
};

class HeadIconContent : public HeadContentBase {
  public:
    const char* TypeName() const override { return "HeadIconContent"; }
    static void Describe(eng::ComponentFields& f) { HeadContentBase::Describe(f); }

  protected:
    std::vector<int> Ids() const override;
    void InitCell(UI_HeadItemBase& cell, int id, UI_UserProfile& profile) override;
};

class HeadBorderContent : public HeadContentBase {
  public:
    const char* TypeName() const override { return "HeadBorderContent"; }
    static void Describe(eng::ComponentFields& f) { HeadContentBase::Describe(f); }

  protected:
    std::vector<int> Ids() const override;
    void InitCell(UI_HeadItemBase& cell, int id, UI_UserProfile& profile) override;
};
