/*
 * Registers the names by which scripts read a song's tallies and health. Each lambda looks at the
 * HUD's static state when called, so a repeated check such as `until` sees current values.
 */
#include <nlohmann/json.hpp>

#include "hud/SongHud.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

using hud::SongHud;

void AddHudWords(Player& player) {
    player.AddName("score", [] { return SongHud::tally->Score_Sum; });
    player.AddName("combo", [] { return *SongHud::Combo_num; });
    player.AddName("health", [] { return *SongHud::NowHp_Value; });
    player.AddName("perfect", [] { return SongHud::tally->Sick_num; });
    player.AddName("cool", [] { return SongHud::tally->Good_num; });
    player.AddName("miss", [] { return SongHud::tally->Bad_num; });
    player.AddName("stars", [] { return SongHud::tally->stars; });
}

}  // namespace playtest
