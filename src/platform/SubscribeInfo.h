#pragma once
// One reminder-message template of the platform and whether the player accepted it.
#include <string>

struct SubscribeInfo {
    // Template ids of the platform; settings, filled at start-up.
    static inline std::string kPowerTemplateId = "LmRPwrFullReminder0000000000000000000000000";
    static inline std::string kVersionTemplateId = "LmRVersionUpdateReminder0000000000000000000";
    static inline std::string kActivityTemplateId = "LmRActivityOpenReminder00000000000000000000";

    std::string templateId;
    std::string title;
    std::string desc;
    int shift = 0;
    int value = 0;  // 1 << shift while accepted
    bool _accepted = false;

    SubscribeInfo() = default;
    SubscribeInfo(std::string id, bool accepted, std::string t, std::string d, int bitShift)
        : templateId(std::move(id)), title(std::move(t)), desc(std::move(d)), shift(bitShift) {
        SetAccepted(accepted);
    }
    void SetAccepted(bool flag) {
        _accepted = flag;
        value = flag ? (1 << shift) : 0;
    }
    bool IsAccept() const { return _accepted; }
    bool isPowerItem() const { return templateId == kPowerTemplateId; }
    bool isVersionItem() const { return templateId == kVersionTemplateId; }
    bool isActivityItem() const { return templateId == kActivityTemplateId; }
};
