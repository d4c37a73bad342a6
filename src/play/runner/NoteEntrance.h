#pragma once

#include <array>

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/scene/Object.h"

namespace engine {
struct Material;
}

namespace play {

/// Puts the chart's notes on the road as blocks, each at a depth that the carrier covers by its time.
/// Fields: NoteBtnPos, NoteMaterials, BigBox.
class NoteEntrance : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;
    /// Called once the first notes stand. The opponent's play themselves, so they need nothing more.
    static void SetOtherNote() {}

    static inline engine::PerRun<engine::Ref<NoteEntrance>> Instance;
    /// The block of every note spawned so far. Blocks are reused, so one may stand here many times.
    static inline engine::PerRun<std::vector<engine::Ref<engine::Object>>> NoteList;
    /// The key of the next note.
    static inline engine::PerRun<int> index;
    /// Despite the name, true while there are notes left to spawn.
    static inline engine::PerRun<bool> JsonEnd;

    /// Where each lane meets the runner.
    std::array<engine::Vec3, kLaneCount> NoteBtnPos{};

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    const NoteData* NextNote() const;
    void Spawn(const NoteData& note);

    /// The player's by lane, then the opponent's.
    std::array<std::shared_ptr<engine::Material>, kLaneCount + 1> NoteMaterials;
    /// The carrier.
    engine::Ref<engine::Object> BigBox;
    std::string songname;
};

}  // namespace play
