// The mail service's commands.
#include <cstdio>

#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"

namespace {
eng::Json MailIds(const std::vector<std::string>& ids) {
    eng::Json list = eng::Json::array();
    for (const auto& id : ids) list.push_back(id);
    return list;
}

bool IsSuccessReply(const std::string& text) {
    auto r = eng::JsonReader::Parse(text);
    int code = 0;
    r.Req("code", code);
    return r.ok() && code == MyHttp::kSuccess;
}
}  // namespace

void MyHttp::MailCommand(const char* cmd, const std::vector<std::string>& mailIds,
                         const char* errorLog, BoolCallback callback) {
    eng::Json body;
    body["cmd"] = cmd;
    body["gameName"] = kEmailGameName;
    body["openid"] = PlayerInfo::Get().openId();
    body["readMailIds"] = MailIds(mailIds);
    Post(
        ServerUrl(m_email), eng::JsonWrite(body),
        [callback, errorLog](bool ok, const std::string& text) {
            if (!ok) MyLog::Error(errorLog);
            if (callback) callback(ok && IsSuccessReply(text));
        },
        0);
}

void MyHttp::ReadEmail(const std::vector<std::string>& mailIds, BoolCallback callback) {
    MailCommand("read", mailIds, "===>ReadEmail Error!", std::move(callback));
}

void MyHttp::DeleteEmail(const std::vector<std::string>& mailIds, BoolCallback callback) {
    MailCommand("del", mailIds, "===>DeleteEmail Error!", std::move(callback));
}

void MyHttp::SendWCEmail(int day, const std::string& timeText, const std::vector<RewardPair>& daily,
                         BoolCallback callback) {
    const std::string openId = PlayerInfo::Get().openId();
    if (openId.empty()) {
        MyLog::Error("openid is null or empty!");
        return;
    }
    const MyDateTime expire = MyTimeUtils::FromMs(MyTimeUtils::Now() + 10 * MyTimeUtils::kDayMs);
    char expireText[32];
    std::snprintf(expireText, sizeof expireText, "%04d-%02d-%02dT%02d:%02d", expire.year,
                  expire.month, expire.day, expire.hour, expire.minute);
    eng::Json rewards = eng::Json::array();
    for (const RewardPair& pair : daily)
        rewards.push_back(eng::Json{{"name", static_cast<int>(pair.rewardId)},
                                    {"value", day * pair.rewardCount}});
    eng::Json body;
    body["cmd"] = "add";
    body["gameName"] = kEmailGameName;
    body["emailType"] = "user";
    body["openid"] = openId;
    body["openIdArray"] = eng::Json::array({openId});
    body["emailTitle"] = "周卡每日奖励补领";
    body["emailContent"] = "尊敬的周卡用户," + timeText + "[周卡每日奖励]未领取,特此补发,请领取.";
    body["expireTime"] = expireText;
    body["rewards"] = std::move(rewards);
    Post(
        ServerUrl(m_email), eng::JsonWrite(body),
        [callback](bool ok, const std::string& text) {
            if (callback) callback(ok && text == "\"success\"");
        },
        0);
}
