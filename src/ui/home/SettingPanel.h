#pragma once

#include "core/SongData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"

namespace ui {

/// The settings page of the home screen.
class SettingPanel : public engine::Component {
public:
    void Bind(engine::Binder& bind) override;

    void onMusicBtn();
    void onSoundBtn();
    void onVibrateBtn(float value);
    /// Saved when the page is left.
    void onSensitivityBtn(float value);
    /// Opens the calibration.
    void onCailBtn();
    void onRateBtn();
    void onTutorialBtn();

    static void InitGame(const core::SongData& song);
    /// Stops the menu music and gives the tutorial's song.
    static core::SongData OnPlaySong();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle(bool& setting);
    void Redraw();

    engine::Ref<engine::Object> itemContent, settingScrollTs;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Text> sensitivityTxt;
};

}  // namespace ui
