/*
 * Plays the consent kit: Update answers whether the network is there, and the form is shown only
 * while no answer is known. The answer is kept in memory and in the file, which the constructor
 * reads back.
 */
#include "host/standins/ConsentStandIn.h"

#include <fstream>

#include "host/standins/AdScreen.h"

namespace host {

namespace {

void Give(const BrevantTools::ConsentKit::Answer& answer, std::optional<BrevantTools::ConsentKit::Error> error = {}) {
    CallFromKitThread([&] { answer(error); });
}

}  // namespace

ConsentStandIn::ConsentStandIn() {
    // The form comes with the first frames, before the player has begun anything else.
    latency = 0;
    // A missing or unreadable file leaves `agreed` empty, so the form will be asked for.
    if (bool stored = false; std::ifstream(file) >> stored) agreed = stored;
}

void ConsentStandIn::Update(bool, Answer answer) {
    Later([answer] { Give(answer, IsOnline() ? std::nullopt : std::optional(Error{2, "no network"})); });
}

void ConsentStandIn::LoadAndShowFormIfRequired(Answer answer) {
    // A stored refusal also skips the form; CanRequestAds then stays false.
    if (agreed.has_value()) return Give(answer);
    const auto keep = [this, answer](bool yes) {
        agreed = yes;
        // The stream closes at the end of this statement, so the file is written before the game
        // hears the answer.
        std::ofstream(file) << yes;
        Give(answer);
    };
    // On this error nothing is kept, so a later call asks again.
    if (failsToOpen || !AdScreen::Instance().AskConsent(keep)) Give(answer, Error{3, "the screen is not available"});
}

}  // namespace host
