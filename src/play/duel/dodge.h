#pragma once

#include "engine/anim/Animator.h"

namespace play {

/// A prompt that a stage event shows: tap it in time or lose. Its own animator's state "dodged" takes it away after a
/// tap. Fields: those below. Actions: OnClickBtn, warning.
class dodge : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void OnClickBtn();
    /// Ends a warning that has been up long enough.
    void warning();

    /// The player's singer, and the opponent, whose object may carry the attack's sound.
    engine::Ref<engine::Object> bfobj, otobj;
    /// This is the warning variant.
    bool iswarning = false;

    /// It has been tapped since it was shown.
    bool isclick = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    /// Seconds of play since it was shown.
    double times = 0;
    bool istouch = false;
};

}  // namespace play
