/*
 * Connects the controls of the settings page to the values in SaveData. OnEnable copies the saved
 * values into the sliders, and the handlers write changes straight back into the shared SaveData
 * instance. Redraw derives the switches and the sensitivity label from that instance, so a handler
 * has to change the value before it calls Redraw. The two static methods serve the start of the
 * tutorial song and use no state of the page.
 */
#include "ui/home/SettingPanel.h"

#include "core/AudioManager.h"
#include "core/DataManager.h"
#include "core/GameConfig.h"
#include "core/SaveData.h"
#include "core/Utility.h"
#include "play/GamePlayController.h"
#include "toolkit/PlatformTool.h"
#include "ui/ListInset.h"
#include "ui/UIManager.h"

namespace ui {

using namespace engine;
using namespace core;

namespace {
constexpr ListInset kInset{240, 140};
}

void SettingPanel::Bind(Binder& bind) {
    bind.Field("itemContent", itemContent);
    bind.Field("settingScrollTs", settingScrollTs);
    bind.Field("scrollRect", scrollRect);
    bind.Field("sensitivityTxt", sensitivityTxt);
    bind.Action("onMusicBtn", this, &SettingPanel::onMusicBtn);
    bind.Action("onSoundBtn", this, &SettingPanel::onSoundBtn);
    bind.Action("onVibrateBtn", this, &SettingPanel::onVibrateBtn);
    bind.Action("onSensitivityBtn", this, &SettingPanel::onSensitivityBtn);
    bind.Action("onCailBtn", this, &SettingPanel::onCailBtn);
    bind.Action("onRateBtn", this, &SettingPanel::onRateBtn);
    bind.Action("onTutorialBtn", this, &SettingPanel::onTutorialBtn);
}

void SettingPanel::OnCreate() { kInset.OnCreate(this, *settingScrollTs); }

void SettingPanel::OnEnable() {
    const SaveData& saved = SaveData::Instance();
    // The save holds vibration in hundredths of the slider's value, so 45 puts the slider at 0.45.
    itemContent->Need<Slider>("vibration/Slider").SetValue(saved.vibrateValue / 100.0f, false);
    itemContent->Need<Slider>("Sensitivity/Slider").SetValue(saved.Sensitivity, false);
    Redraw();
    kInset.OnEnable(*settingScrollTs);
    scrollRect->ScrollToStart();
}

// This is what stores a changed sensitivity, whose handler does not save by itself.
void SettingPanel::OnDisable() { DataManager::SaveGameDataToJson(); }

void SettingPanel::Redraw() {
    const SaveData& saved = SaveData::Instance();
    // The first pair gives the list its element type, which lets the second be plain braces.
    for (const auto& [path, on] : {std::pair("music/Button", saved.musicSwitch), {"sound/Button", saved.soundSwitch}}) {
        itemContent->At(path).At("on").SetActive(on);
        itemContent->At(path).At("off").SetActive(!on);
    }
    // Maps the stored value to the number shown: 0 reads 1.0, 0.25 reads 1.5 and 1 reads 3.0.
    sensitivityTxt->text = fmt::format("{:.1f}", Utility::Round(2 * saved.Sensitivity + 1, 1));
}

// The reference points into SaveData, so the flip is already visible to Redraw and to the save
// that follow it.
void SettingPanel::Toggle(bool& setting) {
    PlaySound(MusicName::tap);
    setting = !setting;
    Redraw();
    DataManager::SaveGameDataToJson();
}

void SettingPanel::onMusicBtn() {
    Toggle(SaveData::Instance().musicSwitch);
    // Toggle has flipped the switch by now, so this tests the new value.
    if (SaveData::Instance().musicSwitch)
        AudioManager::Instance().PlayBGM();
    else
        AudioManager::Instance().StopBGM();
}

void SettingPanel::onSoundBtn() { Toggle(SaveData::Instance().soundSwitch); }

void SettingPanel::onVibrateBtn(float value) {
    // The cast drops the fraction: 0.456 is stored as 45, and anything below 0.01 becomes 0, which
    // skips the vibration below.
    const int milliseconds = SaveData::Instance().vibrateValue = static_cast<int>(value * 100);
    if (milliseconds >= 1) Utility::Vibrate(milliseconds);
    DataManager::SaveGameDataToJson();
}

void SettingPanel::onSensitivityBtn(float value) {
    SaveData::Instance().Sensitivity = value;
    Redraw();
}

void SettingPanel::onCailBtn() {
    PlaySound(MusicName::tap);
    UIManager::Instance().ShowPanel(UIType::CALIBRATE, true);
}

void SettingPanel::onRateBtn() {
    PlaySound(MusicName::tap);
    BrevantTools::PlatformTool::RateForUs();
}

void SettingPanel::onTutorialBtn() { PlaySound(MusicName::tap); }

void SettingPanel::InitGame(const SongData& song) { play::GamePlayController::InitGame(song); }

// Fills in a new SongData on each call and does not start it. The designated initializers must
// stay in the order in which the struct declares its fields.
SongData SettingPanel::OnPlaySong() {
    AudioManager::Instance().StopBGM();
    return {.SongID = std::string(kTutorialSongId),
            .SongScene = "scene1",
            .Player1 = "bf",
            .Player2 = "gf",
            .SongName = "tutorial",
            .SongJsonName = "tutorial-easy",
            .Difficulty = "easy"};
}

}  // namespace ui
