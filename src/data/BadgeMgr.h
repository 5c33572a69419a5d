#pragma once
// The badge pass: a season of 30 grades per calendar month. Won levels from
// level 35 on earn badges (the level's difficulty); enough badges raise the
// grade by one, and each grade reached unlocks a free reward and, for a
// player who bought the pass this season (VIP), a VIP reward. A VIP at grade
// 30 fills an extra box worth 100 coins per 10 badges, paid up to 100,000.
// A new season (another month, or the same month of another year) resets
// the pass at the next start and keeps last season's unclaimed extra box as
// a pending pay-out, saved together with the reset.
//
// Screens read the state through the queries and change it only through the
// claims below; each claim checks its mark first, grants and marks together
// and asks for a save. The home button's red point listens to
// EventMgr::OnBadgeRedPointEvent, raised after every claim and purchase.
//
//   BadgeMgr* badge = BadgeMgr::Instance();
//   if (badge->GetFreeState(grade) == RewardState::FinishUnClaimed) badge->ClaimFreeReward(grade);
//   fill->SetFillAmount(badge->GetGradeProgress());
#include <vector>

#include "data/FeatureInfos.h"
#include "data/RewardPair.h"
#include "data/RewardState.h"
#include "engine/core/Component.h"

class BadgeMgr : public eng::Component {
  public:
    BadgeMgr();  // a second instance throws "===>BadgeMgr Already Exist!"
    ~BadgeMgr() override;
    static BadgeMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "BadgeMgr"; }

    static constexpr int kVipType1 = 1;
    static constexpr int kVipType2 = 2;
    static constexpr int kVipType3 = 3;
    static constexpr int kBadgeRate = 100;         // coins per 10 extra badges
    static constexpr int kMaxExtraCount = 100000;  // the extra box's pay-out cap, in coins
    static constexpr int kMaxGrade = 30;
    static constexpr int kOpenLevel = 35;

    // Data ready (after UserItemMgr): binds the save's record and rolls the
    // season; a roll is saved at once.
    void Init();
    BadgeInfo& badgeInfo() { return *_badgeInfo; }
    const BadgeInfo& badgeInfo() const { return *_badgeInfo; }

    // ---- Play ----
    // A won level: badges from level 35 on, at most one grade-up per win.
    void CheckBadgeWhenWin(int passedLevel, int badgeCount);

    // ---- Queries ----
    bool IsOpen() const;  // the player's level is at least kOpenLevel
    bool IsVip() const { return _badgeInfo->lastBuyTimeMs > 0; }
    int GetVipType() const { return _badgeInfo->vipType; }
    int GetGrade() const { return _badgeInfo->grade; }
    int GetBadgetCount() const { return _badgeInfo->badgeCount; }
    // Badges the next grade needs, exp(grade + 1); 0 at grade 30.
    int GetNextGradeExp() const;
    // The grade bar's fill, 0..1: badges over the next grade's exp; 1 at
    // grade 30 and for a grade whose exp is 0.
    float GetGradeProgress() const;
    // The extra box's value in coins (not capped: the claim and the pay-out are).
    int GetExtraBoxCoin() const { return _badgeInfo->extraBadgeCount / 10 * kBadgeRate; }

    // ---- Grade rewards ----
    bool IsFreeClaimed(int grade) const { return HasBit(grade, kFreeBit); }
    bool IsVipClaimed(int grade) const { return HasBit(grade, kVipBit); }
    void SetFreeClaimed(int grade) { SetBit(grade, kFreeBit); }
    void SetVipClaimed(int grade) { SetBit(grade, kVipBit); }
    // A slot's state: locked until the grade is reached (the VIP slot also
    // until the pass is bought), then claimable until claimed.
    RewardState GetFreeState(int grade) const;
    RewardState GetVipState(int grade) const;
    // Grants the grade's free or VIP rewards through the shell (with their
    // flights to the home counters) and marks them, then asks for a save and
    // raises the red point. False, with nothing granted, unless claimable.
    bool ClaimFreeReward(int grade);
    bool ClaimVipReward(int grade);
    // The home button's red point: unclaimed rewards of grades 0..grade
    // (VIP ones only for a VIP).
    int GetUnclaimedRewardCount() const;

    // ---- Extra box ----
    // A VIP's box that holds the full 100,000 coins and was not claimed.
    bool CanClaimExtraBox() const;
    // Adds 100,000 coins, marks the box, raises the coin-changed event and
    // asks for a save. The coin flight is the screen's.
    bool ClaimExtraBox();
    // Last season's unclaimed box, waiting for the home pop-up chain.
    int willAccordCoin() const { return _badgeInfo->willAccordCoin; }
    // Pays the pending coins out (coins added, coin-changed event, save
    // request) and returns them; 0 when nothing was pending.
    int PayOutWillAccordCoin();

    // ---- VIP ----
    // 4001 -> 1, 4003 -> 2, 4004 -> 3; 0 for any other product.
    static int VipTypeOfProduct(int productId);
    // A bought or granted pass: 4001 renews the purchase; 4003 also adds 25
    // grades; 4004 also fills grade 30 and the extra box.
    void ApplyVipProduct(int productId);
    // Renews the purchase now; a lower tier bought later keeps the higher.
    void UpdateBuyTimeMs(int vipType);
    void CJVipAddGrade();             // grade + 25, at most 30
    void FullGradeAndFillExtraBox();  // grade 30, extra box at least full

  private:
    static constexpr int kFreeBit = 1;
    static constexpr int kVipBit = 2;
    bool HasBit(int grade, int bit) const;
    void SetBit(int grade, int bit);
    // Exp of a grade from the block_pass table; -1 (logged) when it lacks the row.
    int ExpOf(int grade) const;
    // One pending grade-up at most.
    void TryGradeUp();
    void RollSeason();
    bool ClaimGradeReward(int grade, bool vip);

    BadgeInfo* _badgeInfo = nullptr;
    static inline BadgeMgr* sInstance = nullptr;
};
