#pragma once

#include "core/GameConfig.h"
#include "engine/ui/Canvas.h"

namespace core {

/// The countdown before a song, on the countdown's image, and the 3D song clock.
/// Fields: the pictures Time3, Time2 and Time1.
class TimeReady : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    /// The song clock in milliseconds. It starts with the tracks, 0.1 s behind them.
    static inline engine::PerRun<double> gametime{GameConfig::initgametime};

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;

private:
    void ShowReady();
    void ShowStep(const char* sound, const std::shared_ptr<engine::Sprite>& picture);

    engine::Ref<engine::Image> ReadtImg;
    std::shared_ptr<engine::Sprite> Time3, Time2, Time1;
    /// Seconds left.
    double times = GameConfig::ReadyTime;
};

}  // namespace core
