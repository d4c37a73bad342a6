// The names that tell of the song in play, in either mode.

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "play/NoteCarrier.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

using namespace core;
using play::NoteCarrier;

namespace {

// Gives 0 while there is no sound manager, so the name can be read at any time.
double MusicMs() { return SoundManager::instance ? SoundManager::MusicMs() : 0; }

// Counts the chart's entries that have Note_Who set and ShadowNote clear, so grey blocks are left
// out. A song without a chart gives 0.
int NotesToHit() {
    const SongData* chart = DataManager::FindChart(CurSong().SongJsonName);
    if (!chart) return 0;
    return std::ranges::count_if(chart->SongDic,
                                 [](const auto& entry) { return entry.second.Note_Who && !entry.second.ShadowNote; });
}

/// Follows how far the carrier is ahead of the music, from the first frame in which the track advances.
class DriftMeter {
public:
    void Watch() {
        const NoteCarrier* now = *NoteCarrier::current;
        if (!now) return;
        // A new carrier starts the meter afresh, widest included, so the figure belongs to the
        // latest carrier and stays readable after it is gone.
        if (carrier != now) *this = DriftMeter(*now);

        const double music = MusicMs();
        // The time is stored even on frames that are then skipped, so each comparison is with the
        // frame before.
        const bool advanced = music > std::exchange(lastMusic, music);
        if (!SoundManager::IsPlaying || !GameManager::IsPlay || !advanced) return;
        if (music >= SoundManager::instance->BgmAudio->Clip()->Length() * 1000) return;
        // In milliseconds: an Offset of -30 at speed 10 is 3000 ms of track, which against music
        // at 2950 is a lead of 50.
        const double lead = -now->Offset() / GameConfig::ConfigSpeed * 1000 - music;
        // The first lead is the baseline, so a constant gap is no drift: leads of 50 and then 42
        // make 8.
        if (!firstLead) firstLead = lead;
        widest = std::max(widest, std::abs(lead - *firstLead));
    }

    DriftMeter() = default;
    double widest = 0;

private:
    explicit DriftMeter(const NoteCarrier& carrier) : carrier(carrier) {}

    engine::Ref<const NoteCarrier> carrier;
    std::optional<double> firstLead;
    double lastMusic = 0;
};

}  // namespace

void AddSongWords(Player& player) {
    player.AddName("mode", [] { return SaveData::Instance().Is3DMode ? "3D" : "2D"; });
    player.AddName("coin", [] { return SaveData::Instance().coin; });
    player.AddName("song", [] { return CurSong().SongID; });
    player.AddName("difficulty", [] {
        // No difficulty at all reads as "easy", an empty one as "normal", and "-hard" loses its
        // dash.
        const std::string suffix = CurSong().Difficulty.value_or("-easy");
        return suffix.empty() ? "normal" : suffix.substr(1);
    });
    player.AddName("playing", [] { return GameManager::IsPlay && SoundManager::IsPlaying; });
    player.AddName("musicMs", MusicMs);
    player.AddName("notes", NotesToHit);

    // Shared, because the watcher and the name each keep a copy of the pointer and must see one
    // meter.
    const auto drift = std::make_shared<DriftMeter>();
    player.AddWatcher([drift] { drift->Watch(); });
    player.AddName("driftMs", [drift] { return drift->widest; });
}

}  // namespace playtest
