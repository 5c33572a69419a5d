// The three ranking boards and the weekly rank award.
#include <algorithm>
#include <stdexcept>

#include "core/MyLog.h"
#include "data/DataMgr.h"
#include "net/MyHttp.h"
#include "platform/PlayerInfo.h"

namespace {

// The member addData is itself JSON text, so it is parsed a second time by a reader of its own.
// That reader's error is handed to holder through Fail, otherwise the caller's check would miss
// it. An inner text with only headIconId 5 gives avatar 5 and keeps frame 1.
AddData ReadAddData(const eng::JsonReader& holder) {
    std::string text;
    holder.Req("addData", text);
    AddData add;
    if (!holder.ok()) return add;
    auto inner = eng::JsonReader::Parse(text);
    inner.Opt("headIconId", add.headIconId).Opt("headBorderId", add.headBorderId);
    if (!inner.ok()) holder.Fail("addData: " + inner.error());
    return add;
}

// The all-time score is shown one lower than the server sends it and stops at 0: 58 becomes 57,
// while 1 and 0 both give 0. Both weekly boards use weekScore unchanged.
int BoardScore(const eng::JsonReader& row, MyHttp::Board board) {
    int score = 0;
    if (board == MyHttp::Board::AllTime) {
        row.Req("score", score);
        return std::max(score - 1, 0);
    }
    row.Req("weekScore", score);
    return score;
}

}  // namespace

// Errors gather in the reader and are thrown at the end, so a half-read board never leaves this
// method. The player's own row takes place and score from the reply, but picture and name from
// self.
RankData MyHttp::ReadRankReply(const std::string& text, Board board, const SelfInfo& self) {
    auto r = eng::JsonReader::Parse(text);
    int selfRank = 0;
    r.Req("selfRank", selfRank);
    auto selfData = r.Child("selfData");
    RankData data;
    RankItemData& me = data.myRankItemData;
    me.rank = selfRank;
    me.score = BoardScore(selfData, board);
    // The all-time board shows the platform account's picture and name, the weekly boards those of
    // the saved profile.
    if (board == Board::AllTime) {
        me.avatarUrl = self.playerAvatarUrl;
        me.name = self.playerNickName;
    } else {
        me.avatarUrl = self.wxHeadIconAddr;
        me.name = self.headName;
    }
    // Without a place last week, addData is not required of selfData and the saved avatar and
    // frame stand in. The weekScore read above is still required.
    if (board == Board::LastWeek && selfRank <= 0) {
        me.headIconId = self.headIconId;
        me.headBorderId = self.headBorderId;
    } else {
        const AddData add = ReadAddData(selfData);
        me.headIconId = add.headIconId;
        me.headBorderId = add.headBorderId;
    }
    // A reply without a rank array is no error: the list stays empty and the own row is still
    // returned.
    if (r.ok() && r.Has("rank") && r.value()["rank"].is_array()) {
        const auto rows = r.Items("rank");
        for (size_t i = 0; i < rows.size() && r.ok(); ++i) {
            const auto& row = rows[i];
            RankItemData item;
            // The place comes from the position in the array, so the first row gets 1 and the
            // server's order must be kept.
            item.rank = static_cast<int>(i) + 1;
            row.Req("avatarUrl", item.avatarUrl).Req("nickName", item.name);
            // The player's row is recognised by place alone: selfRank 3 matches index 2, and 0
            // matches nothing because places start at 1.
            if (item.rank == selfRank) item.name = self.playerNickName;
            const AddData add = ReadAddData(row);
            item.headIconId = add.headIconId;
            item.headBorderId = add.headBorderId;
            item.score = BoardScore(row, board);
            data.rankList.push_back(std::move(item));
        }
    }
    // One unreadable row is enough to reject the whole board.
    if (!r.ok()) throw std::runtime_error(r.error());
    return data;
}

// The board makes no difference to what is collected. Until a DataMgr exists, the fields taken
// from the save keep their SelfInfo defaults.
MyHttp::SelfInfo MyHttp::CurrentSelf(Board) {
    SelfInfo self;
    const PlayerInfo& player = PlayerInfo::Get();
    self.playerAvatarUrl = player.avatarUrl();
    self.playerNickName = player.nickName();
    if (DataMgr::Instance()) {
        const HeadInfo& head = DataMgr::GameData().headInfo;
        self.wxHeadIconAddr = head.wxHeadIconAddr;
        self.headName = head.headName.empty() ? player.nickName() : head.headName;
        self.headIconId = head.headIconId;
        self.headBorderId = head.headBorderId;
    }
    return self;
}

