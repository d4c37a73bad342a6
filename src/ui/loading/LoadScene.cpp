/*
 * Prepares the app at launch and opens the first panel. `OnCreate` loads the tables before it
 * opens a panel, then asks the server for the address of the songs. Nothing waits for that answer,
 * so downloads use the address already in `downloadPath` until it arrives.
 */
#include "ui/loading/LoadScene.h"

#include <nlohmann/json.hpp>

#include "core/Config.h"
#include "core/DataManager.h"
#include "core/SaveData.h"
#include "engine/net/WebRequest.h"
#include "engine/ui/Input.h"
#include "toolkit/net/HttpSever.h"
#include "ui/loading/LoadPanel.h"

namespace ui {

using namespace engine;
using namespace core;

std::optional<std::string> AssetAddressIn(const std::string& answer) {
    if (!BrevantTools::HttpSever::CheckDataCode(answer)) return {};
    const Json root = ParseJson("updateurl", answer);
    const Json::json_pointer path("/data/url");
    // Without these tests a missing "url", or one that is a number, would throw instead of giving
    // no address.
    if (!root.contains(path) || !root[path].is_string()) return {};
    const std::string url = root[path];
    // A relative path such as "/songs" is refused, since file paths are appended to this value to
    // form a full address.
    if (!url.starts_with("http://") && !url.starts_with("https://")) return {};
    return url;
}

void LoadScene::OnCreate() {
    Input::SetMultiTouch(false);
    App().targetFrameRate = 120;
    App().neverSleep = true;

    DataManager::init();
    DataManager::loadGameSpriteAtlas();
    DataManager::LoadGameDataFromJson();

    if (SaveData::Instance().isAcceptProctol) {
        LoadPanel::Open(LoadType::MainScene, false, true);
    } else {
        // Shown without `initLoadPanel`, the loading panel starts no load and only stands behind
        // the protocol panel.
        UIManager::Instance().ShowPanel(UIType::LOAD, false);
        UIManager::Instance().ShowPanel(UIType::PROTOCOL, false);
    }
    StartRoutine(getDownloadUrl());
}

Routine LoadScene::getDownloadUrl() {
    const WebRequest::Options options{.url = Config::Current().commonServer + "/updateurl"};
    const auto request = WebRequest::Send(options);
    co_await Until([&] { return request->isDone; });
    // After a failed request or an unusable answer the present address stays in force.
    if (!request->error.empty()) co_return;
    if (const auto address = AssetAddressIn(request->body)) DataManager::downloadPath = *address;
    Log("url: {}", *DataManager::downloadPath);
}

}  // namespace ui
