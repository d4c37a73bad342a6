/*
 * Keeps the one per-run instance of the game's shared state and turns a song's difficulty ending
 * and the current mode into the configured note speed.
 */
#include "core/GameManager.h"

#include "core/GameConfig.h"
#include "core/SaveData.h"

namespace core {

namespace {

struct NoteSpeed {
    std::string_view difficulty;
    float in3D, in2D;
};
constexpr NoteSpeed kNoteSpeeds[] = {
    {"-easy", GameConfig::easyspeed, 7},
    {"", GameConfig::normalspeed, 9},
    {"-hard", GameConfig::hardspeed, 13},
};

engine::PerRun<GameManager> instance;

}  // namespace

GameManager& GameManager::Instance() { return instance; }

void GameManager::DiffGame(const SongData& song) {
    // An unset difficulty equals no row, not even the "" of normal, so the speed then stays as it
    // was.
    for (const NoteSpeed& speed : kNoteSpeeds)
        if (song.Difficulty == speed.difficulty)
            GameConfig::ConfigSpeed = SaveData::Instance().Is3DMode ? speed.in3D : speed.in2D;
}

}  // namespace core
