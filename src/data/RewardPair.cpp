/*
 * Turns a reward kind into readable text for messages, each named kind giving its enumerator's
 * spelling and other values falling through to their number.
 */
#include "data/RewardPair.h"

std::string RewardIDName(RewardID id) {
    // The switch has no default, so a compiler with switch warnings on can point out a newly added
    // RewardID that lacks a case here.
    switch (id) {
        case RewardID::Coin:
            return "Coin";
        case RewardID::Power:
            return "Power";
        case RewardID::Infinite_Power:
            return "Infinite_Power";
        case RewardID::Prop_FrozenTime:
            return "Prop_FrozenTime";
        case RewardID::Prop_Bomb:
            return "Prop_Bomb";
        case RewardID::Prop_Hammer:
            return "Prop_Hammer";
        case RewardID::Prop_Vacuum:
            return "Prop_Vacuum";
        case RewardID::Prop_Sandglass:
            return "Prop_Sandglass";
        case RewardID::Prop_Infinite_Sandglass:
            return "Prop_Infinite_Sandglass";
        case RewardID::Prop_FlyingThunder:
            return "Prop_FlyingThunder";
        case RewardID::Prop_Infinite_FlyingThunder:
            return "Prop_Infinite_FlyingThunder";
        case RewardID::Power_UpperLimit:
            return "Power_UpperLimit";
        case RewardID::VIP1:
            return "VIP1";
        case RewardID::WeekCard:
            return "WeekCard";
        case RewardID::VIP2:
            return "VIP2";
        case RewardID::VIP3:
            return "VIP3";
        case RewardID::HomeBg:
            return "HomeBg";
        case RewardID::IgnoreVideoCard:
            return "IgnoreVideoCard";
        case RewardID::HeadIcon:
            return "HeadIcon";
        case RewardID::HeadBorder:
            return "HeadBorder";
    }
    // Reached by values cast from a plain int, as the prop errors in UserItemMgr do: 3009 gives
    // "3009", so a bad id still shows in the message.
    return std::to_string(static_cast<int>(id));
}
