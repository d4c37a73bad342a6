/*
 * Sets the application's target frame rate on the first frame, then averages the measured rate
 * over windows of fpsMeasuringDelta seconds.
 */
#pragma once

#include "engine/Application.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace core {

/// A frame-rate meter. It shows nothing.
class ShowFPS : public engine::Component {
public:
    float fpsMeasuringDelta = 2;
    int TargetFrame = 30;
    /// Over the last whole window.
    float m_FPS = 0;

protected:
    void OnFirstFrame() override { engine::App().targetFrameRate = TargetFrame; }
    void OnUpdate() override {
        ++m_FrameCount;
        timePassed += engine::Time::Delta();
        if (timePassed <= fpsMeasuringDelta) return;
        // Dividing by the time that really passed allows for the overshoot: 61 frames in 2.03
        // seconds give about 30.
        m_FPS = m_FrameCount / timePassed;
        timePassed = 0;
        m_FrameCount = 0;
    }

private:
    double timePassed = 0;
    int m_FrameCount = 0;
};

}  // namespace core
