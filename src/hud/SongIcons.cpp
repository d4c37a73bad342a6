/*
 * Looks up replacement icons for a 2D song in two fixed tables, first by its scene and then by its
 * id. The views it returns point at string literals, so they stay valid for the whole run. A song
 * that matches neither table gets two empty keys.
 */
#include "hud/SongIcons.h"

namespace hud {

namespace {

struct SceneRow {
    std::string_view scene, player;
};
constexpr SceneRow kByScene[] = {{"scene37", "anniepl"}, {"scene36", "gars"}, {"scene44", "Boyfriend"}};

// Both ends are included: the row 1131 to 1133 gives ids 1131, 1132 and 1133 the player icon
// `bf-blue`.
struct SongRow {
    int firstId, lastId;
    SongIcons icons;
};
constexpr SongRow kBySong[] = {
    {1066, 1066, {.opponent = "blue2"}},
    {1080, 1080, {.player = "N"}},
    {1082, 1082, {.player = "N2"}},
    {1083, 1083, {.opponent = "box1"}},
    {1096, 1096, {.opponent = "white"}},
    {1107, 1107, {.player = "pink"}},
    {1113, 1113, {.player = "HENRY"}},
    {1116, 1116, {.player = "bf-pixel"}},
    {1119, 1120, {.player = "bf-awesome"}},
    {1124, 1124, {.player = "pico"}},
    {1127, 1127, {.player = "whitewho"}},
    {1131, 1133, {.player = "bf-blue"}},
    {1134, 1136, {.player = "bf-pibby"}},
    {1137, 1140, {.opponent = "Banban-b"}},
    {1141, 1142, {.opponent = "Banban-d"}},
    {1143, 1143, {.player = "bfbutcool"}},
    {1144, 1144, {.player = "Flynn", .opponent = "Banban-r"}},
    {1169, 1170, {.player = "pomni1"}},
    {1171, 1171, {.player = "bf-clown"}},
    {1174, 1174, {.player = "marioP"}},
    {1180, 1183, {.player = "bf-bot"}},
    {1190, 1190, {.player = "nene"}},
};

}  // namespace

SongIcons IconsOf(const core::SongData& song) {
    // A scene match returns at once, so the id table is not consulted and cannot add an opponent.
    for (const SceneRow& row : kByScene)
        if (row.scene == song.SongScene) return {.player = row.player};
    for (const SongRow& row : kBySong)
        if (row.firstId <= song.Id() && song.Id() <= row.lastId) return row.icons;
    return {};
}

}  // namespace hud
