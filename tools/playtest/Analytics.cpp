#include <nlohmann/json.hpp>

#include "host/Phone.h"
#include "playtest/Areas.h"
#include "playtest/Player.h"

namespace playtest {

void AddAnalyticsWords(Player& player) {
    player.AddName("analytics", [] {
        // There is no bridge, and no event, before the launch.
        if (!BrevantTools::AndroidBridge::current) return Value::array();
        return Value(host::Phone::Current().android.analytics);
    });
}

}  // namespace playtest
