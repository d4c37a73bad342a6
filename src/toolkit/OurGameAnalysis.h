#pragma once

#include <map>
#include <string>

#include "toolkit/kits/AndroidBridge.h"

namespace BrevantTools {

/// Reports events to the maker's analytics library; without an Android bridge, to nobody. Main thread only.
class OurGameAnalysis {
public:
    static void Init(const std::string& appName, bool isDebug);
    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const std::string& lable, const std::string& value = "default");

    static AndroidObject::Handle ToJavaPair(const std::string& key, const std::string& value);
    static AndroidObject::Handle ToJavaHashMap(const std::map<std::string, std::string>& entries);
};

}  // namespace BrevantTools
