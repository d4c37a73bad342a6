#pragma once

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace ui {

/// The slider that shifts the notes against the music, for speakers and screens that lag.
class Calibration : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void onCalibrate(float value);

protected:
    void OnEnable() override;

private:
    void ShowOffset();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::Text> offsetTxt;
};

}  // namespace ui
