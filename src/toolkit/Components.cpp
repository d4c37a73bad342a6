#include "engine/scene/Registry.h"
#include "toolkit/ads/AdController.h"
#include "toolkit/net/HttpSever.h"

namespace BrevantTools {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
    Register<AdsEvent>("AdsEvent");
    Register<HttpSever>("HttpSever");
}

}  // namespace BrevantTools
