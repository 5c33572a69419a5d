#pragma once
// The one-line toast that rises and vanishes. Lives on the long-lived boot
// object (its template: content/prefabs/ui/Toast). Plays on real time, so it
// runs on while the game is paused.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace eng {
class CanvasGroup;
class ComponentFields;
class RectTransform;
class Text;
}  // namespace eng

class ToastMgr : public eng::Component {
  public:
    ToastMgr();  // a second instance throws "====>ToastMgr Alreadt Exist!"
    ~ToastMgr() override;
    static ToastMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "ToastMgr"; }

    static constexpr float kTime = 1.2f;  // seconds the toast rises

    // Replaces any toast showing with this one, from the start position.
    void Tips(const std::string& msg);
    bool bAniming = false;

    static void Describe(eng::ComponentFields& f);

    eng::RectTransform* m_BgTransform = nullptr;
    eng::Text* m_lbTip = nullptr;
    eng::CanvasGroup* m_CanvasGroup = nullptr;

  protected:
    void Awake() override;

  private:
    eng::SequencePtr m_Tween;
    static inline ToastMgr* sInstance = nullptr;
};
