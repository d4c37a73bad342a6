/*
 * Turns the JSON text of a template into a tree of objects, in two stages. Parsing resolves
 * `include` and `set` once and keeps one plain tree, which later copies share without changing it.
 * Instantiating makes the dormant objects and attaches their components first, then fills the
 * component fields and runs the activity hooks. Errors gain the file, the object's path and the
 * component's name on their way up, and a builder that is abandoned halfway destroys the objects
 * it made.
 */
#include "engine/scene/Prefab.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/scene/Binder.h"
#include "engine/scene/Registry.h"
#include "engine/scene/World.h"

namespace engine {

struct Prefab::Content {
    std::string path;
    Json root;
    int objectCount = 0;
    /// The source keeps its templates, so they must not keep it.
    std::weak_ptr<Assets> assets;
};

namespace {

constexpr int kMostObjects = 5000, kDeepestInclude = 12, kDeepestTree = 64;
constexpr std::string_view kObjectKeys[] = {"name", "active", "tag", "layer", "position", "rotation", "scale", "rect"};

bool IsObjectKey(std::string_view key) { return std::ranges::find(kObjectKeys, key) != std::end(kObjectKeys); }

// Objects merge key by key at every depth; other values, lists included, are replaced whole. {"a":
// 1, "b": [1, 2]} under {"b": [3]} gives {"a": 1, "b": [3]}.
void MergeValues(Json& base, const Json& over) {
    if (!base.is_object() || !over.is_object()) {
        base = over;
        return;
    }
    for (const auto& [key, value] : over.items()) MergeValues(base[key], value);
}

// Follows the first child that bears each name and does not go back to a later one of the same
// name. For "A/B" it finds "A", goes on with "B", and then returns at the empty path.
Json& Descendant(Json& node, std::string_view path) {
    if (path.empty()) return node;
    const std::string_view first = path.substr(0, path.find('/'));
    if (node.contains("children"))
        for (Json& child : node["children"])
            if (child.value("name", "") == first)
                return Descendant(child, path.substr(std::min(first.size() + 1, path.size())));
    throw Error("set: no object \"{}\"", first);
}

struct RectFields {
    std::optional<Vec2> pivot, position, size;
    std::optional<Vec4> anchor, margins;

    void Bind(Binder& bind) {
        bind.Field("anchor", anchor);
        bind.Field("pivot", pivot);
        bind.Field("position", position);
        bind.Field("size", size);
        bind.Field("margins", margins);
    }

    Rect ToRect() const {
        const Vec4 anchors = anchor.value_or(Vec4(0.5f));
        Rect rect{.anchorMin{anchors.x, anchors.y}, .anchorMax{anchors.z, anchors.w}};
        rect.pivot = pivot.value_or(rect.pivot);
        rect.position = position.value_or(rect.position);
        // An axis whose anchors differ gets a size of 0 unless one is given: "fillTop" (0, 1, 1,
        // 1) zeroes x and keeps Rect's own default for y.
        for (int axis = 0; axis < 2; ++axis)
            if (rect.anchorMin[axis] != rect.anchorMax[axis]) rect.sizeDelta[axis] = 0;
        rect.sizeDelta = size.value_or(rect.sizeDelta);
        if (margins) rect.SetOffsets({margins->x, margins->y}, {-margins->z, -margins->w});
        return rect;
    }
};

// Replaces a known name by its numbers, in the order min x, min y, max x, max y. Any other value
// stays as it is for the binder to deal with.
void ExpandAnchorName(Json& rect) {
    constexpr std::pair<std::string_view, std::array<float, 4>> kAnchors[] = {
        {"center", {0.5, 0.5, 0.5, 0.5}}, {"top", {0.5, 1, 0.5, 1}},    {"bottom", {0.5, 0, 0.5, 0}},
        {"left", {0, 0.5, 0, 0.5}},       {"right", {1, 0.5, 1, 0.5}},  {"topLeft", {0, 1, 0, 1}},
        {"topRight", {1, 1, 1, 1}},       {"bottomLeft", {0, 0, 0, 0}}, {"bottomRight", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fillTop", {0, 1, 1, 1}},    {"fillBottom", {0, 0, 1, 0}},
    };
    if (!rect.contains("anchor")) return;
    for (const auto& [name, anchors] : kAnchors)
        if (rect["anchor"] == name) rect["anchor"] = anchors;
}

struct ObjectFields {
    Object& object;
    bool active = true;

    void Bind(Binder& bind) {
        Vec3 position{0};
        std::optional<RectFields> rect;
        bind.Field("name", object.name);
        bind.Field("active", active);
        bind.Field("tag", object.tag);
        bind.Field("layer", object.layer);
        bind.Field("position", position);
        bind.Field("rotation", object.rotation);
        bind.Field("scale", object.scale);
        bind.Field("rect", rect);
        object.SetLocalPosition(position);
        if (rect) object.rect = rect->ToRect();
    }
};

/// Every component takes "enabled" besides its own fields.
struct ComponentFields {
    Component& component;

    void Bind(Binder& bind) {
        bool enabled = component.IsEnabled();
        bind.Field("enabled", enabled);
        component.SetEnabled(enabled);
        component.Bind(bind);
    }
};

}  // namespace

/// Turns a template's text into one plain tree, without `include` and `set`.
class Prefab::Expander {
public:
    Expander(Assets& assets, Content& content) : assets(assets), content(content) {}

