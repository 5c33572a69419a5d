#pragma once
// The first scene's loading screen: a progress bar on a fake schedule, a
// full-screen login button and the filing button. It creates the boot
// object once.
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Button;
class ComponentFields;
class Image;
class Text;
}  // namespace eng

class Loading : public eng::Component {
  public:
    static constexpr float kFakeTime = 2.5f;
    static constexpr float kCreepStep = 0.001f;
    static constexpr float kCreepLimit = 0.98f;

    Loading();
    ~Loading() override;
    static Loading* Instance() { return sInstance; }
    const char* TypeName() const override { return "Loading"; }

    // The layout of the loading screen (catalog key of its template).
    static constexpr const char* kPrefabKey = "prefabs/boot/UI_Loading";
    // The first scene's content: the loading screen from its template (a
    // bare object with the component when the template cannot load).
    static void CreateLoadingScreen();
    static void Describe(eng::ComponentFields& f);

    // Clamps to 0..1, fills the bar and shows "{0}%" of the whole percents.
    void SetProgress(float progress);
    float progress() const { return m_progressValue; }
    const std::string& progressText() const { return m_progressText; }

    // The login button: a new host sign-in when none runs.
    void OnLoginMaskClick();
    // The filing button: the national ICP-filing page in the browser.
    void OnBeianClick();
    // A login step failed and nothing retries on its own: the message and a
    // visible retry button; the retry runs the chain again from that step.
    void ShowLoginFailure(const std::string& message);
    void HideLoginFailure();
    void OnRetryClick();

    eng::Weak<eng::Image> _imgProgress;
    eng::Weak<eng::Text> _lbProgress;
    eng::Weak<eng::Button> _loginMaskBtn;
    eng::Weak<eng::Button> _beianBtn;
    eng::Weak<eng::GameObject> _failPanel;
    eng::Weak<eng::Text> _lbFail;
    eng::Weak<eng::Button> _retryBtn;

    std::string testOpenId;
    bool mDeleteLocalData = false;

    bool m_isFakeProgress = false;
    float m_elpasedTime = 0;

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    eng::Routine LoadBootObject();
    eng::Routine FakeProgress();

    float m_progressValue = 0;
    std::string m_progressText;
    static inline Loading* sInstance = nullptr;
};
