/*
 * Holds an animation as plain data: layers own states, and states own their frames and tracks.
 * States and channels are referred to by index, so reordering either list breaks the references to
 * it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Ease.h"

namespace engine {

struct Sprite;

/// "NAME.anim.json": layers of named states (docs/templates.md).
struct AnimatorController {
    static std::shared_ptr<AnimatorController> Load(Assets& assets, const std::string& path);
    static std::shared_ptr<AnimatorController> Parse(Assets& assets, const std::string& path, std::string_view text);

    enum class Property { Position, Rotation, Scale, Color, Alpha, Fill, Active };
    static constexpr int kAllAxes = -1;

    /// Something that a track moves.
    struct Channel {
        std::string path;
        Property property;
        int axis = kAllAxes;
        // Lets ReadTrack recognise a channel that is already listed.
        bool operator==(const Channel&) const = default;
    };
    struct Key {
        float time;
        Vec4 value;
        // Shapes the stretch that leads up to this key, so the first key's ease has no effect.
        Ease ease;
    };
    struct Track {
        // Index into `channels`, and equally into an Animator's bindings.
        int channel;
        std::vector<Key> keys;
        Vec4 At(float time) const;
    };
    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        // Index within the same layer, or -1 to stay in this state; not used while `loop` is set.
        int next = -1;
        std::vector<std::shared_ptr<Sprite>> frames;
        std::vector<Track> tracks;
    };
    struct Layer {
        std::vector<State> states;
        int first = -1;
        float weight = 1;
        /// -1 when there is none.
        int IndexOf(std::string_view state) const;
    };

    /// The last part of the path.
    std::string name;
    std::vector<Channel> channels;
    std::vector<Layer> layers;
};

}  // namespace engine
