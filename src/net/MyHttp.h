#pragma once
// The game's one HTTP client: the game server, the partner token check, the
// remote config and the outside services. Every request runs as a routine
// on this component (a component of the boot object) and reports through
// its callback on the main thread; a reply counts only when it passes its
// endpoint's success test. Bodies, tokens and keys never reach the log.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/AAItem.h"
#include "data/RewardPair.h"
#include "engine/core/Component.h"
#include "engine/platform/Json.h"
#include "engine/render/Texture.h"
#include "net/RankData.h"

struct EmailInfo;

class MyHttp : public eng::Component {
  public:
    using TextCallback = std::function<void(bool success, const std::string& text)>;
    using BoolCallback = std::function<void(bool)>;
    using TextureCallback = std::function<void(eng::TexturePtr)>;
    using RankCallback = std::function<void(bool, RankDataPtr)>;
    using RankAwardCallback = std::function<void(bool, RankAwardPtr)>;
    using EmailListCallback =
        std::function<void(bool, std::shared_ptr<std::vector<std::shared_ptr<EmailInfo>>>)>;

    MyHttp();
    ~MyHttp() override;
    static MyHttp* Instance() { return sInstance; }
    const char* TypeName() const override { return "MyHttp"; }

    // ---- Settings (filled from eng::Settings when created) ----
    void InitPlatform();
    std::string BaseServerUrl;
    std::string m_LoginPath = "login";
    std::string m_UploadPath = "upload";
    std::string m_PassPath = "pass";
    std::string m_RankPath = "rank";
    std::string m_RankHistoryPath = "rankHistory";
    std::string m_RankAwardPath = "rankAward";
    std::string m_UserPath = "wxuser";
    std::string m_SharePath = "wxshare";
    std::string m_FriendsPath = "getShareFriends";
    std::string m_email = "EmailApi";
    std::string m_FeedBackPath = "feedback";
    std::string m_yxqDataPath = "getData";
    std::string m_payRecord = "partnerApi";
    std::string m_OnlineParamPath;   // full URL of the remote config file
    std::string m_ShareImageUrl;     // full URL of the share-material query
    std::string m_PartnerServerUrl;  // the token check's base (joined with m_payRecord)
    std::string m_ContentCheckHost;
    std::string m_IpLookupHost;
    std::string m_RedeemHost;

    static inline std::string kPlatformKey;  // "platform" of every body: a setting only
    static constexpr const char* kEmailGameName = "Vorn_kyt";
    static constexpr int kSuccess = 100;
    static inline std::string kAK;  // the content check's access key (a setting only)

    static constexpr const char* kContentCheckPath =
        "wechat/contentcheck/game_nickname_avatar_check";
    static constexpr const char* kRedeemPath = "prax/Exchange/drawAwards";
    static constexpr const char* kIpLookupPath = "api/iploc5/search/city";
    static constexpr const char* kJsonContentType = "application/json;charset=utf-8";

    // BaseServerUrl joined with a path.
    std::string ServerUrl(std::string_view path) const;

    // ---- Transport ----
    // Form-encoded JSON POST: the body percent-encoded byte by byte.
    eng::Routine AsyncPost(std::string url, std::string jsonstr, TextCallback callback,
                           int timeOutSeconds);
    // Raw JSON POST: the body's bytes unchanged; failures are not logged.
    eng::Routine AsyncPost2(std::string url, std::string jsonstr, TextCallback callback);
    eng::Routine AsyncGet(std::string url, TextCallback callback);
    // A picture; the callback is not called when the download fails.
    eng::Routine LoadRemoteTexture(std::string url, TextureCallback callback);
    void GetAvatar(const std::string& url, TextureCallback callback);
    void Post(std::string url, std::string jsonData, TextCallback callback, int timeOutSeconds);
    void Post2(std::string url, std::string jsonData, TextCallback callback);
    void Get(std::string url, TextCallback callback);

    // ---- Login ----
    int loginRetryCount = 0;         // login requests of this run that failed on the transport
    bool asyncLoginTimeOut = false;  // the watchdog fired: later login replies are ignored
    static inline bool sTestRelogin = false;
    int testRetryCount = 0;
    int loginAttempt = 0;  // raised by ResetLoginForRetry; older requests' replies are stale
    static constexpr double kLoginWatchdogSeconds = 6.3;
    static constexpr int kLoginTimeoutSeconds = 6;
    // Why the last server login reported failure, for the player (Chinese).
    std::string loginFailureText;
    // The player asked to try the server login again after a failure that
    // ends the chain: a fresh watchdog and transport count, and the replies
    // of every earlier request are ignored.
    void ResetLoginForRetry();

