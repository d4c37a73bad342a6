/*
 * Gives the HUD tests a scene without a stage or a player. The constructor loads the game's data,
 * sets up the services and the UI manager, and listens for what a HUD announces; Play then puts a
 * 2D or 3D HUD on a fresh canvas and starts a track. Tests post notes, let the headless host's
 * time run, and read the HUD's widgets, its static state or the recorded results, deaths and
 * logins. Much of that state is static or in singletons, so Play has to set it afresh for every
 * song.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "core/SaveData.h"
#include "core/SoundManager.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "host/headless/Headless.h"
#include "hud/SongHud.h"
#include "hud/SongResult.h"
#include "toolkit/SDKManager.h"
#include "ui/UIManager.h"

/// A play scene with nothing in it but a HUD, whose notes the test plays on the bus.
class HudScene : public testing::Test {
protected:
    HudScene() {
        using namespace core;
        DataManager::init();
        DataManager::loadGameSpriteAtlas();
        DataManager::LoadGameDataFromJson();
        SaveData::Instance().isAcceptProctol = SaveData::Instance().isRate = true;
        engine::Instantiate("Prefab/Services");
        NewCanvas("UICanvas").Add<ui::UIManager>();
        // Without kits or a house player, so that no ad comes between a test and its panel.
        engine::Object::Create("Toolkit").Add<BrevantTools::SDKManager>();
        host.Step();

        // Listeners are registered for a component, which the fixture is not, so the UI manager
        // serves for all three.
        engine::Component* ear = &ui::UIManager::Instance();
        ResultBus::AddListener(GameSceneEvent::OverGame, ear,
                               [this](const hud::SongResult& result) { results.push_back(result); });
        SceneBus::AddListener(GameSceneEvent::LoginNote, ear, [this] { ++logins; });
        SceneBus::AddListener(GameSceneEvent::Revive, ear, [this] {
            ++deaths;
            // Stops play as a death should. The revive itself is left to the test, which posts
            // ReviveSuccess.
            GameManager::IsPlay = false;
        });
    }

    static engine::Object& NewCanvas(const char* name) {
        engine::Object& object = engine::Object::Create(name);
        object.rect.emplace();
        object.Add<engine::Canvas>();
        return object;
    }

    /// Starts the first song's tracks under a new HUD of that mode, as the song with this id.
    void Play(bool is3D, const char* difficulty = "-easy", const char* id = "1002") {
        using namespace core;
        SaveData::Instance().Is3DMode = is3D;
        // The parent is the canvas that the previous Play made, so the old HUD goes with it. The
        // step lets that happen before a new one appears.
        if (view) view->Parent()->Destroy();
        host.Step();
        view = engine::Instantiate(is3D ? "Prefab/Hud3D" : "Prefab/Hud2D", &NewCanvas("Canvas"));
        // A copy, so the id and difficulty set below do not change the song list. The rest stays
        // that of song 1002, whatever id is given.
        GameManager::Instance().curSong = std::make_shared<SongData>(*DataManager::SongDataList->at(1002));
        CurSong().SongID = id;
        CurSong().Difficulty = difficulty;
        // These flags outlive a HUD: a death leaves IsPlay false, and a finished song leaves
        // GameEnd true.
        GameManager::IsPlay = true;
        GameConfig::LoginNote = true;
        hud::SongHud::GameEnd = false;
        // Sent once the HUD exists to hear it and curSong is filled in.
        SongBus::PostNotification(MainSceneEvent::ToGame, nullptr, CurSong());
        Track().SetClip(engine::Resources().Load<engine::AudioClip>("Songs/bopeebo/Inst"));
        Track().Play();
        host.Step();
    }

    void Tap(const engine::Object& object) {
        // The press and the release each get a frame of their own, and the point is worked out
        // again in case the object has moved.
        engine::Input::PointerDown(0, engine::Input::ScreenPoint(object));
        host.Step();
        engine::Input::PointerUp(0, engine::Input::ScreenPoint(object));
        host.Step();
    }

    // PlayTo counts from this track's position, so its target must lie ahead: at 20 s, PlayTo(31)
    // waits 11 s.
    static engine::AudioSource& Track() { return *core::SoundManager::instance->BgmAudio; }
    void PlayTo(double seconds) { host.Wait(seconds - Track().Position()); }
    static float Health() { return hud::SongHud::NowHp_Value; }
    static void Post(core::GameSceneEvent event) { core::SceneBus::PostNotification(event, nullptr); }

    // Declared first among the members, so it is ready before the constructor's body runs and
    // outlives view.
    host::Headless host{{.fps = 60}};
    engine::Ref<engine::Object> view;
    std::vector<hud::SongResult> results;
    int deaths = 0, logins = 0;
};
