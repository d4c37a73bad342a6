/*
 * Loads the song's opponent as a prefab, from the built-in resources or the song's stage archive,
 * and places it under this anchor. It then collects the sprites that a hit tints and passes the
 * model to BlackMask, which must have registered with GameManager by then.
 */
#include "stage/runner/BossChange.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "engine/scene/Prefab.h"
#include "stage/runner/BlackMask.h"

namespace stage {

using namespace core;
using namespace engine;

/// From this song on a model stands at the anchor itself, and all of it is the opponent.
constexpr int kFirstWholeModelSong = 1086;

void BossChange::OnCreate() { GameManager::Instance().BossChange = this; }

void BossChange::ChangeBoss(const SongData& song) {
    const std::string name = song.SongScene + "_" + song.Player2;
    Assets* source = song.IsBuiltIn() ? &Resources() : DataManager::StageArchive(song);
    if (!source) throw Error("the stage archive {} is not loaded", name);
    Object& model = source->Load<Prefab>(song.IsBuiltIn() ? "Prefab/Scene/" + name : name)->Instantiate(&Self());

    const bool whole = song.Id() >= kFirstWholeModelSong;
    // Song 1085 stands at z = -6 and song 1086 at 0.
    model.SetLocalPosition({0, 0, whole ? 0 : -6});
    // Drops the previous opponent's sprites.
    bosssprite.clear();
    if (const Object* opponent = whole ? &model : model.Find("ot"))
        for (SpriteRenderer* sprite : opponent->AllInChildren<SpriteRenderer>()) bosssprite.emplace_back(sprite);
    GameManager::Instance().BlackMask->StartEventInit(model);
}

}  // namespace stage
