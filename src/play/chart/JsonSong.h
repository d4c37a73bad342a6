#pragma once

#include "core/SongData.h"
#include "engine/PerRun.h"
#include "engine/scene/Component.h"

namespace play {

/// Reads the song lists at start-up, and each song's chart and stage events when it is first played. It outlives
/// scenes.
class JsonSong : public engine::Component {
public:
    using Events = std::vector<core::SongData>;

    static inline engine::PerRun<engine::Ref<JsonSong>> instance;

    /// Makes the song's chart the one in play, reading it unless it is cached. False when it cannot be read or has no
    /// notes.
    bool UseChart(const core::SongData& song);
    /// Reads the chart into `DataManager::SongMainDic` and the stage events into `eventdatadic`. A chart that cannot be
    /// read is logged and registers nothing.
    void Jsonsong(const core::SongData& data);
    /// Sets the play flag.
    void OnPlayJsonSongNmae(std::string_view chartName);

    /// The stage events read in the current mode, by song id.
    std::map<std::string, Events, std::less<>>& eventdatadic();
    /// The song's list there; empty when it has none.
    const Events& EventsOf(const core::SongData& song);

    /// The song keeps its named events in the chart itself.
    static bool NeedJsonEventSong(const core::SongData& song);
    /// The song's "events" asset is read as named events only.
    static bool NeedJsonEventSong_1(const core::SongData& song);
    /// The current song's id is at least this, and its music archive holds "events".
    static bool CheckEvent(int leastId = kLeastEventSong3D);
    /// What `leastId` is in each mode.
    static constexpr int kLeastEventSong3D = 1006, kLeastEventSong2D = 1086;

    /// The sections of the chart in play.
    std::vector<BPMData> bPMDatas;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void JsonSongList();
    void Json2DSongList();

    std::map<std::string, Events, std::less<>> events3D, events2D;
};

}  // namespace play
