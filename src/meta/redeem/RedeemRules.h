#pragma once
// What the redeem dialog does with a typed code and with the service's reply,
// kept apart from the panel so every outcome can be checked without a screen.
#include <string>
#include <string_view>
#include <vector>

#include "data/RewardPair.h"

namespace RedeemRules {

inline constexpr const char* kEmptyToast = "请输入兑换码.";
inline constexpr const char* kUsedToast = "兑换码已使用!";
inline constexpr const char* kFailedToast = "兑换失败!";
inline constexpr const char* kSuccessTitle = "兑换成功";

// The newcomer gift: 200 coins and 30 minutes of infinite energy.
std::vector<RewardPair> NewcomerGift();

enum class InputRoute { Empty, Newcomer, NewcomerUsed, Service };
// The code compared is the trimmed input; the newcomer code matches exactly
// (case included), anything else goes to the redeem service.
InputRoute RouteFor(std::string_view input, std::string_view newcomerCode, bool newcomerUsed);
std::string TrimCode(std::string_view input);

// True for a reward the wallet has a rule for, with a count above 0.
bool IsGrantable(const RewardPair& pair);
// The reply's rewards the wallet can grant, in order; the rest is dropped so
// a grant never stops half-way.
std::vector<RewardPair> Grantable(const std::vector<RewardPair>& rewards);

enum class ReplyRoute { Failed, Vip, WeekCard, Goods };
// What a (filtered) reply leads to: nothing left is a failure, a single VIP
// or week-card reward is a product delivery, the rest goes to the goods dialog.
ReplyRoute RouteForReply(const std::vector<RewardPair>& grantable);

}  // namespace RedeemRules
