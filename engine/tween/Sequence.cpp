/*
 * Runs child tweens and callbacks from a single clock. The adding methods record each item with
 * its start time and stretch duration_ to cover it. Apply turns the sequence's own eased progress
 * into a timeline position, and Drive moves the children there and fires the callbacks it passes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

namespace eng {

Sequence::Sequence() : Tween(0) {
    ease_ = Ease::Linear;  // children carry their own eases
}

SequencePtr Sequence::Self() {
    return std::static_pointer_cast<Sequence>(shared_from_this());
}

void Sequence::Place(double at, TweenPtr tween) {
    if (!tween) return;
    tween->nested_ = true;
    // An endless child would make duration_ infinite, so this must come before FullDuration is
    // read.
    if (tween->loops_ < 0) tween->loops_ = 1;
    duration_ = static_cast<float>(std::max<double>(duration_, at + tween->FullDuration()));
    items_.push_back({at, std::move(tween), {}});
}

SequencePtr Sequence::Append(TweenPtr tween) {
    lastStart_ = duration_;
    Place(duration_, std::move(tween));
    return Self();
}

SequencePtr Sequence::Join(TweenPtr tween) {
    Place(lastStart_, std::move(tween));
    return Self();
}

SequencePtr Sequence::Insert(float at, TweenPtr tween) {
    lastStart_ = at;
    Place(at, std::move(tween));
    return Self();
}

SequencePtr Sequence::AppendInterval(float seconds) {
    // Set before duration_ grows: after a 0.2 s step and a 0.1 s interval, Join starts at 0.2, not
    // 0.3.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return Self();
}

SequencePtr Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(duration_, std::move(fn));
}

SequencePtr Sequence::InsertCallback(float at, std::function<void()> fn) {
    lastStart_ = at;
    duration_ = std::max(duration_, at);
    items_.push_back({at, nullptr, std::move(fn)});
    return Self();
}

void Sequence::Apply(float, float eased) {
    Drive(static_cast<double>(eased) * duration_);
}

void Sequence::OnRewound() {
    Drive(0);
    position_ = -1;  // callbacks at the start fire again on the next loop
}

void Sequence::OnKilled() {
    for (auto& item : items_)
        if (item.tween) item.tween->Kill();
}

void Sequence::Drive(double time) {
    const double previous = position_;
    position_ = time;
    auto driveChild = [&](const Item& item) {
        Tween& child = *item.tween;
        double local = std::clamp(time - item.at, 0.0, child.FullDuration());
        // A started child is skipped while its clamped time stays the same; an unstarted one waits
        // for its start time.
        if (child.started_ ? local == child.elapsed_ : time < item.at) return;  // no change
        child.Goto(local);
    };
    // Callbacks fire after previous and up to time inclusive, so one exactly on a step's end is
    // not fired again by the next step.
    if (time >= previous) {
        for (size_t i = 0; i < items_.size() && !killed_; ++i) {
            const Item& item = items_[i];
            if (item.tween) {
                driveChild(item);
            } else if (previous < item.at && item.at <= time && item.callback) {
                // The callback may add items and reallocate items_, so a copy is run.
                auto fn = item.callback;
                fn();
            }
        }
    } else {  // backwards: a rewind or the return leg of a yoyo
        // Goes last to first, so where children share a property the earliest one writes last.
        for (size_t i = items_.size(); i-- > 0 && !killed_;)
            if (items_[i].tween && items_[i].tween->started_) driveChild(items_[i]);
    }
}

}  // namespace eng
