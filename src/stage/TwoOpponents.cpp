/*
 * Carries out the stage events for two opponents: an idle bob in opposite directions, and the
 * choice of who sings. Both event functions first set the shared `Other_AnmiType` to idle, then
 * switch each singer through LetSing, which acts a frame later.
 */
#include "stage/TwoOpponents.h"

#include "core/DelayToInvoke.h"
#include "hud/SongHud.h"
#include "stage/singers/DadFSM.h"

namespace stage {

using namespace engine;

namespace {

/// In the next frame, so that both machines first go back to idle.
void LetSing(Component& stage, Piece singer, bool sings) {
    core::After(&stage, 0, [=] { singer.LetSing(sings); });
}

}  // namespace

void BobOpponents(Piece first, Piece second) {
    if (!first) return;
    const float rest = first.Get()->LocalPosition().y;
    // Both targets are measured from the first singer's height: with `rest` at -1, the second
    // sways to 0.5 and the first to -2.5.
    second.Sway(tween::Y, rest + 1.5f, 1);
    first.Sway(tween::Y, rest - 1.5f, 1);
}

void ChooseOpponent(Component& stage, Piece first, Piece second, std::string_view which) {
    Dad_Anmition::Other_AnmiType = kOpponentIdle;
    if (which != "0" && which != "1") return;
    hud::SongHud::SpecialChangeHead(which == "0" ? "white" : "blackdk", true);
    LetSing(stage, first, which == "0");
    LetSing(stage, second, which == "1");
}

void SwitchBothOpponents(Component& stage, Piece first, Piece second, std::string_view which) {
    Dad_Anmition::Other_AnmiType = kOpponentIdle;
    if (which == "1") hud::SongHud::SpecialChangeHead("whiteblack", true);
    // Any value but "0" lets both sing, while only "1" also changes the head.
    for (const Piece& singer : {first, second}) LetSing(stage, singer, which != "0");
}

}  // namespace stage
