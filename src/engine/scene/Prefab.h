#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/scene/Object.h"

namespace engine {

/// An object template (docs/templates.md), with its includes resolved. Load one with `Assets::Load<Prefab>`.
class Prefab {
public:
    static std::shared_ptr<Prefab> Load(Assets& assets, const std::string& path);
    /// A template from text; `path` names it in errors.
    static std::shared_ptr<Prefab> Parse(Assets& assets, const std::string& path, std::string_view text);

    /// The last part of the path.
    std::string name;

    /// Creates a copy named `name` + "(Clone)" and runs its hooks. A faulty template throws and leaves nothing behind.
    Object& Instantiate(Object* parent = nullptr) const;
    /// Creates the template's children as top-level objects.
    void InstantiateScene() const;

private:
    struct Content;
    class Expander;
    class Builder;
    std::shared_ptr<const Content> content;
};

/// A copy of a built-in template.
inline Object& Instantiate(std::string_view path, Object* parent = nullptr) {
    return Resources().Load<Prefab>(path)->Instantiate(parent);
}

}  // namespace engine
