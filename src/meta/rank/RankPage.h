#pragma once
// What the weekly and the all-time page share: the load state with its
// loading, success, failure and no-data faces, the board's list, the
// province label and the player's own row. A page asks for one board at a
// time; every request remembers the choice it was made for (week and
// province), and a reply for a choice the player has since left is dropped
// and the board of the current choice asked for instead, so no list or own
// row of an earlier choice is shown under the new label.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "net/RankData.h"

namespace eng {
class ComponentFields;
class GameObject;
class Image;
class Text;
}  // namespace eng
class RankSVController;

enum class RankState { Loading = 0, LoadSuccess = 1, LoadFailed = 2 };

class RankPage : public eng::Component {
  public:
    // The board a request is for: `reqType` 0 this week, 1 last week (the
    // all-time page always 0), and the province ("总榜" for the whole country).
    struct Choice {
        int reqType = 0;
        std::string province;
        bool operator==(const Choice&) const = default;
    };

    void ReqRankData();
    // A picked province: a different one is shown and asked for.
    void OnProvinceChosen(const std::string& province);
    // On authorisation: the own row's name and avatar again.
    void RefreshMyHeadIconAndName();

    RankState rankState() const { return m_RankState; }
    bool requesting() const { return m_requesting; }
    const std::string& curProvince() const { return _curProvince; }
    const RankDataPtr& rankData() const { return _rankData; }

    void Btn_Retry();
    void Btn_Province();
    static void Describe(eng::ComponentFields& f);

  protected:
    virtual Choice CurrentChoice() const = 0;
    // Posts the request of a choice; the callback may run after the page is gone.
    virtual void Post(const Choice& choice, std::function<void(bool, RankDataPtr)> callback) = 0;
    // Where the reply's own row is kept; null when this choice keeps none.
    virtual RankItemData* SelfRowSlot(const Choice& choice) = 0;
    // The stored own row of the board shown, or null.
    virtual const RankItemData* ShownSelfRow() const = 0;
    virtual std::string PlaceText(const RankItemData& me) const = 0;
    virtual bool HasGlobalRank() const = 0;
    virtual void BeforeProvincePicker() {}

    void SetState(RankState state);
    void ShowProvince();
    void HideMe();
    void HideFaces();

    std::string _curProvince;
    std::string _myProvince;
    eng::GameObject* m_ObjMe = nullptr;

  private:
    void OnReply(const Choice& sent, bool success, RankDataPtr data);
    void ShowMe();

    eng::GameObject *_objLoading = nullptr, *_objSuccess = nullptr, *_objFailed = nullptr,
                    *_objNoData = nullptr;
    eng::Text *_lbProvince = nullptr, *_lbMeRank = nullptr, *_lbMeName = nullptr,
              *_lbMeScore = nullptr;
    eng::Image *_imgMeHead = nullptr, *_imgMeBorder = nullptr;
    RankSVController* _svController = nullptr;
    bool m_requesting = false;
    RankState m_RankState = RankState::Loading;
    RankDataPtr _rankData;
};
