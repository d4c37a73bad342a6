/*
 * Works out which boxes begin or stop touching a sensor from one frame to the next. Enabled
 * colliders stand in one shared list; FindContacts measures them, has the sensors note their
 * changes, sorts these by time, and then updates the touching lists and calls the hooks. As hooks
 * run after the loops over the shared list, they can enable or disable colliders without upsetting
 * those loops.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/Binder.h"

namespace engine {
namespace {

std::vector<BoxCollider*> colliders;

}  // namespace

/// A contact that began or ended within the frame.
struct BoxCollider::Contact {
    BoxCollider *sensor, *other;
    bool began;
    /// 0 to 1 through the frame.
    float when;
};

void BoxCollider::Bind(Binder& bind) {
    bind.Field("center", center);
    bind.Field("size", size);
    bind.Field("sensor", sensor);
    bind.Field("flat", flat);
}

void BoxCollider::OnEnable() {
    colliders.push_back(this);
    measured = false;
    if (sensor) touching.reserve(32);
}

void BoxCollider::OnDisable() {
    std::erase(colliders, this);
    // Sensors forget this collider at once, so no touching list keeps a pointer to a disabled one;
    // no exit is reported for it.
    for (BoxCollider* other : colliders) std::erase(other->touching, this);
    touching.clear();
}

void BoxCollider::Measure() {
    const Mat4 world = Self().WorldMatrix();
    Box box{world * Vec4(center, 1), Vec3(0)};
    // A box of 2 by 1 turned a quarter about Z gets a half of 0.5 by 1.
    for (int axis = 0; axis < 3; ++axis) box.half += glm::abs(Vec3(world[axis]) * size[axis]) / 2.0f;
    // The first measure after enabling sets both boxes alike, so a collider that has just appeared
    // sweeps nothing.
    before = std::exchange(measured, true) ? now : box;
    now = box;
}

void BoxCollider::Sense(std::vector<Contact>& changes) {
    const int way = flat ? 1 : 2;
    for (BoxCollider* other : colliders) {
        if (other->sensor) continue;
        const Vec3 gap = other->now.center - now.center, reach = other->now.half + now.half;
        const float from = other->before.center[way] - before.center[way], to = gap[way];
        const bool inLine = std::abs(gap.x) < reach.x && (flat || std::abs(gap.y) < reach.y);
        const bool overlaps = inLine && std::abs(to) <= reach[way];
        const bool wasAway = std::abs(from) > reach[way];

        if (std::ranges::find(touching, other) != touching.end()) {
            // Exits get -1 to sort ahead of the entries, which have 0 or more.
            if (!overlaps) changes.push_back({this, other, false, -1});
        } else if (overlaps || (inLine && wasAway && from * to < 0)) {
            // From 3 to -1 with a reach of 1, the contact begins at (3 - 1) / 4 = 0.5.
            changes.push_back(
                {this, other, true, wasAway && from != to ? (std::abs(from) - reach[way]) / std::abs(from - to) : 0});
        }
    }
}

void BoxCollider::Notify(void (Component::*hook)(BoxCollider&), BoxCollider& other) {
    for (Object* object = &Self(); object; object = object->Parent())
        for (size_t i = 0; i < object->Components().size(); ++i)
            if (Component& component = *object->Components()[i]; component.IsLive())
                Guarded([&] { (component.*hook)(other); });
}

void BoxCollider::FindContacts() {
    static std::vector<Contact> changes;
    changes.reserve(64);
    changes.clear();
    for (BoxCollider* collider : colliders) collider->Measure();
    for (BoxCollider* collider : colliders)
        if (collider->sensor) collider->Sense(changes);
    // An insertion sort: stable, and without the buffer that the library's stable sort allocates.
    for (auto next = changes.begin(); next != changes.end(); ++next)
        std::rotate(std::ranges::upper_bound(changes.begin(), next, next->when, {}, &Contact::when), next, next + 1);

    for (const auto& [sensor, other, began, when] : changes) {
        // An earlier hook in this loop may have disabled either one.
        if (!sensor->IsLive() || !other->IsLive()) continue;
        if (began)
            sensor->touching.push_back(other);
        else
            std::erase(sensor->touching, other);
        sensor->Notify(began ? &Component::OnTriggerEnter : &Component::OnTriggerExit, *other);
    }
}

}  // namespace engine
