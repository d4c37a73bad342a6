/*
 * Keeps the game's fixed numbers, player texts and sound clip names in one place, as compile-time
 * constants. LoginNote and ConfigSpeed are the two values declared here that can change during a
 * run; ConfigSpeed starts at easyspeed, 160. A MusicName text given to AudioManager is both the
 * last part of the clip's path and, for effects, the key of its source, so a changed text needs a
 * clip of that name.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/Config.h"
#include "engine/PerRun.h"

namespace core {

/// The tuning values.
struct GameConfig {
    /// The countdown, in seconds.
    static constexpr float ReadyTime = 4;
    /// The song clock until the tracks play, in milliseconds.
    static constexpr float initgametime = -99.99999f;
    /// 3D note speeds, in units a second.
    static constexpr float easyspeed = 160, normalspeed = 180, hardspeed = 200;
    static constexpr int InitCreateNote = 11;
    // InitHp is 100 times loseHp: 20 / 0.2.
    static constexpr float InitHp = 20, loseHp = 0.2f;
    static constexpr float fewCombo = 15, moreCombo = 30;
    static constexpr int Sick_Score = 100, Good_Score = 100;
    static constexpr int Gold = 30;
    static constexpr float OverTime = 2;
    static constexpr int ReviveNum = 1;
    static constexpr float TriggerDis = 50;
    static constexpr float TouchBtn = 140;
    static constexpr float ReadyAfterTime = 0;
    static constexpr int Combo = 0, Score = 0, stars = 0, CaliBrateValue = 0;
    static constexpr float BGCameraSize = 6.4f;
    // Fractions of 1, despite the names: 0.65 is 65 percent.
    static constexpr float OtherSickPercent = 0.65f, OtherGoodPercent = 0.3f;
    static constexpr float ScoreMult = 0.3f;
    // Miss_Battle carries its own minus sign. Adding one of each gives 300 - 200 = 100;
    // subtracting it would raise a total.
    static constexpr int Sick_Battle = 300, Miss_Battle = -200;
    static constexpr float AbFilepro = 0.5f, AbFilepro_music = 0.35f, LoginNotePro = 0.3f;
    static constexpr float ExpressionImg = 0.65f;
    static constexpr float NextNoteRech = 100;
    static constexpr bool PostProcessSwitch = true;
    // Being constexpr, these are fixed when the game is compiled, so turning one on takes a
    // rebuild.
    static constexpr bool gameTimeTest = false, gameTest = false, gameTest_local = false, gameDataTest = false;
    static constexpr std::string_view CurVersion = "v1.0.4";

    // Refers into the one static Config, so it stays valid and also shows a package id that is set
    // later.
    static const std::string& packName() { return Config::Current().packageId; }

    /// The notes are in play: true from the start of the countdown.
    static inline engine::PerRun<bool> LoginNote;
    /// The note speed of the song being played, in units a second.
    static inline engine::PerRun<float> ConfigSpeed{easyspeed};
};

/// Texts shown to the player.
struct GameStrings {
    static constexpr const char* checkNetworke_download = "Please check your network and try again!";
    static constexpr const char* LackOfCoin = "Lack of coins!";
    static constexpr const char* loading = "Loading...";
};

/// The sounds under "Sounds/".
struct MusicName {
    // AudioManager gives this clip a source outside audioDict, so SetSoundVolume does not reach
    // the menu music.
    static constexpr const char* BGM = "freakyMenu";
    static constexpr const char* gear = "game_spinner_rotating";
    static constexpr const char* swipeIn = "swipeIn";
    static constexpr const char* swipeOut = "swipeOut";
    static constexpr const char* spin_reward = "spin_reward";
    static constexpr const char* intro1 = "intro1";
    static constexpr const char* intro2 = "intro2";
    static constexpr const char* intro3 = "intro3";
    static constexpr const char* introGo = "introGo";
    static constexpr const char* soundTest = "soundTest";
    // The same text as tap, so both names share one AudioSource: stopping one stops the other.
    static constexpr const char* scrollMenu = "tap";
    static constexpr const char* cancelMenu = "cancelMenu";
    static constexpr const char* zav_loss_sfx = "zav_loss_sfx";
    static constexpr const char* unlock = "unlock";
    static constexpr const char* popIn = "popIn";
    static constexpr const char* popOut = "popOut";
    static constexpr const char* tap = "tap";
    static constexpr const char* start1 = "star_01";
    static constexpr const char* start2 = "star_02";
    static constexpr const char* start3 = "star_03";
    // switch is a reserved word in C++, so the member cannot bear the clip's own name.
    static constexpr const char* switchView = "switch";
    static constexpr const char* boxDrop = "boxDrop";
    // Goes into the path exactly as spelled, so the clip is looked up as "Sounds/boxReawrd".
    static constexpr const char* boxReward = "boxReawrd";
    static constexpr const char* hit = "hit35";
    static constexpr const char* bomb = "bomb2";
    static constexpr const char* coins_fly = "coins_fly";
    static constexpr const char* coins = "coins";
    static constexpr const char* goal = "goal";
    static constexpr const char* missnote = "missnote";
    static constexpr const char* luckySpin = "luckySpin";
    static constexpr const char* pay = "pay";
};

}  // namespace core
