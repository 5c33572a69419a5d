/*
 * Repeats one animation clip by passing control between a start-up coroutine and the clip's own
 * end. Awake resolves the animation and the clip name, Start waits out the delay and plays, and
 * On_AnimEnd schedules the next play.
 */
#include "meta/home/HomeBtnEffect.h"

#include <stdexcept>

#include "core/MyBehaviourExt.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/StrFormat.h"
#include "engine/render/Animation.h"

std::string HomeBtnEffect::ClipName(HomeBtnAnimName state) {
    switch (state) {
        case HomeBtnAnimName::Kefu:
            return "kefu";
        case HomeBtnAnimName::Vip:
            return "vip";
        case HomeBtnAnimName::Xybx:
            return "xybx";
        case HomeBtnAnimName::Zzbx:
            return "zzbx";
        case HomeBtnAnimName::Rank:
            return "rank";
        case HomeBtnAnimName::Endless:
            return "endless";
        case HomeBtnAnimName::YouXiQuan:
            return "youxiquan";
    }
    // The switch has no default, so a value such as 7, one past YouXiQuan, ends here. Awake makes
    // this call, so a bad _state throws there.
    throw std::logic_error(eng::StrFormat("未实现的:{0}", static_cast<int>(state)));
}

void HomeBtnEffect::Awake() {
    _animator = gameObject()->GetComponent<eng::Animation>();
    _animName = ClipName(_state);
}

void HomeBtnEffect::Start() {
    StartRoutine(FirstPlay());
}

eng::Routine HomeBtnEffect::FirstPlay() {
    if (_delay > 0) co_await eng::WaitSeconds(_delay);
    Play();
}

// Without an Animation component nothing plays.
void HomeBtnEffect::Play() {
    if (_animator) _animator->Play(_animName);
}

void HomeBtnEffect::On_AnimEnd() {
    MyBehaviourExt::DelayRun(this, _waitTime, [this] { Play(); });
}

void HomeBtnEffect::Describe(eng::ComponentFields& f) {
    // The names follow the enum's own order; keep both lists in step.
    f.Enum("_state", &HomeBtnEffect::_state,
           {"Kefu", "Vip", "Xybx", "Zzbx", "Rank", "Endless", "YouXiQuan"});
    f.Add("_delay", &HomeBtnEffect::_delay);
    f.Add("_waitTime", &HomeBtnEffect::_waitTime);
    f.Method("On_AnimEnd", &HomeBtnEffect::On_AnimEnd);
}