    // An include starts from a copy of the other template's finished root, over which the source's
    // own keys are merged. The included objects count in full: three children that each include
    // 2000 objects reach 1 + 6000 and exceed the limit.
    Json Expand(const Json& source) {
        if (!source.is_object()) throw Error("expected an object");
        Json node = Json::object();
        int added = 1;
        if (source.contains("include")) {
            const auto included = assets.Load<Prefab>(source["include"].get<std::string>());
            node = included->content->root;
            added = included->content->objectCount;
        }
        content.objectCount += added;
        if (content.objectCount > kMostObjects) throw Error("too many objects");
        MergeObject(node, source);
        return node;
    }

private:
    // Children are appended to those an include brought, and a null drops an inherited key, such
    // as a whole component.
    void MergeObject(Json& node, const Json& over) {
        if (!over.is_object()) throw Error("expected an object");
        for (const auto& [key, value] : over.items()) {
            if (key == "children") {
                if (!value.is_array()) throw Error("children: expected a list");
                for (const Json& child : value) node[key].push_back(Expand(child));
            } else if (value.is_null()) {
                node.erase(key);
            } else if (key != "include" && key != "set") {
                // ToRect applies margins after position and size, so inherited margins must go
                // when either is given anew. Margins in the same `over` survive, since they are
                // merged afterwards.
                if (key == "rect" && node.contains(key) && (value.contains("position") || value.contains("size")))
                    node[key].erase("margins");
                MergeValues(node[key], value);
                if (key == "rect") ExpandAnchorName(node[key]);
            }
        }
        // Comes after the other keys, so that paths also reach children added just above.
        if (over.contains("set"))
            for (const auto& [path, value] : over["set"].items()) MergeObject(Descendant(node, path), value);
    }

    Assets& assets;
    Content& content;
};

/// Makes all the objects and components first, so that a field may name any of them, and starts them last.
class Prefab::Builder {
public:
    explicit Builder(const Content& content) : content(content), assets(content.assets.lock()) {
        if (!assets) throw Error("{}: its archive has been unloaded", content.path);
    }
    // Start empties `tops` before the hooks run, so what is left here belongs to a build that
    // threw.
    ~Builder() {
        for (Object* unfinished : tops) World::DestroyNow(*unfinished);
    }

    Object& Add(const Json& node, Object& parent) {
        Object& top = *tops.emplace_back(&Object::CreateDormant("", parent));
        Build(node, top, 0);
        return top;
    }

