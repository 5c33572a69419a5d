#pragma once
// The weekly board of one province, this week or last week: the week
// switch, the rest time of this week (or last week's dates) and the own row
// kept per week.
#include <optional>

#include "meta/rank/RankPage.h"

class WeekRank : public RankPage {
  public:
    const char* TypeName() const override { return "WeekRank"; }
    int reqType() const { return _reqType; }

    void Btn_ToggleRank();
    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    void Update() override;
    Choice CurrentChoice() const override { return {_reqType, _curProvince}; }
    void Post(const Choice& choice, std::function<void(bool, RankDataPtr)> callback) override;
    RankItemData* SelfRowSlot(const Choice& choice) override;
    const RankItemData* ShownSelfRow() const override;
    std::string PlaceText(const RankItemData& me) const override;
    bool HasGlobalRank() const override { return false; }
    void BeforeProvincePicker() override;

  private:
    void UpdateToggleLabel();
    void UpdateRestTime();
    void HideTip();

    eng::Text *_lbToggle = nullptr, *_lbRestTime = nullptr;
    int _reqType = 0;
    float _elapsedTime = 0;
    int _restTimeSeconds = 0;
    std::optional<RankItemData> _myRankData, _myLastWeekRankData;
};
