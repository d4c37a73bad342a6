/*
 * Builds a player by registering the general script words before each area's; a later command or
 * name replaces an earlier namesake, and bots play in this order.
 */
#include "playtest/Areas.h"

#include "playtest/Player.h"

namespace playtest {

Player::Player(host::Headless::Options options) : host(std::move(options)) {
    AddScriptWords();
    AddTouchWords(*this);
    AddDuelBot(*this);
    AddMonkey(*this);
    AddSongWords(*this);
    AddRunnerBot(*this);
    AddHudWords(*this);
    AddAnalyticsWords(*this);
    AddMenuWords(*this);
    AddSkinWords(*this);
    AddAdWords(*this);
}

}  // namespace playtest
