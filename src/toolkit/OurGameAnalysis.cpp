/*
 * Passes analytics events to a Java object through the Android bridge. The public reporting calls
 * check for the bridge first, since the Java objects behind them can only be made with it.
 */
#include "toolkit/OurGameAnalysis.h"

#include <optional>

namespace BrevantTools {

namespace {

using Handle = AndroidObject::Handle;

struct Library {
    Handle MyAnalyse = AndroidBridge::current->New("com.brevvant.game.analyse.StatisticsSource");
    Handle Context = AndroidBridge::current->CurrentActivity();
    Handle JavaPairClass = AndroidBridge::current->Class("android.util.Pair");
};

engine::PerRun<std::optional<Library>> library;

// The Java objects are created at the first call that needs them, and later calls reuse them.
Library& Objects() { return *library ? **library : (*library).emplace(); }

void CallLibrary(std::string_view method, const std::string& name, const AndroidObject::Value& detail) {
    Objects().MyAnalyse->Call(method, {Objects().Context, name, detail});
}

}  // namespace

void OurGameAnalysis::Init(const std::string& appName, bool isDebug) {
    if (AndroidBridge::current) CallLibrary("initAppStatistics", appName, isDebug);
}

void OurGameAnalysis::Event(const std::string& eventName) {
    // The empty handle fills the detail argument, which the labelled form uses for a pair.
    if (AndroidBridge::current) CallLibrary("sendEvent", eventName, Handle());
}

void OurGameAnalysis::Event(const std::string& eventName, const std::string& lable, const std::string& value) {
    if (AndroidBridge::current) CallLibrary("sendEvent", eventName, ToJavaPair(lable, value));
}

// This does not check for the bridge itself, so a caller has to do so first.
Handle OurGameAnalysis::ToJavaPair(const std::string& key, const std::string& value) {
    return Objects().JavaPairClass->Call<Handle>("create", {key, value});
}

Handle OurGameAnalysis::ToJavaHashMap(const std::map<std::string, std::string>& entries) {
    Handle map = AndroidBridge::current->New("java.util.HashMap");
    // Java's put returns the key's previous value, hence the Handle, which is not needed here.
    for (const auto& [key, value] : entries) map->Call<Handle>("put", {key, value});
    return map;
}

}  // namespace BrevantTools
