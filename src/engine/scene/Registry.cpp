/*
 * Keeps a table from component name to maker and permitted use, which templates look up when they
 * attach components.
 */
#include "engine/scene/Registry.h"

#include <map>

namespace engine {
namespace {

struct Entry {
    ComponentMaker make;
    Use use;
};
std::map<std::string, Entry, std::less<>> registry;

}  // namespace

// A name registered again takes the later maker and use.
void RegisterComponent(std::string_view name, ComponentMaker make, Use use) {
    registry[std::string(name)] = {make, use};
}

std::unique_ptr<Component> MakeComponent(std::string_view name, bool trusted) {
    const auto found = registry.find(name);
    if (found == registry.end()) throw Error("unknown component");
    if (!trusted && found->second.use != Use::Stage) throw Error("not a stage component");
    return found->second.make();
}

}  // namespace engine
