#pragma once
// The app-wide notice board. Listeners add themselves when enabled (keeping
// the token) and remove themselves when disabled or closed. Raisers call the
// listeners in the order added; a raise in progress keeps its list.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

class EventMgr : public eng::Component {
  public:
    EventMgr();
    ~EventMgr() override;
    static EventMgr* Instance() { return sInstance; }
    const char* TypeName() const override { return "EventMgr"; }

    eng::Event<> GameEnterBackgroundEvent;
    eng::Event<> GameEnterForcegroundEvent;
    eng::Event<int> OnIAPBuySuccess;  // product id
    eng::Event<> OnBadgeRedPointEvent;
    eng::Event<> OnJourneyRedPointEvent;
    eng::Event<> OnYXQRedPointEvent;
    eng::Event<> OnSubscribRedPointEvent;
    eng::Event<> OnAddToAppRedPointEvent;
    eng::Event<> OnAddToDesktopRedPointEvent;
    eng::Event<> OnMenuRedPointEvent;
    eng::Event<> OnEmailRedPointEvent;
    eng::Event<> OnDailyEspecialShareEvent;
    eng::Event<> OnAuthEvent;
    eng::Event<int> OnCoinChangedEvent;  // coins now held
    eng::Event<> SubcribeAgreeEvent;
    eng::Event<> SubcribeDonotAgreeEvent;
    eng::Event<int, int> SubcribeTouchEvent;  // screen point

    void ExecuteGameEnterBackgroundEvent() { GameEnterBackgroundEvent.Raise(); }
    void ExecuteGameEnterForcegroundEvent() { GameEnterForcegroundEvent.Raise(); }
    void ExecuteOnIAPBuySuccess(int productId);
    void ExecuteOnBadgeRedPointEvent() { OnBadgeRedPointEvent.Raise(); }
    void ExecuteOnJourneyRedPointEvent() { OnJourneyRedPointEvent.Raise(); }
    // Each menu entry's dot also refreshes the menu button's dot.
    void ExecuteOnYXQRedPointEvent() { RaiseWithMenu(OnYXQRedPointEvent); }
    void ExecuteOnSubscribRedPointEvent() { RaiseWithMenu(OnSubscribRedPointEvent); }
    void ExecuteOnAddToAppRedPointEvent() { RaiseWithMenu(OnAddToAppRedPointEvent); }
    void ExecuteOnAddToDesktopRedPointEvent() { RaiseWithMenu(OnAddToDesktopRedPointEvent); }
    void ExecuteOnMenuRedPointEvent() { OnMenuRedPointEvent.Raise(); }
    void ExecuteOnEmailRedPointEvent() { RaiseWithMenu(OnEmailRedPointEvent); }
    void ExecuteOnDailyEspecialShareEvent() { OnDailyEspecialShareEvent.Raise(); }
    void ExecuteOnAuthEvent() { OnAuthEvent.Raise(); }
    // Passes UserItemMgr's unmasked coin count at the moment of the raise.
    void ExecuteOnCoinChangedEvent();
    void ExecuteSubcribeAgreeEvent() { SubcribeAgreeEvent.Raise(); }
    void ExecuteSubcribeDonotAgreeEvent() { SubcribeDonotAgreeEvent.Raise(); }
    void ExecuteSubcribeTouchEvent(int x, int y) { SubcribeTouchEvent.Raise(x, y); }

  private:
    void RaiseWithMenu(const eng::Event<>& entry) {
        entry.Raise();
        OnMenuRedPointEvent.Raise();
    }
    static inline EventMgr* sInstance = nullptr;
};