    // Values are bound only now, when every object of the builder exists. The tops leave the
    // builder before the first hook, so from then on its destructor no longer touches them.
    void Start(Object& root) {
        for (const auto& [component, name, values] : pending) {
            ComponentFields fields{*component};
            Explained(component->Self(), name, [&] {
                Binder::Fill(fields, *values, {*assets, &component->Self(), &root});
            });
        }
        const std::vector<Object*> finished = std::exchange(tops, {});
        for (Object* top : finished) top->MarkActivity();
        for (Object* top : finished) top->RunActivityHooks();
    }

private:
    // Name and values point into the content's JSON, which has to outlive the builder unchanged.
    struct Pending {
        Component* component;
        std::string_view name;
        const Json* values;
    };

    // The top has depth 0, so depth 64 still passes and 65 throws. Recursion happens outside
    // Explained, so an error carries the path of the innermost object only, once.
    void Build(const Json& node, Object& object, int depth) {
        Explained(object, "object", [&] {
            if (depth > kDeepestTree) throw Error("nested too deeply");
            Json own = Json::object();
            for (const auto& [key, value] : node.items())
                if (IsObjectKey(key)) own[key] = value;
            ObjectFields fields{object};
            Binder::Fill(fields, own, {*assets});
            object.active = fields.active;
        });
        for (auto entry = node.begin(); entry != node.end(); ++entry) {
            if (IsObjectKey(entry.key()) || entry.key() == "children") continue;
            // A list attaches one component per element, so an object can hold several of one
            // name; an empty list attaches none.
            if (entry->is_array())
                for (const Json& values : *entry) Attach(object, entry.key(), values);
            else
                Attach(object, entry.key(), *entry);
        }
        if (node.contains("children"))
            for (const Json& child : node["children"]) Build(child, Object::CreateDormant("", object), depth + 1);
    }

    void Attach(Object& object, std::string_view name, const Json& values) {
        Explained(object, name, [&] {
            if (pending.size() > 4 * kMostObjects) throw Error("too many components");
            pending.push_back({&object.Attach(MakeComponent(name, assets->IsTrusted())), name, &values});
        });
    }

    template <class Step>
    void Explained(const Object& object, std::string_view what, Step step) const {
        try {
            step();
        } catch (const std::exception& error) {
            throw Error("{}: \"{}\": {}: {}", content.path, object.Path(), what, error.what());
        }
    }

    const Content& content;
    std::shared_ptr<Assets> assets;
    std::vector<Object*> tops;
    std::vector<Pending> pending;
};

std::shared_ptr<Prefab> Prefab::Load(Assets& assets, const std::string& path) {
    const std::string file = path + ".json";
    return assets.Has(file) ? Parse(assets, path, assets.Read(file)) : nullptr;
}

std::shared_ptr<Prefab> Prefab::Parse(Assets& assets, const std::string& path, std::string_view text) {
    // Counts the Parse calls nested through includes, which would go on without end for a template
    // that includes itself; the 13th throws. Being static and unguarded, it needs all parsing on
    // one thread. Both ways out lower it again.
    static int includeDepth = 0;
    auto content = std::make_shared<Content>(Content{.path = path + ".json", .assets = assets.weak_from_this()});
    const Json source = ParseJson(content->path, text);
    try {
        if (++includeDepth > kDeepestInclude) throw Error("includes itself");
        content->root = Expander(assets, *content).Expand(source);
        --includeDepth;
    } catch (const std::exception& error) {
        --includeDepth;
        throw Error("{}: {}", content->path, error.what());
    }
    auto prefab = std::make_shared<Prefab>();
    prefab->name = path.substr(path.rfind('/') + 1);
    prefab->content = std::move(content);
    return prefab;
}

Object& Prefab::Instantiate(Object* parent) const {
    Builder builder(*content);
    Object& copy = builder.Add(content->root, parent ? *parent : World::Root());
    copy.name = name + "(Clone)";
    builder.Start(copy);
    return copy;
}

// One builder makes all the children, so fields in one may name objects in another. Keys and
// components of the template's root itself are not used.
void Prefab::InstantiateScene() const {
    Builder builder(*content);
    if (content->root.contains("children"))
        for (const Json& child : content->root["children"]) builder.Add(child, World::Root());
    builder.Start(World::Root());
}

}  // namespace engine
