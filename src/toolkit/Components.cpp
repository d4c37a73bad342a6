#include "engine/scene/Registry.h"
#include "toolkit/ads/AdController.h"

namespace BrevantTools {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
    Register<AdsEvent>("AdsEvent");
}

}  // namespace BrevantTools
