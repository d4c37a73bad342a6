#pragma once

#include <array>

#include "engine/PerRun.h"
#include "engine/scene/Object.h"
#include "play/chart/NoteData.h"

namespace engine {
struct Material;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace play {

/// A note on the road, on its block's "arrow_note". It plays itself if it is the opponent's, reports a miss, and runs
/// down a hold; the runner judges the touches.
/// Fields: holdBodies, FlameObj, Combo_EF, Self_Hit, Other_Hit, laneLight.
class NoteObj : public engine::Component {
public:
    static constexpr std::string_view kPlayerTag = "Note", kOpponentTag = "Note_Gray";

    /// The last opponent note asked for the alternate animation set.
    static inline engine::PerRun<bool> Is_Alt;

    void Bind(engine::Binder& bind) override;

    /// Makes the freshly taken block this note's.
    void Show(const NoteData& note, std::shared_ptr<engine::Material> material);
    bool IsHold() const { return NoteType > 0; }
    /// A touched hold is a body without its head.
    void HideHead();
    /// The player's note, and neither touched nor missed so far.
    bool AwaitsHit() const;
    bool IsMissed() const { return Note_Who && OnceExit; }
    void ReturnToPool();

    int Index = 0;
    float Note_Reach = 0, Note_Continued = 0;
    int Note_Type = 0;
    bool Note_Who = false, Note_End = false, Note_Overlap = false, Note_SpecialScene = false;
    bool IsFirstRound = false, Note_Altanmi = false;

    /// 0 a tap, 1 a hold of exactly 150 ms, 2 any other hold.
    int NoteType = 0;
    /// The block is in play.
    bool OutPool = false;
    /// The runner is touching it.
    bool IsTrigger = false;
    /// The first song's hint marks.
    engine::Ref<engine::Object> Self_Hit, Other_Hit;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void ShowBody();
    void Loom();
    void RunDownHold();
    void PlayForOpponent(double now);

    engine::Ref<engine::MeshRenderer> head;
    /// By lane; each has a child "lock", which is stretched to the hold's length.
    std::array<engine::Ref<engine::Object>, kLaneCount> holdBodies;
    engine::Ref<engine::Object> LongLock, FlameObj, Combo_EF;
    /// The light that a note throws on its lane, in its own colour.
    engine::Ref<engine::SpriteRenderer> laneLight;
    /// Of the block's middle above the road, at its true size.
    float height = 0;
    /// Missed, or the opponent's run has been ended.
    bool OnceExit = false;
    bool OnceOtherPlay = false;
    /// Its time had run out by the last frame.
    bool overdue = false;
    /// Seconds since the hold's last tick.
    float CurScale = 0;
};

}  // namespace play
