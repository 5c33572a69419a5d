#pragma once
// The saving pot: while its remote-configured window runs, every won level
// drops 200 coins into the pot, and the player opens it in four stages by
// buying products 9001..9004, each once the pot holds that stage's amount.
// A newer period id, seen inside its window, starts with an empty pot.
//
// Screens read the state through the queries and listen to
// OnSavingPotChangedEvent (raised when coins drop in and when a stage is
// bought). A stage delivery reaches OnStagePurchased through the shell's
// product effects.
//
//   SavingPotMgr* pot = SavingPotMgr::Instance();
//   pot->Check();  // the home page, each time it is built
//   redPoint->SetActive(pot->HasRedPoint());
#include "data/ActivityWindow.h"
#include "data/FeatureInfos.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

struct OnlineConfig;

class SavingPotMgr : public eng::Component {
  public:
    SavingPotMgr();  // replaces any earlier instance
    ~SavingPotMgr() override;
    static SavingPotMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "SavingPotMgr"; }

    static constexpr int kStageCount = 4;
    // The coins the pot must hold to open stage 1, 2, 3 and 4.
    static constexpr int kStageArr[kStageCount] = {2800, 6000, 12400, 18800};
    static constexpr int kFirstStageProduct = 9001;
    static constexpr int kCoinPerWin = 200;

    // Data ready: binds the save's record.
    void Init();
    SavingPotInfo& savingPotInfo() { return *_savingPotInfo; }

    // ---- Window ----
    // Re-evaluates the window with the current remote config; inside it a
    // newer period id empties the pot.
    void Check();
    bool InActivity(const OnlineConfig& config);
    // Inside the window at the last Check and at the activity's start level.
    bool activityEnable() const;
    int GetActivityRestTimeSeconds() const;

    // ---- Pot ----
    // Adds the coins only while the activity is enabled.
    void CollectionCoin(int coin);
    int GetCoinInPot() const { return _savingPotInfo->coinInPot; }
    // Stages opened, read within 0..4.
    int GetBuyCount() const;
    // The next stage's amount, or -1 once all four are open.
    int GetNextStageCoin() const;
    // The home page's red point: not opened today, a stage left, and the pot
    // holds the next stage's amount.
    bool HasRedPoint() const;

    // ---- Purchases ----
    // 9001..9004 -> 1..4; 0 for any other product.
    static int StageOfProduct(int productId);
    // A delivered stage: the count rises to at least that stage and never
    // past it, so a duplicate delivery skips nothing. The shell asks for the save.
    void OnStagePurchased(int productId);

    eng::Event<> OnSavingPotChangedEvent;

  private:
    SavingPotInfo* _savingPotInfo = nullptr;
    ActivityWindow _window;
    static inline SavingPotMgr* sInstance = nullptr;
};
