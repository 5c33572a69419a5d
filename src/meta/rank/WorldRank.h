#pragma once
// The all-time board of the whole country ("总榜") or one province; locked
// at level 50 and below, where nothing is asked for.
#include <optional>

#include "meta/rank/RankPage.h"

class WorldRank : public RankPage {
  public:
    const char* TypeName() const override { return "WorldRank"; }
    bool locked() const { return _locked; }
    static void Describe(eng::ComponentFields& f);

  protected:
    void Start() override;
    Choice CurrentChoice() const override { return {0, _curProvince}; }
    void Post(const Choice& choice, std::function<void(bool, RankDataPtr)> callback) override;
    RankItemData* SelfRowSlot(const Choice& choice) override;
    const RankItemData* ShownSelfRow() const override;
    std::string PlaceText(const RankItemData& me) const override;
    bool HasGlobalRank() const override { return true; }

  private:
    eng::GameObject* _objLocked = nullptr;
    bool _locked = false;
    std::optional<RankItemData> _myRankData;
};
