/*
 * Holds the decisions of code redemption as plain functions without state. RouteFor trims the
 * input and picks the path for it. For a reply, the rewards are meant to pass through Grantable
 * first, and RouteForReply then chooses how to present what is left.
 */
#include "meta/redeem/RedeemRules.h"

namespace RedeemRules {

std::vector<RewardPair> NewcomerGift() {
    return {{RewardID::Coin, 200}, {RewardID::Infinite_Power, 30}};
}

// Only the ends are trimmed; inner blanks stay. For " AB12 " a is 1 and b is 4, so 4 characters
// are kept. Input of blanks alone gives an empty string.
std::string TrimCode(std::string_view input) {
    const char* ws = " \t\r\n";
    const size_t a = input.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    const size_t b = input.find_last_not_of(ws);
    return std::string(input.substr(a, b - a + 1));
}

InputRoute RouteFor(std::string_view input, std::string_view newcomerCode, bool newcomerUsed) {
    const std::string code = TrimCode(input);
    if (code.empty()) return InputRoute::Empty;
    // The match is exact, including case; a used newcomer code is reported as such and doesn't go
    // on to the service.
    if (!newcomerCode.empty() && code == newcomerCode)
        return newcomerUsed ? InputRoute::NewcomerUsed : InputRoute::Newcomer;
    return InputRoute::Service;
}

// A count of 0 or below is refused whatever the id; ids not listed pass only if they are prop
// rewards.
bool IsGrantable(const RewardPair& pair) {
    if (pair.rewardCount <= 0) return false;
    switch (pair.rewardId) {
        case RewardID::Coin:
        case RewardID::Power:
        case RewardID::Infinite_Power:
        case RewardID::Power_UpperLimit:
        case RewardID::VIP1:
        case RewardID::VIP2:
        case RewardID::VIP3:
        case RewardID::WeekCard:
        case RewardID::IgnoreVideoCard:
        case RewardID::HeadIcon:
        case RewardID::HeadBorder:
            return true;
        default:
            return pair.IsPropReward();
    }
}

std::vector<RewardPair> Grantable(const std::vector<RewardPair>& rewards) {
    std::vector<RewardPair> out;
    for (const RewardPair& r : rewards)
        if (IsGrantable(r)) out.push_back(r);
    return out;
}

ReplyRoute RouteForReply(const std::vector<RewardPair>& grantable) {
    if (grantable.empty()) return ReplyRoute::Failed;
    // The special routes need exactly one reward: VIP1 alone gives Vip, but VIP1 with coins gives
    // Goods.
    if (grantable.size() == 1) {
        switch (grantable.front().rewardId) {
            case RewardID::VIP1:
            case RewardID::VIP2:
            case RewardID::VIP3:
                return ReplyRoute::Vip;
            case RewardID::WeekCard:
                return ReplyRoute::WeekCard;
            default:
                break;
        }
    }
    return ReplyRoute::Goods;
}

}  // namespace RedeemRules
