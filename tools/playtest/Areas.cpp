#include "playtest/Areas.h"

#include "playtest/Player.h"

namespace playtest {

Player::Player(host::Headless::Options options) : host(std::move(options)) {
    AddScriptWords();
    AddTouchWords(*this);
    AddDuelBot(*this);
    AddMonkey(*this);
    AddHudWords(*this);
    AddAnalyticsWords(*this);
    AddMenuWords(*this);
}

}  // namespace playtest
