#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Which templates may use a component. Archives come over the network, so theirs are held to stage components.
enum class Use { BuiltIn, Stage };

using ComponentMaker = std::unique_ptr<Component> (*)();
void RegisterComponent(std::string_view name, ComponentMaker make, Use use);

template <class T>
void Register(std::string_view name, Use use = Use::BuiltIn) {
    RegisterComponent(
        name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); }, use);
}

/// Throws for an unknown name, and for a built-in-only component unless the template is trusted.
std::unique_ptr<Component> MakeComponent(std::string_view name, bool trusted);

void RegisterEngineComponents();

}  // namespace engine
