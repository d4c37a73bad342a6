#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A box, kept upright in the world, that sensors notice. Contacts are found once in each frame in which game time
/// passes, in the order in which they began, and are swept along the notes' way so that nothing tunnels.
/// Fields: those below.
class BoxCollider : public Component {
public:
    void Bind(Binder& bind) override;

    /// In the object's own space.
    Vec3 center{0}, size{1};
    /// A sensor reports the other colliders that touch it; it does not notice sensors.
    bool sensor = false;
    /// On a sensor: ignore depth and sweep along Y, rather than along Z.
    bool flat = false;

    /// For the application.
    static void FindContacts();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Box {
        Vec3 center, half;
    };
    struct Contact;
    void Measure();
    void Sense(std::vector<Contact>& changes);
    void Notify(void (Component::*hook)(BoxCollider&), BoxCollider& other);

    Box now{}, before{};
    bool measured = false;
    std::vector<BoxCollider*> touching;
};

}  // namespace engine
