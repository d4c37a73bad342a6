/*
 * Turns a slider from 0 to 1 into an offset from -200 to 200 ms, saves it at each change and shows
 * it with its sign.
 */
#include "ui/dialogs/Calibration.h"

#include "core/DataManager.h"
#include "core/SaveData.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
/// Milliseconds. The step is wide enough for a finger to find 0 again.
constexpr int kRange = 200, kStep = 5;
}  // namespace

void Calibration::Bind(Binder& bind) {
    bind.Field("slider", slider);
    bind.Field("offsetTxt", offsetTxt);
    bind.Action("onCalibrate", this, &Calibration::onCalibrate);
}

void Calibration::OnEnable() {
    // The inverse of `onCalibrate`: 0 ms sits at 0.5, and 100 ms at 0.75.
    slider->SetValue(0.5f + 0.5f * SaveData::Instance().caliBrateValue / kRange, false);
    ShowOffset();
}

void Calibration::onCalibrate(float value) {
    // Rounds to whole steps before scaling back: 0.63 gives 52 ms, 10.4 steps, so 50.
    SaveData::Instance().caliBrateValue = std::lround((2 * value - 1) * kRange / kStep) * kStep;
    DataManager::SaveGameDataToJson();
    ShowOffset();
}

void Calibration::ShowOffset() {
    const int offset = SaveData::Instance().caliBrateValue;
    offsetTxt->text = fmt::format("{}{} ms", offset > 0 ? "+" : "", offset);
}

}  // namespace ui
