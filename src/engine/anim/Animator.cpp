/*
 * Plays the states of a controller on a tree of objects. AdvanceAll steps the registered
 * animators: Advance adds time to each layer, Pose writes frames and tracks through the bindings,
 * and states that have reached their length are then completed or followed by the next one.
 * Bindings are made on the first step with a controller and remember the values found then, which
 * Leave puts back. Hooks and completions can change the state or controller in mid-step, so the
 * code looks again after running them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Binder.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using Property = AnimatorController::Property;

/// The live ones; one that left is null until the next step.
std::vector<Animator*> animators;

// A SpriteRenderer takes precedence over an Image; an object with neither shows nothing.
void ShowFrame(const Object& object, const std::shared_ptr<Sprite>& frame) {
    if (auto* renderer = object.Get<SpriteRenderer>())
        renderer->sprite = frame;
    else if (auto* image = object.Get<Image>())
        image->sprite = frame;
}

}  // namespace

// One layer's progress. `layer` and `state` point into the controller, so SetController clears
// these entries before it lets go of the old one.
struct Animator::Playing {
    const AnimatorController::Layer* layer;
    const AnimatorController::State* state = nullptr;
    double time = 0;
    float weight = 1;
    std::function<void()> onComplete;
};

/// A channel of the controller, on this animator's objects.
struct Animator::Binding {
    Binding(const AnimatorController::Channel& channel, Object& target) : channel(&channel), object(target) {
        if (channel.property == Property::Fill) image = target.Need<Image>();
        if (channel.property == Property::Color || channel.property == Property::Alpha) {
            CanvasGroup* group = target.Get<CanvasGroup>();
            // An alpha channel fades the whole CanvasGroup if the object has one; a colour channel
            // asks for a Tinted in either case.
            tinted = group && channel.property == Property::Alpha ? *group : target.Need<Tinted>();
        }
        // This comes last because Get reads through `image` and `tinted`.
        rest = Get();
    }

    Vec4 Get() const {
        switch (channel->property) {
            case Property::Position: return {object->AnchoredPosition(), object->LocalPosition().z, 0};
            case Property::Rotation: return {object->rotation, 0};
            case Property::Scale: return {object->scale, 0};
            case Property::Color: return tinted->color;
            case Property::Alpha: return Vec4(tinted->color.a);
            case Property::Fill: return Vec4(image->fillAmount);
            case Property::Active: return Vec4(object->IsActive() ? 1.0f : 0.0f);
        }
        return {};
    }

    void Set(Vec4 value) const {
        if (!object) return;
        // A single-axis channel replaces one component of the current value: 5 on axis 1 turns (2,
        // 3, 4) into (2, 5, 4), so other tracks can drive the other axes.
        if (channel->axis != AnimatorController::kAllAxes) {
            const float part = value[channel->axis];
            value = Get();
            value[channel->axis] = part;
        }
        switch (channel->property) {
            case Property::Position:
                object->SetLocalPosition(value);
                // Get takes x and y from the anchored position and only z from the local one, so
                // the anchored pair is written last.
                object->SetAnchoredPosition(value);
                break;
            case Property::Rotation: object->rotation = value; break;
            case Property::Scale: object->scale = value; break;
            case Property::Color: tinted->color = value; break;
            case Property::Alpha: tinted->color.a = value.x; break;
            case Property::Fill: image->fillAmount = value.x; break;
            case Property::Active: object->SetActive(value.x > 0); break;
        }
    }

    const AnimatorController::Channel* channel;
    Ref<Object> object;
    Ref<Tinted> tinted;
    Ref<Image> image;
    Vec4 rest;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Bind(Binder& bind) {
    // The field is read into a copy, since SetController ignores the controller it already has and
    // would set up no layers.
    auto given = controller;
    bind.Field("controller", given);
    bind.Field("speed", speed);
    bind.Field("realTime", realTime);
    SetController(given);
}

void Animator::OnEnable() { animators.push_back(this); }

void Animator::OnDisable() {
    *std::ranges::find(animators, this) = nullptr;
    // Here and not when next enabled, so that a state asked for by a hook that runs before this one's is kept.
    Reset();
}

void Animator::SetController(std::shared_ptr<AnimatorController> to) {
    if (to == controller) return;
    // The old state's tracks go back to rest while the old bindings still exist.
    for (const Playing& layer : playing) Leave(layer);
    playing.clear();
    bindings.clear();
    controller = std::move(to);
    if (!controller) return;
    for (const auto& layer : controller->layers) playing.push_back({.layer = &layer, .weight = layer.weight});
    Reset();
}

void Animator::Reset() {
    for (Playing& layer : playing) Enter(layer, layer.layer->first);
}

void Animator::Leave(const Playing& layer) {
    // Without bindings nothing has been posed yet, so there is nothing to put back.
    if (!layer.state || bindings.empty()) return;
    for (const auto& track : layer.state->tracks) bindings[track.channel].Set(bindings[track.channel].rest);
}

// A negative `state` leaves the layer without one. The weight is kept, while the time and the
// completion start afresh. The slot holds the new state before Leave runs, so a state that a hook
// asks for during the restoring is not overwritten.
void Animator::Enter(Playing& layer, int state) {
    const Playing left =
        std::exchange(layer, {layer.layer, state < 0 ? nullptr : &layer.layer->states[state], 0, layer.weight});
    Leave(left);
}

// With kAnyLayer the lowest layer that has the state wins. The pointer is into `playing` and does
// not outlive a change of controller.
Animator::Playing* Animator::LayerOf(std::string_view state, int layer) {
    for (int i = 0; i < LayerCount(); ++i)
        if ((layer == kAnyLayer || layer == i) && HasState(state, i)) return &playing[i];
    return nullptr;
}

const Animator::Playing* Animator::At(int layer) const {
    return layer >= 0 && layer < LayerCount() && playing[layer].state ? &playing[layer] : nullptr;
}

// A state that has ended without a next one still counts as playing, so Play does not start it
// again; Restart does.
void Animator::Play(std::string_view state, int layer) {
    const Playing* found = LayerOf(state, layer);
    if (found && !(found->state && found->state->name == state)) Restart(state, layer);
}

void Animator::Restart(std::string_view state, int layer, std::function<void()> onComplete) {
    Playing* found = LayerOf(state, layer);
    if (!found) return;
    Enter(*found, found->layer->IndexOf(state));
    // Set after Enter, which drops the layer's earlier completion.
    found->onComplete = std::move(onComplete);
}

void Animator::OnComplete(std::function<void()> onComplete, int layer) {
    if (At(layer)) playing[layer].onComplete = std::move(onComplete);
}

bool Animator::HasState(std::string_view state, int layer) const {
    return layer >= 0 && layer < LayerCount() && playing[layer].layer->IndexOf(state) >= 0;
}

std::string_view Animator::StateName(int layer) const {
    return At(layer) ? std::string_view(At(layer)->state->name) : "";
}

float Animator::StateLength(int layer) const { return At(layer) ? At(layer)->state->length : 0; }

// Not limited to 1: three seconds into a two-second state give 1.5. A state of no length counts as
// played through.
float Animator::NormalizedTime(int layer) const {
    if (!At(layer)) return 0;
    return StateLength(layer) > 0 ? static_cast<float>(At(layer)->time) / StateLength(layer) : 1;
}

int Animator::LayerCount() const { return static_cast<int>(playing.size()); }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) return;
    // Weights are not blended: a layer above zero is posed in full. At zero or below it is not
    // posed, but its time runs on and it still completes.
    if (std::exchange(playing[layer].weight, weight) > 0 && weight <= 0) Leave(playing[layer]);
}

void Animator::FindBindings() {
    try {
        for (const auto& channel : controller->channels) bindings.emplace_back(channel, Self().At(channel.path));
    } catch (const std::exception& error) {
        // The name is copied because SetController may free the controller. The half-made bindings
        // are cleared first, so that Leave does not index into them. With the controller gone,
        // later steps do nothing instead of failing again.
        const std::string name = controller->name;
        bindings.clear();
        SetController(nullptr);
        throw Error("{}.anim.json: {}", name, error.what());
    }
}

void Animator::Pose(bool withFrames) {
    // Switching an object on runs hooks, which may take the controller away.
    const auto held = controller;
    for (size_t i = 0; i < playing.size(); ++i) {
        const auto* state = playing[i].state;
        if (!state || playing[i].weight <= 0) continue;
        const double length = state->length;
        // A looping state wraps, so 2.5 seconds into a length of 1 are posed at 0.5. Otherwise the
        // time runs past the end and the tracks hold their last keys.
        const double time = state->loop && length > 0 ? std::fmod(playing[i].time, length) : playing[i].time;
        if (const auto count = std::ssize(state->frames); count > 0 && withFrames) {
            // Four frames over two seconds show frame 3 at 1.5, as 0.75 * 4 is 3. At the end the
            // product is 4, which the minimum brings back to 3.
            const double progress = length > 0 ? std::min(time / length, 1.0) : 0;
            ShowFrame(Self(),
                      state->frames[std::min(static_cast<long>(progress * static_cast<double>(count)), count - 1)]);
        }
        for (const auto& track : state->tracks) {
            bindings[track.channel].Set(track.At(static_cast<float>(time)));
            // A change of controller has cleared the layers and bindings indexed here; `held`
            // keeps `state` and `track` valid up to this check.
            if (controller != held || !IsLive()) return;
        }
    }
}

void Animator::Advance(double seconds) {
    if (!controller) return;
    if (bindings.empty()) FindBindings();
    // A negative speed stands still and does not play backwards.
    for (Playing& layer : playing) layer.time += seconds * std::max(speed, 0.0f);
    Pose(true);

    // A state is left only after its last frame was shown, so one that is asked for again at once shows no gap.
    for (size_t i = 0; i < playing.size(); ++i) {
        Playing& layer = playing[i];
        if (!layer.state || layer.time < layer.state->length) continue;
        // Taken out before Enter would drop it. This also makes a looping state complete once,
        // after its first pass, and not on each step that follows.
        const auto onComplete = std::exchange(layer.onComplete, {});
        const auto* state = layer.state;
        // The next state starts at 0; time beyond the old state's length is not carried over.
        if (!state->loop && state->next >= 0) Enter(layer, state->next);
        // The callback may rebuild `playing`, so `layer` must not be used after it.
        if (onComplete) onComplete();
        // Leaving put the tracks back at rest, which must not be drawn.
        if (i < playing.size() && playing[i].state != state && !bindings.empty() && IsLive()) Pose(false);
    }
}

void Animator::AdvanceAll() {
    std::erase(animators, nullptr);
    // By index, since a step may enable another animator and grow the list; one added this way is
    // stepped in the same pass.
    for (size_t i = 0; i < animators.size(); ++i)
        if (Animator* animator = animators[i])
            Guarded([=] { animator->Advance(animator->realTime ? Time::RealDelta() : Time::Delta()); });
}

}  // namespace engine
