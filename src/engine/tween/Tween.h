#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Camera;
class Image;
class Tinted;
struct Material;

enum class Loop { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a running tween or sequence; once that has ended, using the handle does nothing.
///
/// A tween starts by itself at the frame's tween step, reads its first value when its delay is over, eases with
/// `OutQuad` unless told, runs on game time, and ends with its target (it goes on while the target is inactive).
/// Where two write one value, the later made wins.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    /// Waited once, before the first loop.
    Tween Delay(float seconds) const;
    /// Plays `count` times in all; a yoyo's way back counts as one.
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween RealTime() const;
    /// Reads the duration as units a second.
    Tween SpeedBased() const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    // For a sequence. It takes over the tweens, which must be newly made and not endless.
    Tween Append(Tween next) const;
    /// Starts together with the last one appended.
    Tween Join(Tween other) const;
    Tween AppendWait(float seconds) const;
    Tween AppendCall(std::function<void()> callback) const;

    bool IsActive() const;
    void Pause() const;
    void Resume() const;
    /// Back to its start, playing.
    void Restart() const;
    /// With `complete` it first jumps to its end and runs its completion; an endless one just stops.
    void Kill(bool complete = false) const;

private:
    friend struct TweenPool;
    Tween(unsigned index, unsigned generation) : index(index), generation(generation) {}
    unsigned index = 0, generation = 0;
};

/// By target: an object for its placement, the component or material for its own values, a sequence's owner.
void KillTweens(const Tracked& target, bool complete = false);
void PauseTweens(const Tracked& target);
void ResumeTweens(const Tracked& target);

/// For the application.
void AdvanceTweens();

namespace tween {

enum Axis { X, Y, Z };

Tween Sequence(Tracked& owner);

/// What the others are made of: from what `get` reads when the tween starts. Both are called only while the target
/// lives.
Tween Between(Tracked& target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);

/// Any number. The setter is called only while the target lives.
Tween Value(Tracked& target, float from, float to, float seconds, std::function<void(float)> set);
/// A count that shows whole numbers.
Tween Count(Tracked& target, int from, int to, float seconds, std::function<void(int)> set);
/// A float member of the target, such as a camera's field of view, from its value when the tween starts.
Tween Member(Tracked& target, float& member, float to, float seconds);

Tween Move(Object& object, Vec3 world, float seconds);
Tween Move(Object& object, Axis axis, float world, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Axis axis, float to, float seconds);
Tween AnchoredMove(Object& object, Vec2 to, float seconds);
Tween AnchoredMove(Object& object, Axis axis, float to, float seconds);
Tween Scale(Object& object, float to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, Axis axis, float to, float seconds);
/// Through every turn between the two angles.
Tween Rotate(Object& object, Vec3 degrees, float seconds);

enum class Space { World, Local };
/// A Catmull-Rom curve from where the object is through the points, at an even pace; `closed` returns to the start.
Tween Path(Object& object, std::vector<Vec3> points, float seconds, Space space = Space::World, bool closed = false);
/// Jolts the local position `vibrato` times a second, ever less, and ends where it began. Each jolt points away
/// from the last, give or take `randomness` degrees.
Tween Shake(Object& object, float seconds, float strength, int vibrato, float randomness);

Tween ColorTo(Tinted& tinted, Color to, float seconds);
Tween Fade(Tinted& tinted, float alpha, float seconds);
/// Kept within 0 to 1.
Tween Fill(Image& image, float to, float seconds);
Tween ColorTo(Material& material, Color to, float seconds);
Tween Offset(Material& material, Vec2 to, float seconds);

}  // namespace tween
}  // namespace engine
