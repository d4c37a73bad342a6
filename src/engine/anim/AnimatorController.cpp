/*
 * Turns animation JSON into a controller and samples its tracks. Load hands the file's text to
 * Parse, which goes down through ReadLayer and ReadTrack. Equal channels are stored once in the
 * controller, and tracks refer to them by index, so the list may only grow at its end. An error
 * met while reading the layers is thrown again with the file's name in front.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/render/Sprite.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

using Controller = AnimatorController;

// "Arm/Hand:position.y" gives the path "Arm/Hand", Position and axis 1. The last colon divides, so
// a path may itself contain colons.
Controller::Channel ReadChannel(std::string_view text) {
    // The order must match Property, because the index found here is cast to it.
    constexpr std::string_view kProperties[] = {"position", "rotation", "scale", "color", "alpha", "fill", "active"};
    const size_t colon = text.rfind(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is taken as the property; the check
    // on `colon` below then rejects it.
    std::string_view property = text.substr(colon + 1);
    int axis = Controller::kAllAxes;
    if (property.ends_with(".x") || property.ends_with(".y") || property.ends_with(".z")) {
        axis = property.back() - 'x';
        property.remove_suffix(2);
    }
    const auto* found = std::ranges::find(kProperties, property);
    if (colon == text.npos || found == std::end(kProperties)) throw Error("unknown property in \"{}\"", text);
    if (text.find("..") != text.npos) throw Error("\"{}\" lies above the animator", text);
    return {std::string(text.substr(0, colon)), static_cast<Controller::Property>(found - kProperties), axis};
}

// A single number or boolean fills all four components, so a single-axis channel finds it at any
// index. A short array is filled up with 1 for scale and colour and 0 otherwise: [2, 3] becomes
// (2, 3, 1, 1) as a scale.
Vec4 ReadValue(const Json& value, Controller::Property property) {
    if (value.is_string()) {
        if (const auto color = ParseColor(value.get<std::string>())) return *color;
        throw Error("{} is not a colour", value.dump());
    }
    if (!value.is_array()) return Vec4(value.is_boolean() ? static_cast<float>(value.get<bool>()) : value.get<float>());
    Vec4 vector(property == Controller::Property::Scale || property == Controller::Property::Color ? 1.0f : 0.0f);
    for (size_t axis = 0; axis < std::min<size_t>(value.size(), 4); ++axis)
        vector[static_cast<int>(axis)] = value[axis].get<float>();
    return vector;
}

Controller::Track ReadTrack(Controller& controller, const std::string& name, const Json& keys) {
    const Controller::Channel channel = ReadChannel(name);
    auto& channels = controller.channels;
    Controller::Track track{static_cast<int>(std::ranges::find(channels, channel) - channels.begin())};
    // A channel not found has the list's size as its index, which is where push_back puts it.
    if (track.channel == std::ssize(channels)) channels.push_back(channel);

    for (const Json& key : keys) {
        const auto ease = EaseNamed(key.size() > 2 ? key.at(2).get<std::string>() : "Linear");
        if (!ease) throw Error("{}: unknown ease {}", name, key.at(2).dump());
        // An active channel always steps, whatever ease its key names, though an unknown name is
        // still an error.
        track.keys.push_back({key.at(0).get<float>(), ReadValue(key.at(1), channel.property),
                              channel.property == Controller::Property::Active ? Ease::Step : *ease});
    }
    // Equal times are allowed and make a jump. Track::At needs the order for its search and at
    // least one key to return.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Controller::Key::time))
        throw Error("{}: expected keys in the order of time", name);
    return track;
}

// An absent key gives -1, meaning no state; a name that the layer lacks is an error.
int StateNamed(const Controller::Layer& layer, const Json& holder, const char* key) {
    if (!holder.contains(key)) return -1;
    const int index = layer.IndexOf(holder[key].get<std::string>());
    if (index < 0) throw Error("{}: no state {}", key, holder[key].dump());
    return index;
}

Controller::Layer ReadLayer(Controller& controller, Assets& assets, const Json& source) {
    Controller::Layer layer{.weight = source.value("weight", 1.0f)};
    const Json& states = source.at("states");
    for (const auto& [name, values] : states.items()) {
        Controller::State state{name, values.value("length", 0.0f), values.value("loop", false)};
        if (!std::isfinite(state.length) || state.length < 0) throw Error("{}: bad length", name);
        if (values.contains("frames"))
            for (const Json& frame : values["frames"])
                state.frames.push_back(assets.Load<Sprite>(frame.get<std::string>()));
        if (values.contains("tracks"))
            for (const auto& [channel, keys] : values["tracks"].items())
                state.tracks.push_back(ReadTrack(controller, channel, keys));
        layer.states.push_back(std::move(state));
    }
    // A second pass, since "next" may name a state further down. It walks the same JSON object in
    // the same order, so `i` matches the states added above.
    for (size_t i = 0; const Json& values : states) layer.states[i++].next = StateNamed(layer, values, "next");
    layer.first = StateNamed(layer, source, "default");
    return layer;
}

}  // namespace

// A missing file gives null, which Assets takes as "no such asset"; a malformed one throws.
std::shared_ptr<Controller> Controller::Load(Assets& assets, const std::string& path) {
    const std::string file = path + ".anim.json";
    return assets.Has(file) ? Parse(assets, path, assets.Read(file)) : nullptr;
}

std::shared_ptr<Controller> Controller::Parse(Assets& assets, const std::string& path, std::string_view text) {
    const std::string file = path + ".anim.json";
    const Json source = ParseJson(file, text);
    auto controller = std::make_shared<Controller>();
    controller->name = path.substr(path.rfind('/') + 1);
    try {
        for (const Json& layer : source.at("layers"))
            controller->layers.push_back(ReadLayer(*controller, assets, layer));
    } catch (const std::exception& error) {
        throw Error("{}: {}", file, error.what());
    }
    return controller;
}

int Controller::Layer::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &State::name);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Before the first key its value holds, and after the last key that one's. Between keys at 0 and
// 2, time 0.5 passes the fraction 0.25 to Eased. upper_bound goes beyond all keys at `time`, so
// the last of several equal ones counts and the divisor is never zero.
Vec4 Controller::Track::At(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return glm::mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
