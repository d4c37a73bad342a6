#pragma once

#include <filesystem>
#include <functional>

#include "core/Singleton.h"

namespace BrevantTools {

/// One promoted app.
struct AppData {
    std::string name, description, packageName;
    /// Relative to the promotion host.
    std::string iconPath_down, gifPath_down, bannerPath_down;
    /// The cache files, which may not exist yet.
    std::filesystem::path iconPath, gifPath, bannerPath;
};

/// The list of the maker's other apps, read from the cache at the start and again after it has been downloaded.
class PromoManager : public Singleton<PromoManager> {
public:
    static PromoManager& Instance() { return *engine::Ref(GetInstance()); }
    void Init() override { isInit = true; }

    /// Hands out every position once, in random order, and then begins again. The list may have shrunk meanwhile.
    int GetAppIndex();
    /// Null past the list's end; valid until the list is next read.
    const AppData* AppAt(int index) const;
    /// Calls back once for each of the app's three files, when it is cached or its download has ended either way.
    void DownloadAppData(int index, const std::function<void(bool icon, bool gif, bool banner)>& onAsset);

    /// An app is new until its store page has been opened.
    static bool IsNewApp(const std::string& packageName);
    static void SetIsNewFasle(const std::string& packageName);
    int GetNewAppNum() const;

    /// Without this game and the apps that are installed.
    std::vector<AppData> appList;

protected:
    void OnFirstFrame() override;

private:
    void ParsePathXml();
    void ParseXml(const std::filesystem::path& path);
    void DownloadXML(bool parse);

    bool isInit = false;
    std::filesystem::path savePath, xmlPath;
    /// The positions of this cycle that are still to come, and those handed out.
    std::vector<int> indexNums1, indexNums2;
};

}  // namespace BrevantTools
