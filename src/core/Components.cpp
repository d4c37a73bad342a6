#include "engine/scene/Registry.h"

namespace core {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
}

}  // namespace core
