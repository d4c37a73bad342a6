#pragma once

#include <string>

#include "toolkit/kits/AndroidBridge.h"

namespace BrevantTools {

/// The store app in which every store link opens.
inline const std::string kMarketPackage = "com.android.vending";

/// What the game asks of whichever platform it runs on. Main thread only.
class PlatformTool {
public:
    static bool InstalledApk(const std::string& pkgName);
    static void Application_link(const std::string& pkgName, const std::string& marketPkg = kMarketPackage);
    /// Opens this game's own store page.
    static void RateForUs();
};

class AndroidTool {
public:
    /// Whether an app of that name, other than a system one, is installed; false when the phone will not tell.
    static bool InstalledApk(const std::string& pgName);
    /// Opens the app's page in that store app, or does nothing.
    static void Application_link(const std::string& appPkg, const std::string& marketPkg);
    /// Calls "vibrate" or "cancelVibrate" of the vibration plug-in, with the current activity before the arguments.
    /// Does nothing on other platforms.
    static void CallVibration(std::string_view method, const AndroidObject::Arguments& arguments = {});

    /// These call a method of the current activity.
    static void CallVoidFunction(std::string_view method);
    static std::string CallStringFunction(std::string_view method);
    /// Pixels; 0 without a status bar.
    static int GetAndroidStatusBarHeight();
};

}  // namespace BrevantTools
