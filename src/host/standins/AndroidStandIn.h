#pragma once

#include <string>
#include <vector>

#include "toolkit/kits/AndroidBridge.h"

namespace host {

/// Answers for a phone that is not there. It records what it is asked and sends nothing.
class AndroidStandIn : public BrevantTools::AndroidBridge {
public:
    struct Package {
        std::string name;
        bool isSystem = false;
    };
    struct StoreLink {
        std::string address, storeApp;
        bool operator==(const StoreLink&) const = default;
    };

    BrevantTools::AndroidObject::Handle Class(std::string_view name) override { return New(name, {}); }
    BrevantTools::AndroidObject::Handle New(std::string_view className,
                                            const BrevantTools::AndroidObject::Arguments& arguments) override;

    /// The installed apps. A store link opens only in one of them.
    std::vector<Package> packages = {{"com.android.vending", true}};

    /// The name under which analytics were started.
    std::string analyticsApp;
    /// Each event as "name" or "name/label/value".
    std::vector<std::string> analytics;
    /// Milliseconds; a pattern is recorded step by step, and a cancellation as 0.
    std::vector<int> vibrations;
    std::vector<StoreLink> storeLinks;
};

}  // namespace host
