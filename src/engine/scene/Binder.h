#pragma once

#include <array>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/scene/Action.h"
#include "engine/scene/Object.h"

namespace engine {

using Json = nlohmann::ordered_json;

/// Where a component declares its fields and actions, and a plain record (with a `Bind` of its own) its fields.
///
/// A field is a bool, int, float, double, string, `Vec2`, `Vec3`, `Vec4` or `Color`, `Action`, `Ref` to an object or
/// component, `shared_ptr` to an asset (`Sprite`, `Prefab` ...), a record, or an optional, vector or array of these.
/// One that the template does not set keeps its value.
class Binder {
public:
    /// What paths in the values are relative to. `self` and `root` are null for a file that holds no objects.
    struct Context {
        Assets& assets;
        Object* self = nullptr;
        Object* root = nullptr;
    };

    /// Reads a JSON object into a component or record. A key that it does not declare is an error.
    template <class T>
    static void Fill(T& target, const Json& values, const Context& context) {
        Binder binder(values, context);
        target.Bind(binder);
        binder.RejectUnknownKeys();
    }

    template <class T>
    void Field(std::string_view name, T& field) {
        const Json* value = Take(name);
        if (!value) return;
        try {
            Read(*value, field);
        } catch (const std::exception& error) {
            throw Error("{}: {}", name, error.what());
        }
    }

    /// An enumeration, written as one of the names, which stand in the order of its values.
    template <class E>
    void Field(std::string_view name, E& field, std::initializer_list<std::string_view> names) {
        if (const Json* value = Take(name)) field = static_cast<E>(Choose(name, *value, names));
    }

    /// The method takes nothing, a bool, an int, a float or a `const PointerEvent&`.
    template <class T, class Owner, class... Arg>
    void Action(std::string_view name, T* component, void (Owner::*method)(Arg...)) {
        if (name != wantedAction) return;
        foundAction = [target = Ref<T>(component), method]([[maybe_unused]] double value,
                                                           [[maybe_unused]] const PointerEvent& pointer) {
            if (target) (target.Get()->*method)(Argument<std::decay_t<Arg>>(value, pointer)...);
        };
    }

private:
    Binder(const Json& values, const Context& context);
    explicit Binder(std::string_view wantedAction) : wantedAction(wantedAction) {}

    template <class T>
    static T Argument(double value, const PointerEvent& pointer) {
        if constexpr (std::is_same_v<T, PointerEvent>)
            return pointer;
        else
            return static_cast<T>(value);
    }

    const Json* Take(std::string_view name);
    void RejectUnknownKeys() const;
    static int Choose(std::string_view field, const Json& value, std::initializer_list<std::string_view> names);
    static std::vector<const Json*> Elements(const Json& list);
    static bool IsNull(const Json& value);
    static std::string Text(const Json& value);
    Object& ObjectAt(const Json& path) const;

    void Read(const Json& value, bool& field);
    void Read(const Json& value, int& field);
    void Read(const Json& value, float& field);
    void Read(const Json& value, double& field);
    void Read(const Json& value, std::string& field);
    void Read(const Json& value, Vec2& field);
    void Read(const Json& value, Vec3& field);
    void Read(const Json& value, Vec4& field);
    void Read(const Json& value, engine::Action& field);
    void Read(const Json& value, Ref<Object>& field) { field = IsNull(value) ? nullptr : &ObjectAt(value); }
    template <class T>
    void Read(const Json& value, Ref<T>& field) {
        field = IsNull(value) ? nullptr : &ObjectAt(value).template Need<T>();
    }
    template <class T>
    void Read(const Json& value, std::shared_ptr<T>& field) {
        field = IsNull(value) ? nullptr : context->assets.Load<T>(Text(value));
    }
    template <class T>
    void Read(const Json& value, std::optional<T>& field) {
        Read(value, field.emplace());
    }
    template <class T>
    void Read(const Json& value, std::vector<T>& field) {
        field.clear();
        for (const Json* element : Elements(value)) Read(*element, field.emplace_back());
    }
    template <class T, size_t N>
    void Read(const Json& value, std::array<T, N>& field) {
        const auto elements = Elements(value);
        if (elements.size() != N) throw Error("expected a list of {}", N);
        for (size_t i = 0; i < N; ++i) Read(*elements[i], field[i]);
    }
    template <class T>
    requires requires(T record, Binder& binder) { record.Bind(binder); }
    void Read(const Json& value, T& field) { Fill(field, value, *context); }

    const Json* values = nullptr;
    const Context* context = nullptr;
    std::vector<std::string_view> taken;
    std::string_view wantedAction;
    engine::Action::Handler foundAction;
};

/// Parses text that may have come from outside; an error names the file. Nesting is bounded.
Json ParseJson(std::string_view file, std::string_view text);

}  // namespace engine
