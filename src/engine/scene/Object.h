#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Where a canvas object lies in its parent's rectangle. Anchors and pivot are fractions from the bottom left.
struct Rect {
    Vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f};
    /// The pivot's offset from the anchors.
    Vec2 position{0};
    /// Added to the span between the anchors, so with the anchors together it is the size.
    Vec2 sizeDelta{100};

    /// The bottom left corner from the lower anchor, and the top right corner from the upper one.
    Vec2 OffsetMin() const { return position - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return position + sizeDelta * (1.0f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max) {
        sizeDelta = max - min;
        position = min + sizeDelta * pivot;
    }
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }
    void SetOffsetMax(Vec2 max) { SetOffsets(OffsetMin(), max); }
};

/// A named node of the world's tree, with a transform and components.
class Object final : public Tracked {
public:
    /// A new, active object; without a parent it is a top-level one of the current scene.
    static Object& Create(std::string name, Object* parent = nullptr);

    std::string name;
    std::string tag;
    int layer = 0;

    // The tree. A top-level object has no parent.
    Object* Parent() const;
    const std::vector<Object*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    Object& Child(int index) const;
    /// By names joined with "/", inactive objects included; ".." is the parent. Null when missing.
    Object* Find(std::string_view path);
    /// The same, but a missing object is an error that names the path.
    Object& At(std::string_view path);
    std::string Path() const;
    void SetParent(Object* parent, bool keepWorldPlacement = false);
    /// Later siblings are drawn over earlier ones on a canvas.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling();

    // Life. Activation runs the hooks before it returns; destruction waits for the frame's end.
    bool IsActive() const { return active; }
    bool IsActiveInTree() const { return activeInTree; }
    void SetActive(bool on);
    void Destroy();
    /// Keeps this object's whole top-level tree through scene loads.
    void KeepAcrossScenes();

    // Components.
    /// Runs the new component's hooks at once if the object is active.
    template <class T>
    T& Add() {
        Component& added = Attach(std::make_unique<T>());
        added.Sync();
        return static_cast<T&>(added);
    }
    /// Adds a component without running a hook; it starts with the object's next activation.
    Component& Attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// The component on the object at the path; a missing one is an error.
    template <class T>
    T& Need(std::string_view path = "") {
        if (T* found = At(path).Get<T>()) return *found;
        throw Error("{}/{} lacks a component: {}", Path(), path, __PRETTY_FUNCTION__);
    }
    /// These three search this object too, and inactive ones.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> AllInChildren() const {
        std::vector<T*> all;
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        for (const Object* child : children)
            for (T* found : child->AllInChildren<T>()) all.push_back(found);
        return all;
    }

    // Placement. Positions are of the pivot; on a rectangle the local and anchored positions follow each other.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 to);
    /// Local angles in degrees, kept as given so that a tween may pass through many turns.
    Vec3 rotation{0};
    Vec3 scale{1};
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 to);
    Vec3 WorldScale() const;
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 ToWorld(Vec3 local) const;
    /// An axis of zero scale reads as unscaled.
    Vec3 ToLocal(Vec3 world) const;

    /// Set on canvas objects only.
    std::optional<Rect> rect;
    /// The rectangle's width and height; zero without one.
    Vec2 Size() const;
    void SetSize(Vec2 to);
    /// The anchored position of a rectangle, else the local X and Y.
    Vec2 AnchoredPosition() const { return rect ? rect->position : Vec2(position); }
    void SetAnchoredPosition(Vec2 to);

    ~Object() override;

private:
    friend class World;
    friend class Prefab;
    Object() = default;
    /// Made inactive in the tree, so that it can be filled in before `SyncActivity` starts it.
    static Object& CreateDormant(std::string name, Object& parent);
    void SyncActivity();
    void MarkActivity();
    void RunActivityHooks();
    Vec2 AnchorPoint() const;

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 position{0};
    bool active = true, activeInTree = false, persistent = false, destroyed = false;
};

}  // namespace engine