    void ZV_VerifyToken(std::string jsonstr, BoolCallback callback);
    void LoginWithOpenId(const std::string& openId, BoolCallback callback);
    void LoginWithCode(const std::string& code, BoolCallback callback);
    void UpdateSessionKey(const std::string& wxcode, BoolCallback callback);
    void EditorLogin(const std::string& testOpenId, BoolCallback callback);
    void InternelLogin(std::string url, std::string reqStr, BoolCallback callback);
    static void ExecuteLoginCallback(const BoolCallback& callback, bool flag);
    static std::string LoginBody(const std::string& code, const std::string& openId);
    static std::string VerifyTokenBody(const std::string& appId, const std::string& token);

    // ---- Remote config ----
    void GetOnlineConfig();

    // ---- Game-server endpoints ----
    void UploadGameData();
    void PassMainGame(int realLevel, int stepCount);
    void GetInviteInfo(std::function<void(int)> callback);
    void UploadSharerOpenId(const std::string& selfOpenId, const std::string& sharerOpenId);
    void GetRankAward(RankAwardCallback callback);
    void GetWeeklyRankData(const std::string& province, RankCallback callback);
    void GetLastWeeklyRankData(const std::string& province, RankCallback callback);
    void GetWorldRankData(const std::string& province, RankCallback callback);
    void GetEmail(const std::string& openId, EmailListCallback callback);
    void ReadEmail(const std::vector<std::string>& mailIds, BoolCallback callback);
    void DeleteEmail(const std::vector<std::string>& mailIds, BoolCallback callback);
    // The week card's daily reward list comes from the caller (UI_WeekCard's).
    void SendWCEmail(int day, const std::string& timeText, const std::vector<RewardPair>& daily,
                     BoolCallback callback);
    void UploadHeadInfo(int headIconId, int headBorderId, const std::string& province);
    void UploadUserInfo(std::string jsonstr, std::function<void()> successCallback);
    void UploadNameAndAvatartUrl(const std::string& nickName, const std::string& avatarUrl);

    // ---- Outside services ----
    // res: bool true/false from the service's verdict; empty when the service
    // could not be reached (no verdict, so not a refusal).
    AAItemPtr CheckAvatarAndNickName(const std::string& openId, const std::string& nickName,
                                     const std::string& avatarUrl);
    // res: std::vector<RewardPair> with at least one pair, or empty.
    AAItemPtr ChangeCdKeyAAItem(const std::string& openId, const std::string& exchangeCode);
    void GetProvince(std::function<void(bool, const std::string&)> callback);
    void GetShareInfo(std::function<void(const std::string&, const std::string&)> callback);
    void Subscribe(const std::string&, const std::string&, int) {}
    void CancelSubscribe(const std::string&, const std::string&, BoolCallback) {}
    void DecodeYXQData(const std::string&, const std::string&, const std::string&,
                       const std::string&, BoolCallback, bool) {}

    // Calls the callback, logging instead of passing on what it throws.
    static void ExecuteRankCallback(const RankCallback& callback, bool success, RankDataPtr data);

    // ---- Reply readers (pure; the endpoints and tests use them) ----
    enum class Board { Weekly, LastWeek, AllTime };
    struct SelfInfo {  // what the own row takes from the player, not the reply
        std::string wxHeadIconAddr, headName, playerAvatarUrl, playerNickName;
        int headIconId = 1, headBorderId = 1;
    };
    // Throws std::runtime_error with the reason when the reply does not read.
    static RankData ReadRankReply(const std::string& text, Board board, const SelfInfo& self);
    static RankAwardPtr ReadRankAward(const std::string& text);  // null: not code 100
    static std::vector<RewardPair> ReadRedeemAwards(const eng::JsonReader& awardList);
    // Null when the reply is not a mail list; a mail that does not read is
    // logged and left out.
    static std::shared_ptr<std::vector<std::shared_ptr<EmailInfo>>> ReadMailList(
        const std::string& text);

    // The login reply: the result, the player record and the save merge
    // (the login request calls it; tests and the fuzz target feed it text).
    void OnLoginReply(const std::string& text, const BoolCallback& callback);

  private:
    eng::Routine LoginRequest(std::string url, std::string reqStr, BoolCallback callback,
                              AAItemPtr watchdogItem);
    eng::Routine LoginWatchdog(AAItemPtr item, BoolCallback callback);
    void RequestRank(const std::string& path, const char* rankKind, const std::string& province,
                     Board board, RankCallback callback);
    static SelfInfo CurrentSelf(Board board);
    void MailCommand(const char* cmd, const std::vector<std::string>& mailIds, const char* errorLog,
                     BoolCallback callback);
    eng::Json PlayerBody() const;  // "openid", "platform"

    static inline MyHttp* sInstance = nullptr;
};