// An empty callback is ignored. A std::exception from a panel is logged here and does not reach
// the code handling the network reply.
void MyHttp::ExecuteRankCallback(const RankCallback& callback, bool success, RankDataPtr data) {
    if (!callback) return;
    try {
        callback(success, std::move(data));
    } catch (const std::exception& e) {
        MyLog::Error(std::string("===>ExecuteRankCallback Failed! msg:") + e.what());
    }
}

// Common path of the three boards. The board value is not sent: it travels in the lambda and
// decides how the reply is read. The request itself differs by path and rankKind, so the weekly
// and all-time boards share a path and differ only in "week" or "score".
void MyHttp::RequestRank(const std::string& path, const char* rankKind, const std::string& province,
                         Board board, RankCallback callback) {
    eng::Json body;
    body["openid"] = PlayerInfo::Get().openId();
    body["rank"] = rankKind;
    body["platform"] = kPlatformKey;
    body["province"] = province;
    Post(
        ServerUrl(path), eng::JsonWrite(body),
        [callback, board](bool ok, const std::string& text) {
            RankDataPtr data;
            if (ok) {
                try {
                    auto r = eng::JsonReader::Parse(text);
                    int code = 0;
                    r.Req("code", code);
                    if (!r.ok()) throw std::runtime_error(r.error());
                    // The code is checked before the ranking members are required, so a refusal by
                    // the server ends as a plain failure with null data and no log entry.
                    // CurrentSelf runs when the reply arrives, so a name changed since the request
                    // is the one shown.
                    if (code == kSuccess)
                        data = std::make_shared<RankData>(
                            ReadRankReply(text, board, CurrentSelf(board)));
                } catch (const std::exception& e) {
                    MyLog::Error(std::string("解析排行榜数据失败! msg:") + e.what());
                    data.reset();
                }
            }
            // Outside the parse guard, and once: a throwing panel must not be
            // told about a failure after it was handed the board.
            ExecuteRankCallback(callback, data != nullptr, data);
        },
        0);
}

void MyHttp::GetWeeklyRankData(const std::string& province, RankCallback callback) {
    RequestRank(m_RankPath, "week", province, Board::Weekly, std::move(callback));
}

void MyHttp::GetLastWeeklyRankData(const std::string& province, RankCallback callback) {
    RequestRank(m_RankHistoryPath, "week", province, Board::LastWeek, std::move(callback));
}

void MyHttp::GetWorldRankData(const std::string& province, RankCallback callback) {
    RequestRank(m_RankPath, "score", province, Board::AllTime, std::move(callback));
}

// Has three outcomes: null when the server's code is not kSuccess, an exception when a member
// can't be read, otherwise the record. The award's value is not judged here, so a record with
// value 0 also counts as success.
RankAwardPtr MyHttp::ReadRankAward(const std::string& text) {
    auto r = eng::JsonReader::Parse(text);
    int code = 0;
    r.Req("code", code);
    if (!r.ok()) throw std::runtime_error(r.error());
    if (code != kSuccess) return nullptr;
    auto week = r.Child("award").Child("week");
    auto vo = std::make_shared<RankAwardVO>();
    week.Req("value", vo->value).Req("rank", vo->rank).Req("time", vo->timeMs);
    if (!r.ok()) throw std::runtime_error(r.error());
    return vo;
}

// A failed transfer, a refusal and an unreadable reply look alike to the caller: false with a null
// record.
void MyHttp::GetRankAward(RankAwardCallback callback) {
    Post(
        ServerUrl(m_RankAwardPath), eng::JsonWrite(PlayerBody()),
        [callback](bool ok, const std::string& text) {
            RankAwardPtr vo;
            if (ok) {
                try {
                    vo = ReadRankAward(text);
                } catch (const std::exception&) {
                    MyLog::Error("解析排行榜数据失败!");
                }
            }
            if (callback) callback(vo != nullptr, vo);
        },
        0);
}
