/*
 * Animates values over time with pooled slots, to which a Tween is a mere handle of index and
 * generation. The setters look the slot up and do nothing if it is gone. AdvanceTweens adds the
 * frame's time to the top-level tweens, and Seek turns that time into a loop, a position and a
 * value. A sequence has no value of its own: it passes its position on to its children. Ended
 * tweens are freed after all have been advanced, so callbacks may make, kill or restart tweens
 * meanwhile.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <deque>
#include <limits>

#include "engine/PerRun.h"
#include "engine/time/Time.h"

namespace engine {

/// Holds every tween. Slots are reused, so that starting a tween allocates nothing once the pool has grown.
struct TweenPool {
    struct Slot;
    // The start is where the child begins within the sequence, with the child's own delay already
    // added.
    struct Child {
        Slot* slot;
        double start;
    };

    struct Slot {
        unsigned index = 0, generation = 1;
        Ref<Tracked> target;
        /// A sequence has no setter.
        std::function<Vec4()> get;
        std::function<void(Vec4)> set;
        std::function<void()> onUpdate, onComplete;
        std::vector<Child> children;
        Vec4 from{0}, to{0};
        // A speed-based tween holds its speed in the duration until it first runs.
        double delay = 0, duration = 0, lastAppended = 0;
        int loops = 1;
        Loop kind = Loop::Restart;
        Ease ease = Ease::OutQuad;
        bool realTime = false, speedBased = false, inSequence = false;

        /// `elapsed` includes the delay; `position` is the time within the loop numbered `loop`.
        double elapsed = 0, position = 0;
        long loop = 0;
        bool started = false, completed = false, paused = false, killed = false;

        // Endless loops have a negative count; their total is never reached.
        double Total() const { return loops < 0 ? std::numeric_limits<double>::infinity() : duration * loops; }
        bool IsBackward(long number) const { return kind == Loop::Yoyo && number % 2 == 1; }
    };

    // A deque, since growing it at the end leaves the slots where they are. The lists and the
    // children hold pointers to them.
    std::deque<Slot> slots;
    std::vector<Slot*> spare;
    /// In the order of their making.
    std::vector<Slot*> running;

    Tween Make(Tracked& target) {
        if (spare.empty()) Grow();
        Slot& slot = *running.emplace_back(spare.back());
        spare.pop_back();
        slot.target = target;
        return {slot.index, slot.generation};
    }

    void Grow() {
        constexpr int kStep = 256;
        for (int i = 0; i < kStep; ++i) spare.push_back(&slots.emplace_back(Slot{static_cast<unsigned>(slots.size())}));
        // Free hands this storage on to the next user of the slot, so it is reserved once.
        for (Slot* slot : spare) slot->children.reserve(4);
        spare.reserve(slots.size());
        running.reserve(slots.size());
    }

    // Null for a handle whose slot has been reused, and for a tween that was killed or has lost
    // its target.
    Slot* Find(Tween tween) {
        Slot* slot = tween.index < slots.size() ? &slots[tween.index] : nullptr;
        return slot && slot->generation == tween.generation && !slot->killed && slot->target ? slot : nullptr;
    }

    void Free(Slot& slot) {
        for (const Child& child : slot.children) Free(*child.slot);
        slot.children.clear();
        // Resets all but the index and the storage for children. The raised generation makes the
        // old handles miss.
        slot = Slot{.index = slot.index, .generation = slot.generation + 1, .children = std::move(slot.children)};
        spare.push_back(&slot);
    }

    /// Puts the tween at this time after its delay.
    static void Seek(Slot& slot, double time) {
        if (slot.killed || !slot.target) return;
        // The start value is read at the first step after the delay, not when the tween is made,
        // and is kept for later loops and restarts. A speed becomes a time here: a distance of 10
        // at speed 5 takes 2 seconds.
        if (!std::exchange(slot.started, true) && slot.get) {
            slot.from = slot.get();
            if (slot.speedBased && slot.duration > 0) slot.duration = glm::distance(slot.from, slot.to) / slot.duration;
        }
        constexpr double kSlack = 1e-6;
        const bool done = time + kSlack >= slot.Total() || slot.duration <= 0;
        // With a duration of 1, time 1.25 is loop 1 at position 0.25, which Yoyo turns into 0.75.
        // Once done, it is the end of the last loop, so a Yoyo with 2 loops finishes at its start
        // value.
        const long loop = done ? std::max(slot.loops - 1, 0) : static_cast<long>(time / slot.duration);
        double position = done ? slot.duration : time - static_cast<double>(loop) * slot.duration;
        if (slot.IsBackward(loop)) position = slot.duration - position;

        if (slot.set) {
            float progress = slot.duration > 0 ? Eased(slot.ease, static_cast<float>(position / slot.duration)) : 1;
            // Each loop goes on from where the last one ended: from 0 to 10, halfway through loop
            // 2 gives 25.
            if (slot.kind == Loop::Incremental) progress += static_cast<float>(loop);
            // At full progress the end value is taken as it is, free of rounding.
            slot.set(progress == 1 ? slot.to : slot.from + (slot.to - slot.from) * progress);
        } else {
            if (loop != slot.loop) {
                // Carries the children to the end of the loop being left, so that a long frame
                // does not skip their last values and callbacks. Unless it runs back and forth,
                // the sequence is then rewound, which also resets the loop number; hence the
                // assignment after it.
                SeekChildren(slot, slot.IsBackward(slot.loop) ? 0 : slot.duration);
                if (slot.kind != Loop::Yoyo) Rewind(slot);
                slot.loop = loop;
            }
            SeekChildren(slot, position);
        }
        if (slot.onUpdate && !slot.killed) slot.onUpdate();

        const bool completes = done && !slot.completed && !slot.killed;
        // Set before the callback runs: a Restart from within it clears the flag again, and the
        // tween then outlives this frame.
        slot.completed = done;
        if (completes && slot.onComplete) slot.onComplete();
    }

    // Going forward it visits the children in order, going backward in reverse, so that where
    // several set the same value the right one writes last. Forward it seeks those that have begun
    // and are not complete. Backward it seeks those the position has moved back into or past: with
    // a start of 1 and a total of 2, going from 4 to 2.5 puts the child at 1.5.
    static void SeekChildren(Slot& sequence, double position) {
        const double last = std::exchange(sequence.position, position);
        const bool forward = position >= last;
        const size_t count = sequence.children.size();
        for (size_t i = 0; i < count && !sequence.killed; ++i) {
            // Copied, as a callback may append to the sequence and move the list.
            const auto [child, start] = sequence.children[forward ? i : count - 1 - i];
            if (forward ? position >= start && !child->completed : last > start && position < start + child->Total())
                Seek(*child, std::max(position - start, 0.0));
        }
    }

    /// Back to the first values, without a callback.
    static void Rewind(Slot& slot) {
        // Last child first, so that the earliest start value is the one that remains.
        for (auto child = slot.children.rbegin(); child != slot.children.rend(); ++child) Rewind(*child->slot);
        if (slot.started && slot.set && slot.target) slot.set(slot.from);
        slot.position = 0;
        slot.loop = 0;
        slot.completed = false;
    }

    // Completing seeks to infinity, which gives the last value and runs the callbacks. An endless
    // tween has no end to seek and just stops. The slot stays in the running list until the next
    // Advance.
    static void Kill(Slot& slot, bool complete) {
        if (complete && slot.loops >= 0 && !slot.completed) Seek(slot, std::numeric_limits<double>::infinity());
        slot.killed = true;
    }

    void Advance() {
        // Those that a callback makes start in the next frame.
        for (size_t i = 0, count = running.size(); i < count; ++i) {
            Slot& slot = *running[i];
            const double step = slot.realTime ? Time::RealDelta() : Time::Delta();
            // Children get their time from their sequence. While the game is frozen, the step in
            // game time is 0 and nothing is set.
            if (slot.inSequence || slot.paused || step <= 0) continue;
            slot.elapsed += step;
            if (slot.elapsed >= slot.delay) Guarded([&] { Seek(slot, slot.elapsed - slot.delay); });
        }
        // Must come before the freeing below: a child belongs to its sequence and is freed with
        // it, so freeing it here as well would put its slot into the spare list twice.
        std::erase_if(running, [](const Slot* slot) { return slot->inSequence; });
        std::erase_if(running, [this](Slot* slot) {
            const bool ended = slot->killed || slot->completed || !slot->target;
            if (ended) Free(*slot);
            return ended;
        });
    }

    // Skips children, so a tween inside a sequence is reached through the sequence's owner and not
    // through its own target.
    template <class Call>
    void ForTarget(const Tracked& target, Call call) {
        for (size_t i = 0, count = running.size(); i < count; ++i)
            if (Slot& slot = *running[i]; !slot.inSequence && slot.target.Get() == &target) call(slot);
    }
};

namespace {

using Slot = TweenPool::Slot;

PerRun<TweenPool> pool;

// Returns the handle even if nothing was found, so that calls can be chained on an ended tween.
template <class Change>
Tween With(Tween tween, Change change) {
    if (Slot* slot = pool->Find(tween)) change(*slot);
    return tween;
}

// With a duration of 2, a child with a delay of 0.5 and a total of 1 starts at 2.5 and makes the
// duration 3.5. The times are read here once, so set the child's delay, loops and length
// beforehand.
void Adopt(Slot& sequence, Tween tween, double start) {
    Slot* child = pool->Find(tween);
    if (!child) return;
    child->inSequence = true;
    sequence.children.push_back({child, start + child->delay});
    sequence.lastAppended = start;
    sequence.duration = std::max(sequence.duration, start + child->delay + child->Total());
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return With(*this, [=](Slot& slot) { slot.ease = ease; });
}

Tween Tween::Delay(float seconds) const {
    return With(*this, [=](Slot& slot) { slot.delay = seconds; });
}

Tween Tween::Loops(int count, Loop kind) const {
    return With(*this, [=](Slot& slot) {
        slot.loops = count;
        slot.kind = kind;
    });
}

Tween Tween::RealTime() const {
    return With(*this, [](Slot& slot) { slot.realTime = true; });
}

Tween Tween::SpeedBased() const {
    return With(*this, [](Slot& slot) { slot.speedBased = true; });
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    // Captured by reference, which suffices because With runs the change before it returns.
    return With(*this, [&](Slot& slot) { slot.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With(*this, [&](Slot& slot) { slot.onComplete = std::move(callback); });
}

Tween Tween::Append(Tween next) const {
    return With(*this, [=](Slot& slot) { Adopt(slot, next, slot.duration); });
}

// Starts together with the child or wait added last, not at the end.
Tween Tween::Join(Tween other) const {
    return With(*this, [=](Slot& slot) { Adopt(slot, other, slot.lastAppended); });
}

Tween Tween::AppendWait(float seconds) const {
    // After 2 seconds of children, a wait of 1 makes the duration 3, and a Join that follows
    // starts at 2.
    return With(*this, [=](Slot& slot) { slot.lastAppended = std::exchange(slot.duration, slot.duration + seconds); });
}

Tween Tween::AppendCall(std::function<void()> callback) const {
    // An empty sequence lasts no time, so it completes, and makes the call, as soon as the
    // position reaches it.
    return With(*this, [&](Slot& slot) { Append(tween::Sequence(*slot.target).OnComplete(std::move(callback))); });
}

bool Tween::IsActive() const {
    const Slot* slot = pool->Find(*this);
    return slot && !slot->completed;
}

void Tween::Pause() const {
    With(*this, [](Slot& slot) { slot.paused = true; });
}

void Tween::Resume() const {
    With(*this, [](Slot& slot) { slot.paused = false; });
}

// The delay passes again as well, while the start value first read is kept.
void Tween::Restart() const {
    With(*this, [](Slot& slot) {
        TweenPool::Rewind(slot);
        slot.elapsed = 0;
        slot.paused = false;
    });
}

void Tween::Kill(bool complete) const {
    With(*this, [=](Slot& slot) { TweenPool::Kill(slot, complete); });
}

void KillTweens(const Tracked& target, bool complete) {
    pool->ForTarget(target, [=](Slot& slot) { TweenPool::Kill(slot, complete); });
}

void PauseTweens(const Tracked& target) {
    pool->ForTarget(target, [](Slot& slot) { slot.paused = true; });
}

void ResumeTweens(const Tracked& target) {
    pool->ForTarget(target, [](Slot& slot) { slot.paused = false; });
}

void AdvanceTweens() { pool->Advance(); }

Tween tween::Sequence(Tracked& owner) { return pool->Make(owner); }

Tween tween::Between(Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                     float seconds) {
    return With(pool->Make(target), [&](Slot& slot) {
        slot.get = std::move(get);
        slot.set = std::move(set);
        slot.to = to;
        // With no duration the tween jumps to its end at its first step.
        slot.duration = std::max(seconds, 0.0f);
    });
}

}  // namespace engine
