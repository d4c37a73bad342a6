/*
 * Turns parsed JSON into the fields of components and records, with a binder that works in two
 * modes. Built from values, it hands out each key that a `Bind` asks for and notes it in `taken`,
 * so `RejectUnknownKeys` makes sense only after that `Bind` has run. Built from an action name, it
 * has no values, so the same `Bind` passes over its fields and only catches the matching action.
 * Bad input is reported by throwing, and what was read before the error stays written.
 */
#include "engine/scene/Binder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// Bounded both ways, so that the quotient of any two is finite.
double Number(const Json& value) {
    // The largest quotient of two nonzero results is 1e9 / 1e-9 = 1e18, which even a float holds.
    constexpr double kLargest = 1e9, kSmallest = 1e-9;
    if (!value.is_number() || std::abs(value.get<double>()) > kLargest) throw Error("expected a number");
    return std::abs(value.get<double>()) < kSmallest ? 0 : value.get<double>();
}

/// One number stands for all the axes. A list may leave out the last of three, which then keeps its value.
template <class Vector>
void ReadVector(const Json& value, Vector& field) {
    constexpr size_t kAxes = Vector::length();
    if (value.is_number()) {
        field = Vector(static_cast<float>(Number(value)));
        return;
    }
    // For a `Vec3`, [4, 5] sets X and Y and leaves Z alone; the other vectors need their exact
    // count.
    if (!value.is_array() || (value.size() != kAxes && (kAxes != 3 || value.size() != 2)))
        throw Error("expected {} numbers", kAxes);
    for (int axis = 0; const Json& element : value) field[axis++] = static_cast<float>(Number(element));
}

/// A template from an archive reaches nothing outside its own objects.
bool MayReach(const Binder::Context& context, const Object& object) {
    // The climb starts at the object itself, so the root counts as inside. Passing the topmost
    // object leaves null, and then the assets decide.
    const Object* above = &object;
    while (above && above != context.root) above = above->Parent();
    return above || context.assets.IsTrusted();
}

}  // namespace

Binder::Binder(const Json& values, const Context& context) : values(&values), context(&context) {
    if (!values.is_object()) throw Error("expected an object");
}

const Json* Binder::Take(std::string_view name) {
    if (!values) return nullptr;
    for (auto entry = values->begin(); entry != values->end(); ++entry)
        if (entry.key() == name) {
            // The stored view points at the document's own key, not at the caller's name, so the
            // values must outlive this binder.
            taken.push_back(entry.key());
            return &*entry;
        }
    return nullptr;
}

void Binder::RejectUnknownKeys() const {
    for (auto entry = values->begin(); entry != values->end(); ++entry)
        if (std::ranges::find(taken, entry.key()) == taken.end()) throw Error("unknown field \"{}\"", entry.key());
}

// The result is the position in the list: the third name gives 2. The enumeration must therefore
// count up from 0 without gaps.
int Binder::Choose(std::string_view field, const Json& value, std::initializer_list<std::string_view> names) {
    const auto found = std::ranges::find(names, value.is_string() ? value.get<std::string>() : "");
    if (found == names.end()) throw Error("{}: unknown value {}", field, value.dump());
    return static_cast<int>(found - names.begin());
}

// The pointers lead into `list` and last only as long as it does. The header's templates walk
// lists through this, as they see only a forward declaration of the JSON type.
std::vector<const Json*> Binder::Elements(const Json& list) {
    if (!list.is_array()) throw Error("expected a list");
    std::vector<const Json*> elements;
    for (const Json& element : list) elements.push_back(&element);
    return elements;
}

bool Binder::IsNull(const Json& value) { return value.is_null(); }

std::string Binder::Text(const Json& value) {
    if (!value.is_string()) throw Error("expected a text");
    return value.get<std::string>();
}

// A leading "/" starts at the root, and "/" alone is the root itself. Other paths may climb with
// "..", so the check is made on the object found, not on the text.
Object& Binder::ObjectAt(const Json& value) const {
    const std::string path = Text(value);
    if (!context->self) throw Error("there are no objects here");
    Object& object = path.starts_with('/') ? context->root->At(path.substr(1)) : context->self->At(path);
    if (!MayReach(*context, object)) throw Error("\"{}\" lies outside the template", path);
    return object;
}

void Binder::Read(const Json& value, bool& field) {
    if (!value.is_boolean()) throw Error("expected true or false");
    field = value.get<bool>();
}

// The fraction is cut off, so 2.7 gives 2. The bound of 1e9 fits an int, which keeps the cast
// defined.
void Binder::Read(const Json& value, int& field) { field = static_cast<int>(Number(value)); }
void Binder::Read(const Json& value, float& field) { field = static_cast<float>(Number(value)); }
void Binder::Read(const Json& value, double& field) { field = Number(value); }
void Binder::Read(const Json& value, std::string& field) { field = Text(value); }
void Binder::Read(const Json& value, Vec2& field) { ReadVector(value, field); }
void Binder::Read(const Json& value, Vec3& field) { ReadVector(value, field); }

void Binder::Read(const Json& value, Vec4& field) {
    if (!value.is_string()) return ReadVector(value, field);
    const auto color = ParseColor(Text(value));
    if (!color) throw Error("{} is not a colour", value.dump());
    field = *color;
}

void Binder::Read(const Json& value, engine::Action& field) {
    // Clearing first means that null unbinds an action set earlier.
    field = {};
    if (value.is_null()) return;
    const bool isLong = value.is_object();
    field.name = Text(isLong ? value.at("action") : value);
    const bool hasArg = isLong && value.contains("arg"), hasTarget = isLong && value.contains("target");
    // With "action" and "arg" the size must be 1 + 1 + 0 = 2, so a third, unknown key is caught
    // here.
    if (isLong && value.size() != 1u + hasArg + hasTarget) throw Error("an action has only action, arg and target");
    if (hasArg) field.arg = value["arg"].is_boolean() ? value["arg"].get<bool>() : Number(value["arg"]);

    // The search keeps a view of `field.name`, so the name must not change until the loop is done.
    Binder search(field.name);
    // A target is searched alone. Without one, the search climbs from this object, and the nearest
    // component that declares the action wins.
    for (Object* object = hasTarget ? &ObjectAt(value["target"]) : context->self; object && MayReach(*context, *object);
         object = hasTarget ? nullptr : object->Parent())
        for (const auto& component : object->Components()) {
            component->Bind(search);
            field.handler = search.foundAction;
            if (field) return;
        }
    throw Error("unknown action \"{}\"", field.name);
}

}  // namespace engine
