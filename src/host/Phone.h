#pragma once

#include <memory>
#include <string>

#include "engine/Application.h"
#include "host/standins/AdStandIns.h"
#include "host/standins/AndroidStandIn.h"
#include "host/standins/ReviewStandIn.h"

namespace host {

class LocalServer;

/// What surrounds the game on a phone: its configuration, its servers and the outside kits.
/// A host makes it between the `Application` and its launch, and destroys it after the `Application`.
class Phone {
public:
    /// `server` takes the place of every address. Without it, the local server fills in for those not configured.
    Phone(engine::Host& host, std::string server);
    ~Phone();

    /// The phone of the run under way, through which tests reach the stand-ins. Throws when there is none.
    static Phone& Current();

    AndroidStandIn android;
    ReviewStandIn review;
    AdStandIns ads;

private:
    std::unique_ptr<LocalServer> localServer;
};

}  // namespace host
