/*
 * Keeps the list of promoted apps, hands out positions in it and fetches the pictures that belong
 * to them. At the first frame the cached XML is read, so that a list can be there before the
 * network answers; then a fresh copy is downloaded beside it, takes its place if it parses, and is
 * read in turn. Each reading drops the installed apps and derives the cache paths from the package
 * names.
 */
#include "toolkit/promo/PromoManager.h"

#include <algorithm>
#include <numeric>
#include <pugixml.hpp>

#include "core/Config.h"
#include "engine/Application.h"
#include "engine/store/Store.h"
#include "toolkit/PlatformTool.h"
#include "toolkit/files/FileTool.h"

namespace BrevantTools {

using namespace engine;
using core::Config;

namespace {

constexpr char kNewMarkKey[] = "appIsNew";

// The overload with an error code returns false when the file system fails, where the other would
// throw.
bool IsCached(const std::filesystem::path& file) {
    std::error_code unreachable;
    return std::filesystem::exists(file, unreachable);
}

/// The name comes from the network and goes into file paths and a store address.
bool IsPlainPackageName(const std::string& name) {
    const auto isPlain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_' || letter == '.'; };
    // The added dots let one search refuse four cases: an empty name becomes "..", a leading dot
    // gives "..a.", a trailing one ".a..", and a double dot inside is found as it stands. The name
    // "a.b" becomes ".a.b." and passes.
    return std::ranges::all_of(name, isPlain) && ("." + name + ".").find("..") == std::string::npos;
}

/// A page that is no list at all, such as a network's sign-in page, leaves the cached list in place.
void KeepIfList(const std::filesystem::path& fresh, const std::filesystem::path& list) {
    std::error_code ignored;
    pugi::xml_document document;
    if (const auto result = document.load_file(fresh.c_str()); result) {
        std::filesystem::rename(fresh, list, ignored);
    } else {
        LogError("{}: {}", fresh.string(), result.description());
        std::filesystem::remove(fresh, ignored);
    }
}

AppData ReadEntry(const pugi::xml_node& gift) {
    const auto text = [&](const char* child) -> std::string {
        // An absent child throws, and the catch in ParseXml then ends the reading, with the
        // entries before this one kept. A child that is present but empty passes as an empty
        // string.
        if (!gift.child(child)) throw Error("an entry has no {}", child);
        return gift.child(child).text().get();
    };
    return {text("title"),          text("info"),         text("packagename"),
            text("icon_imagePath"), text("icon_gifPath"), text("icon_bannerPath")};
}

}  // namespace

void PromoManager::OnFirstFrame() {
    savePath = App().settings.dataFolder / "Promotion/savePath";
    xmlPath = savePath / "Game.xml";
    ParsePathXml();
    DownloadXML(true);
}

void PromoManager::DownloadXML(bool parse) {
    const std::string urlXML = Config::Current().promotionHost + "/V2/GameAndroid.xml";
    // The += adds no separator, so this is Game.xml.new in the same folder, from where a rename
    // can replace the old list.
    const std::filesystem::path fresh = std::filesystem::path(xmlPath) += ".new";
    StartRoutine(FileTool::DownLoadFile(urlXML, fresh, [this, parse, fresh](bool saved) {
        if (saved) KeepIfList(fresh, xmlPath);
        if (parse) ParsePathXml();
    }));
}

void PromoManager::ParsePathXml() {
    ParseXml(xmlPath);
    std::erase_if(appList, [](const AppData& app) { return AndroidTool::InstalledApk(app.packageName); });
    for (AppData& app : appList) {
        app.iconPath = savePath / (app.packageName + "_icon_.bytes");
        app.gifPath = savePath / (app.packageName + "_gif_.bytes");
        app.bannerPath = savePath / (app.packageName + "_banner_.bytes");
    }
}

void PromoManager::ParseXml(const std::filesystem::path& path) try {
    if (!IsCached(path)) return;
    appList.clear();
    pugi::xml_document document;
    if (const auto result = document.load_file(path.c_str()); !result) throw Error("{}", result.description());
    for (const pugi::xpath_node& gift : document.select_nodes("/descendant::gift")) {
        AppData app = ReadEntry(gift.node());
        if (IsPlainPackageName(app.packageName) && app.packageName != Config::Current().packageId)
            appList.push_back(std::move(app));
    }
} catch (const Error& fault) {
    LogError("{}: {}", path.string(), fault.what());
}

int PromoManager::GetAppIndex() {
    if (appList.empty()) return 0;
    if (indexNums1.empty()) {
        // The swap brings back the positions of the finished cycle. On the first call both vectors
        // are empty, and after a new reading the count may differ; the positions are then made
        // anew, as 0, 1 and 2 for three apps.
        indexNums1.swap(indexNums2);
        if (indexNums1.size() != appList.size()) {
            indexNums1.resize(appList.size());
            std::iota(indexNums1.begin(), indexNums1.end(), 0);
        }
    }
    // The last stays last, so that no app ends one cycle and begins the next.
    const auto picked = indexNums1.begin() + RandomInt(0, std::max<int>(0, std::ssize(indexNums1) - 2));
    indexNums2.push_back(*picked);
    indexNums1.erase(picked);
    return indexNums2.back();
}

const AppData* PromoManager::AppAt(int index) const {
    return index >= 0 && index < std::ssize(appList) ? &appList[index] : nullptr;
}

void PromoManager::DownloadAppData(int index, const std::function<void(bool, bool, bool)>& onAsset) {
    const AppData* app = AppAt(index);
    if (!app) return;
    const std::string downUrl = Config::Current().promotionHost + "/";
    // This lambda is used only within the call and may hold references, but the download's
    // callback can run later and so owns a copy of done. For a cached file done runs at once, so
    // onAsset can be called before DownloadAppData returns.
    const auto fetch = [&](const std::string& remote, const std::filesystem::path& file, std::function<void()> done) {
        if (IsCached(file)) return done();
        StartRoutine(FileTool::DownLoadFile(downUrl + remote, file, [done](bool) { done(); }));
    };
    fetch(app->iconPath_down, app->iconPath, std::bind_front(onAsset, true, false, false));
    fetch(app->gifPath_down, app->gifPath, std::bind_front(onAsset, false, true, false));
    fetch(app->bannerPath_down, app->bannerPath, std::bind_front(onAsset, false, false, true));
}

bool PromoManager::IsNewApp(const std::string& packageName) {
    return Settings().GetInt(kNewMarkKey + packageName) == 0;
}

// The package name is part of the key, so each app has a mark of its own; IsNewApp takes any value
// but 0 as no longer new.
void PromoManager::SetIsNewFasle(const std::string& packageName) { Settings().Set(kNewMarkKey + packageName, 1); }

int PromoManager::GetNewAppNum() const { return std::ranges::count_if(appList, IsNewApp, &AppData::packageName); }

}  // namespace BrevantTools
