#pragma once

namespace engine {

/// The clocks, in seconds. Main thread only.
class Time {
public:
    /// Game time of this frame: real time times the time scale.
    static double Delta();
    static double RealDelta();
    /// Game time since the launch.
    static double Now();
    /// Real time since the launch, without the time in the background.
    static double RealNow();
    static long Frame();

    static float Scale();
    /// Takes effect from the next frame, except that a freeze caused by input holds for this frame too.
    static void SetScale(float scale);
    /// The time of the frame in which input froze the game is normally made up for after the freeze. This waives it.
    static void WaiveFrozenFrame();

    static constexpr double kPhysicsStep = 0.02;

private:
    friend class Application;
    static void BeginFrame(double realSeconds);
    static void AfterInput();
    /// True once for each physics step that is due.
    static bool TakePhysicsStep();
};

}  // namespace engine
