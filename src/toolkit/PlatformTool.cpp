/*
 * Carries the game's platform requests to Android by calling Java methods by name, mostly starting
 * from the current activity. Bridge throws when there is no bridge. The installed-app check and
 * the store link catch that and give false or do nothing, vibration tests for the bridge
 * beforehand, and the other calls let the error reach their caller.
 */
#include "toolkit/PlatformTool.h"

#include <algorithm>

#include "core/Config.h"
#include "engine/Application.h"
#include "engine/Log.h"

namespace BrevantTools {

namespace {

using Handle = AndroidObject::Handle;

AndroidBridge& Bridge() {
    if (!AndroidBridge::current) throw engine::Error("there is no Android bridge");
    return **AndroidBridge::current;
}

}  // namespace

bool PlatformTool::InstalledApk(const std::string& pkgName) { return AndroidTool::InstalledApk(pkgName); }

void PlatformTool::Application_link(const std::string& pkgName, const std::string& marketPkg) {
    AndroidTool::Application_link(pkgName, marketPkg);
}

void PlatformTool::RateForUs() { AndroidTool::Application_link(core::Config::Current().packageId, kMarketPackage); }

bool AndroidTool::InstalledApk(const std::string& pgName) try {
    const Handle manager = Bridge().CurrentActivity()->Call<Handle>("getPackageManager");
    // The Java list is turned into an array so that it can be searched as a vector. The 0 asks for
    // no extra package details.
    const auto packages = manager->Call<Handle>("getInstalledPackages", {0})->Call<std::vector<Handle>>("toArray");
    return std::ranges::any_of(packages, [&](const Handle& package) {
        const Handle info = package->Get("applicationInfo");
        // The flags are a bit mask, so the system bit has to be singled out.
        const bool isSystem = info->Get<int>("flags") & info->Get<int>("FLAG_SYSTEM");
        return !isSystem && package->Get<std::string>("packageName") == pgName;
    });
} catch (const std::exception&) {
    return false;
}

void AndroidTool::Application_link(const std::string& appPkg, const std::string& marketPkg) try {
    const std::string address = "market://details?id=" + appPkg + "&referrer=refer_from_zav3";
    const Handle uri = Bridge().Class("android.net.Uri")->Call<Handle>("parse", {address});
    const auto view = Bridge().Class("android.content.Intent")->Get<std::string>("ACTION_VIEW");
    const Handle intent = Bridge().New("android.content.Intent", {view, uri});
    // Naming the package keeps the link from opening in another app that handles market addresses.
    // If the named app is absent, startActivity fails and the handler below ends the call quietly.
    intent->Call<Handle>("setPackage", {marketPkg});
    Bridge().CurrentActivity()->Call("startActivity", {intent});
} catch (const std::exception&) {
    // A phone without that store app has nothing to open.
}

void AndroidTool::CallVibration(std::string_view method, const AndroidObject::Arguments& arguments) {
    // The bridge is tested before Bridge is called, so its absence ends the call here instead of
    // throwing.
    if (!AndroidBridge::current || !engine::App().host.IsAndroid()) return;
    AndroidObject::Arguments all{Bridge().CurrentActivity()};
    std::ranges::copy(arguments, std::back_inserter(all));
    Bridge().Class(AndroidBridge::kVibrationClass)->Call(method, all);
}

void AndroidTool::CallVoidFunction(std::string_view method) { Bridge().CurrentActivity()->Call(method); }

std::string AndroidTool::CallStringFunction(std::string_view method) {
    return Bridge().CurrentActivity()->Call<std::string>(method);
}

int AndroidTool::GetAndroidStatusBarHeight() {
    const Handle context = Bridge().CurrentActivity()->Call<Handle>("getApplicationContext");
    const Handle resources = context->Call<Handle>("getResources");
    // The status bar height has no public constant, so it is looked up by name. Android answers 0
    // for an unknown name, and the next line then gives a height of 0 instead of asking for a
    // size.
    const int id = resources->Call<int>("getIdentifier", {"status_bar_height", "dimen", "android"});
    return id > 0 ? resources->Call<int>("getDimensionPixelSize", {id}) : 0;
}

}  // namespace BrevantTools
