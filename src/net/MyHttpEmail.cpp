// The mail service's commands.
#include <cstdio>
#include <stdexcept>

#include "core/MyLog.h"
#include "core/MyTimeUtils.h"
#include "data/EmailInfo.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"

namespace {
eng::Json MailIds(const std::vector<std::string>& ids) {
    // Starting from an explicit array means an empty id list still goes out as an array.
    eng::Json list = eng::Json::array();
    for (const auto& id : ids) list.push_back(id);
    return list;
}

// Accepts a reply only when it parses, holds a code and that code is 100. It serves the read and
// delete commands; SendWCEmail is answered in another form and has its own test.
bool IsSuccessReply(const std::string& text) {
    auto r = eng::JsonReader::Parse(text);
    int code = 0;
    r.Req("code", code);
    return r.ok() && code == MyHttp::kSuccess;
}
}  // namespace

namespace {
// A member that may be a string or a number, as its text.
std::string TextOf(const eng::JsonReader& mail, const char* key) {
    // Read untyped first, so that either form passes: the text "12" and the number 12 both come
    // out as 12.
    eng::Json value;
    mail.Req(key, value);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return value.dump();
    // Fails only a reader that is still ok, so a missing member keeps its first error.
    if (mail.ok()) mail.Fail(std::string(key) + " is neither text nor a number");
    return {};
}

// Builds one mail or throws with the reader's error. A failed read is recorded on `mail` and the
// code carries on, so the filled fields count only once the last mail.ok() check has passed.
std::shared_ptr<EmailInfo> ReadMail(const eng::Json& json) {
    auto mail = eng::JsonReader::Of(json);
    auto info = std::make_shared<EmailInfo>();
    info->emailId = TextOf(mail, "emailID");
    mail.Req("emailType", info->emailType);
    info->xopenId = TextOf(mail, "openid");
    info->title = TextOf(mail, "emailTitle");
    info->content = TextOf(mail, "emailContent");
    std::string stamp;
    mail.Req("serverTimeStamp", stamp).Req("status", info->status);
    if (mail.ok()) {
        if (auto when = EmailInfo::ParseIsoDateTime(stamp))
            info->createTime = *when;
        else
            mail.Fail("serverTimeStamp is not a date-time: " + stamp);
    }
    if (mail.ok())
        for (const auto& reward : mail.Items("rewards")) {
            int id = 0, count = 0;
            reward.Req("name", id).Req("value", count);
            // Testing `mail` here relies on the row readers reporting to the reader they came
            // from. A row that reads but is no valid reward is skipped and the mail kept.
            if (mail.ok() && EmailInfo::IsValidReward(id, count))
                info->rewardList.push_back({static_cast<RewardID>(id), count});
        }
    if (!mail.ok()) throw std::runtime_error(mail.error());
    return info;
}
}  // namespace

std::shared_ptr<std::vector<std::shared_ptr<EmailInfo>>> MyHttp::ReadMailList(
    const std::string& text) {
    auto r = eng::JsonReader::Parse(text);
    int code = 0;
    r.Req("code", code);
    if (!r.ok() || code != kSuccess || !r.Has("UMail") || !r.Has("GMail")) return nullptr;
    auto list = std::make_shared<std::vector<std::shared_ptr<EmailInfo>>>();
    // The result holds the UMail entries first, then the GMail entries. If GMail is not an array,
    // the mails already read from UMail are dropped too.
    for (const char* box : {"UMail", "GMail"}) {
        const eng::Json& mails = r.value()[box];
        if (!mails.is_array()) return nullptr;
        for (const eng::Json& mail : mails) {
            try {
                list->push_back(ReadMail(mail));
            } catch (const std::exception& e) {
                MyLog::Error(std::string("===>GetEmailInfoFromJsonData Error:") + e.what());
            }
        }
    }
    return list;
}

void MyHttp::GetEmail(const std::string& openId, EmailListCallback callback) {
    eng::Json body;
    body["cmd"] = "load";
    body["gameName"] = kEmailGameName;
    body["openid"] = openId;
    Post(
        ServerUrl(m_email), eng::JsonWrite(body),
        [callback](bool ok, const std::string& text) {
            if (!ok) MyLog::Error("===>GetEmail Error!");
            auto list = ok ? ReadMailList(text) : nullptr;
            // A failed transport and an unreadable reply both arrive as false with a null list;
            // two empty boxes arrive as true with an empty list.
            if (callback) callback(list != nullptr, list);
        },
        0);
}

// `errorLog` is captured as a bare pointer and used when the reply comes, so it must outlive the
// request; both callers pass string literals.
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

// Mails the current player the daily rewards multiplied by `day`: a count of 50 with day 3 goes
// out as 150. With no open id it logs and returns without calling the callback.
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
            // The add command answers with a bare JSON string, quotes included, so the whole text
            // is compared instead of reading a code.
            if (callback) callback(ok && text == "\"success\"");
        },
        0);
}
