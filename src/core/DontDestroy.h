#pragma once
// The boot object's own component. The object is named "DontDestroy",
// survives every scene change, carries the long-lived managers and receives
// the host's messages by its name. It loads the save, runs the start-up
// routine up to the main scene, runs the login chain, and turns the app's
// pause and resume into a save, an upload and the hub's events.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "net/OnlineConfig.h"
#include "net/RankData.h"

namespace eng {
class GameObject;
class Prefab;
}  // namespace eng

class DontDestroy : public eng::Component {
  public:
    static constexpr const char* kObjectName = "DontDestroy";
    // The open id of the last player whose login and save merge succeeded here.
    static constexpr const char* kVerifiedOpenIdKey = "sPlayerInfoOpenId";
    static constexpr const char* kLocalDataVersionKey = "LocalDataVersion";
    static constexpr double kConfigWaitSeconds = 0.5;
    static constexpr double kRetryLoginDelaySeconds = 0.5;

    DontDestroy();
    ~DontDestroy() override;
    static DontDestroy* Instance() { return sInstance; }
    const char* TypeName() const override { return "DontDestroy"; }

    // The boot object's template: the managers whose fields are set on it
    // (sprites, sounds); the rest are added in code, this component last.
    static constexpr const char* kTemplateKey = "prefabs/boot/DontDestroy";
    // The UI roots that live as long as the boot object.
    static constexpr const char* kUIMgrKey = "prefabs/ui/UIMgr";
    static constexpr const char* kToastKey = "prefabs/ui/Toast";
    // Makes the boot object from its template (a bare object without one),
    // names it "DontDestroy" and keeps it across scene loads.
    static eng::GameObject* CreateBootObject(const eng::Prefab* bootTemplate = nullptr);
    // Loads a template through the catalog into *out (null when it fails).
    static eng::Routine LoadTemplate(std::string key,
                                     std::shared_ptr<std::shared_ptr<eng::Prefab>> out);

    // ---- Shared state ----
    static inline bool sDebug = false;
    static inline bool sOnlineConfigOk = false;
    // The key-value store did not open: progress lives in memory only. The
    // player is told once, when the toast can first show.
    static inline bool sStoreUnavailable = false;
    static constexpr const char* kStoreUnavailableText = "存储无法打开，进度不会保存在本机";
    // The received remote config, or the defaults until one arrived.
    static const OnlineConfig& onlineConfig();
    static void SetOnlineConfig(OnlineConfig config);
    // Statics back to their start values (tests run many boots in one process).
    static void ResetStatics();

    bool gameDataReady = false;
    bool isReStart = false;
    bool isReportEnter = false;
    bool checkingNickName = false;

    // ---- Login chain ----
    std::function<void(bool)> successAc;
    bool isZVLogining = true;
    bool isLoginSuccess1 = false;  // the host signed the player in
    bool isLoginSuccess2 = false;  // the partner service accepted the token
    bool isLoginSuccess3 = false;  // the game server logged the player in
    bool isForceNeedGetServiceData = false;
    bool completeLogin = false;
    bool dataReadyStarted = false;
    // Readiness of what the data-ready step needs besides the login: the
    // config tables and the level-asset alias table.
    std::function<bool()> tablesReady;

    void StartLogin();
    void Login(std::function<void(bool)> callback);  // keeps the callback, asks the host
    void OnLoginCallback(bool success);
    void RetryLogin();
    void ReLoginZV();
    void LoginService();

    // A step that ends the chain without a retry of its own shows the player
    // why, in Chinese, and a retry on the loading screen; the retry runs the
    // chain again from that step (a new sign-in, or the server login).
    enum class LoginStep { SignIn, ServerLogin };
    void FailLogin(LoginStep step, const std::string& message);
    void RetryFailedLogin();
    bool loginFailed = false;
    LoginStep failedStep = LoginStep::SignIn;
    std::string loginFailureMessage;

    // ---- Host messages ----
    bool OnMessage(std::string_view method, const std::string& argument) override;
    void ReceiveLogin(const std::string& res);
    void OnZVLoginSuccess(const std::string& combinedParams);
    void OnUserInfo(const std::string& msg);
    void OnWXTouchEnd(const std::string& msg);
    void OnAgreeSubcribe();
    void OnDisAgreeSubcribe();
    void OutUserAccount(const std::string& msg);
    void UpdateInviteInfo(const std::string& friendOpenId);

    // Last week's award waiting for the home page (read by the ranking dialog).
    static inline RankAwardPtr sWeekRankAwardVO;
    // Last week's award is being asked for (the home arrival waits a moment for it).
    static inline bool sRankAwardAsking = false;

    bool IsGM() const;
    bool IsExamMode() const;
    bool IsIOSExamMode() const;
    void GetRankAwardInfo();
    void OnPass(const std::string& nickName, const std::string& avatarUrl);
    void OnFail();

    // ---- Pause and resume ----
    void OnEnterBackground();
    void OnEnterForceground();

    // ---- Start-up ----
    int64_t bootStartMs = 0;
    double bootElapsedMs = 0;  // the "spend" figure, once the main scene is asked for

  protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

  private:
    eng::Routine BootRoutine();
    eng::Routine ConfigWait();
    eng::Routine CreateUIRoots();
    eng::Routine PreloadHome();
    eng::Routine CheckNickName(std::string openId, std::string nickName, std::string avatarUrl);
    eng::Routine WaitOpenIdThenUpload(std::string friendOpenId);
    void OnVerifyToken(bool valid, const std::string& openId);

    static inline DontDestroy* sInstance = nullptr;
};
