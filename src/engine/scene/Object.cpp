/*
 * Keeps the tree of objects, in which a node owns its children and components. A change of parent
 * or activity first settles `activeInTree` for the whole subtree and only then runs the hooks, so
 * a hook finds the flags below it already set. Placement is not cached: world values are worked
 * out by climbing the parents at each call. An object with a rectangle takes X and Y from its
 * anchors and its parent's size, and only Z from `position`.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// The components whose hooks are being run. Hooks may rearrange the tree and activate more, so each activation
/// works through its own stretch of this list.
std::vector<Component*> syncing;

void CollectComponents(const Object& object) {
    for (const auto& component : object.Components()) syncing.push_back(component.get());
    for (const Object* child : object.Children()) CollectComponents(*child);
}

Vec3 Turned(Vec3 vector, Vec3 degrees) { return degrees == Vec3(0) ? vector : FromEuler(degrees) * vector; }

Vec3 Unscaled(Vec3 vector, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis)
        if (scale[axis] != 0) vector[axis] /= scale[axis];
    return vector;
}

}  // namespace

// Children are owned through plain pointers. The parent's list is not touched here, so whoever
// deletes a single child must also remove it there.
Object::~Object() {
    for (Object* child : children) delete child;
}

Object& Object::CreateDormant(std::string name, Object& parent) {
    Object& object = *parent.children.emplace_back(new Object);
    object.name = std::move(name);
    object.parent = &parent;
    object.layer = parent.layer;
    return object;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = CreateDormant(std::move(name), parent ? *parent : World::Root());
    // A new object has no components yet, so marking is enough and there are no hooks to run.
    object.MarkActivity();
    return object;
}

// The tree's topmost node is hidden: objects right below it report no parent, though their
// `parent` field is set.
Object* Object::Parent() const { return parent && parent->parent ? parent : nullptr; }

Object& Object::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error("{} has no child {}", Path(), index);
    return *children[index];
}

Object* Object::Find(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    // "a/b/c" splits into "a" and "b/c"; without a slash the rest is empty, which ends the search
    // at the child found.
    const std::string_view first = path.substr(0, slash), rest = slash == path.npos ? "" : path.substr(slash + 1);
    if (first == ".") return Find(rest);
    if (first == "..") return parent ? parent->Find(rest) : nullptr;
    // The first child of that name is final. A later sibling with the same name is not tried, even
    // if the rest of the path fails.
    for (Object* child : children)
        if (child->name == first) return child->Find(rest);
    return nullptr;
}

Object& Object::At(std::string_view path) {
    if (Object* found = Find(path)) return *found;
    throw Error("no object \"{}\" from \"{}\"", path, Path());
}

std::string Object::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void Object::SetParent(Object* to, bool keepWorldPlacement) {
    if (!to) to = &World::Root();
    if (to == parent) return;
    // Must be read before the move, since both depend on the old parents.
    const Vec3 worldPosition = WorldPosition(), worldScale = WorldScale();
    std::erase(parent->children, this);
    parent = to;
    parent->children.push_back(this);
    if (keepWorldPlacement) {
        SetWorldPosition(worldPosition);
        // A world scale of 6 under a parent of scale 2 becomes a local 3.
        scale = Unscaled(worldScale, parent->WorldScale());
    }
    SyncActivity();
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The object is already out of the list, so the count is one lower: of four siblings, index 4
    // is clamped to 3, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void Object::MakeLastSibling() { SetSiblingIndex(parent->ChildCount()); }

void Object::SetActive(bool on) {
    if (std::exchange(active, on) != on) SyncActivity();
}

void Object::SyncActivity() {
    const bool was = activeInTree;
    MarkActivity();
    // Switching an object under an inactive parent changes nothing in the tree, so no hook runs.
    if (activeInTree != was) RunActivityHooks();
}

void Object::MarkActivity() {
    // Reads the parent's flag, so parents must be marked before their children.
    activeInTree = active && !destroyed && parent->activeInTree;
    for (Object* child : children) child->MarkActivity();
}

void Object::RunActivityHooks() {
    const size_t first = syncing.size();
    CollectComponents(*this);
    // Goes by index because a hook may grow the list and move its storage. A nested run cuts the
    // list back to where it began, leaving this stretch whole.
    for (size_t i = first; i < syncing.size(); ++i) syncing[i]->Sync();
    syncing.resize(first);
}

void Object::Destroy() { World::Doom(*this); }

void Object::KeepAcrossScenes() {
    if (Parent())
        parent->KeepAcrossScenes();
    else
        persistent = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    return *components.emplace_back(std::move(component));
}

// With anchors at 0 and 1, a parent 800 wide and a `sizeDelta` of -20, the width is -20 + 1 * 800
// = 780.
Vec2 Object::Size() const {
    if (!rect) return Vec2(0);
    const Vec2 span = rect->anchorMax - rect->anchorMin;
    return span == Vec2(0) ? rect->sizeDelta : rect->sizeDelta + span * parent->Size();
}

void Object::SetSize(Vec2 to) {
    if (!rect) rect.emplace();
    rect->sizeDelta = to - (rect->anchorMax - rect->anchorMin) * parent->Size();
}

// The point that `rect->position` counts from, relative to the parent's pivot. Anchors 0 and 1
// with pivot 0.25 give 0.25; less a parent pivot of 0.5 that is -0.25, or -200 in a width of 800.
Vec2 Object::AnchorPoint() const {
    if (!parent->rect) return Vec2(0);
    const Vec2 fraction = glm::mix(rect->anchorMin, rect->anchorMax, rect->pivot) - parent->rect->pivot;
    return fraction == Vec2(0) ? fraction : fraction * parent->Size();
}

void Object::SetAnchoredPosition(Vec2 to) {
    if (rect)
        rect->position = to;
    else
        position = Vec3(to, position.z);
}

Vec3 Object::LocalPosition() const { return rect ? Vec3(AnchorPoint() + rect->position, position.z) : position; }

void Object::SetLocalPosition(Vec3 to) {
    position = to;
    if (rect) rect->position = Vec2(to) - AnchorPoint();
}

Vec3 Object::WorldPosition() const { return parent ? parent->ToWorld(LocalPosition()) : position; }

void Object::SetWorldPosition(Vec3 to) { SetLocalPosition(parent->ToLocal(to)); }

Vec3 Object::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Vec3 Object::ToWorld(Vec3 local) const {
    // Scales, turns, then moves; `ToLocal` undoes these in reverse, so the two must change
    // together.
    return parent ? parent->ToWorld(LocalPosition() + Turned(local * scale, rotation)) : local;
}

Vec3 Object::ToLocal(Vec3 world) const {
    if (!parent) return world;
    return Unscaled(glm::conjugate(FromEuler(rotation)) * (parent->ToLocal(world) - LocalPosition()), scale);
}

Mat4 Object::LocalMatrix() const {
    Mat4 matrix = rotation == Vec3(0) ? Mat4(1) : glm::mat4_cast(FromEuler(rotation));
    // Scaling the columns applies the scale before the rotation, as `ToWorld` does.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4(LocalPosition(), 1);
    return matrix;
}

Mat4 Object::WorldMatrix() const { return Parent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

}  // namespace engine
