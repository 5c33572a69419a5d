#pragma once
// Everything that would differ between hosts. This is the Android build: most
// answers are fixed and the ad, share and platform-page calls do nothing.
// The key-value store is reached only through here.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

struct KDParam;
struct SubscribeInfo;

class MyPlatformUtils {
  public:
    static inline int sLoginErrorCode = 0;
    static inline bool sIsRelogin = false;

    // Build queries.
    static bool IsWX() { return false; }
    static bool IsEditor() { return false; }
    static bool IsWX_IOS() { return false; }
    static bool IsWX_PC() { return false; }
    static bool IsWX_Devtools() { return false; }
    static bool IsDebug() { return sDebugBuild; }
    static bool IsAndroid() { return true; }
    static bool IsWX_Android() { return true; }
    static std::string GetVersion() { return "unknow"; }
    static bool IsVideoAdEnable() { return true; }
    static float GetExitBottomDistanceTop();
    static void Init() {}

    // Key-value store: ints and floats as the store's own, a bool as 1 or 0,
    // a long as its decimal text.
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetLong(const std::string& key, int64_t value);
    // A stored text that is not a decimal number reads as the default (logged).
    static int64_t GetLong(const std::string& key, int64_t defaultValue = 0);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static bool HasKey(const std::string& key);
    static void ClearKey(const std::string& key);

    // Rewarded video: the video player the host sets plays it and says
    // whether it was watched to the end; without one a video succeeds at once.
    static void PlayVideo(const KDParam& param, const std::function<void()>& successCallback);
    using VideoPlayer = std::function<void(std::function<void(bool watched)>)>;
    static void SetVideoPlayer(VideoPlayer player);
    static bool IsVideoPlaying();
    // Share succeeds at once on this host.
    static bool IsVideoOK() { return true; }
    static void Share(const KDParam& param, const std::function<void()>& successCallback);
    static void CheckShare() {}
    static void Vibrate() {}
    static void LongVibrate() {}

    // Platform pages and buttons of other hosts.
    static void ContactService() {}
    static void SetClipboard(const std::string&) {}
    static void UploadScore() {}
    static void ShowUserInfoButton(float, float, float, float) {}
    static void HideUserInfoButton() {}
    static void HideOpenData() {}
    static void ShowYXQ(float, float, float, float, const std::function<void()>&) {}
    static void HideYXQ() {}
    static void RegistTouchEnd() {}
    static void UnRegistTouchEnd() {}
    static void Subcribe() {}
    static void UpdateUserInfo() {}
    static void TestWXRelogin() {}
    static bool Contains(float, float, float, float, float, float) { return false; }
    static void CheckAddToMyApp(const std::function<void(bool)>& callback);
    static void CheckIsJoinClub(const std::function<void(bool)>& callback);
    static void InitSubscribeInfo(std::map<std::string, SubscribeInfo>& dictionary,
                                  const std::function<void()>& callback);
    static int TestCmd(const std::string&) { return 0; }

    // Analytics sinks: nothing leaves the device. A recorder set by tests
    // (or a future sink) sees every event.
    struct ReportedEvent {
        std::string call;  // "KDReport1", "KDReport2", "UMReport1", "UMReport2"
        std::string key;
        std::string value;
    };
    using ReportSink = std::function<void(const ReportedEvent&)>;
    static void SetReportSink(ReportSink sink);
    static void KDReport1(const std::string& key);
    static void KDReport2(const std::string& key, const std::string& value);
    static void UMReport1(const std::string& key);
    static void UMReport2(const std::string& key, const std::string& value);
    static void KDReportUserSetOnGameLogin(int, int, int) {}
    static void KDLogin(const std::string&) {}

    static void ShowInterstitialAd() {}
    static void ShowBannerAd() {}
    static void HideBanner() {}
    static bool NeedShowInterstitialAd(bool) { return true; }
    static bool NeedShowBannerAd(bool) { return true; }

    static void WXInfo(const std::string& text);

    // Development builds turn on the extra log lines.
    static inline bool sDebugBuild = false;
};
