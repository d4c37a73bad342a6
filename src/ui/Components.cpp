#include "engine/scene/Registry.h"

namespace ui {

using engine::Register;

void RegisterComponents() {
    // The names by which templates know this folder's components.
}

}  // namespace ui
