/*
 * Fills, checks and clears the ten server addresses as one group, through the pointers that
 * Addresses collects. Package and ad ids are not in the group, so an empty one does not count as a
 * lacking address.
 */
#include "core/Config.h"

#include <algorithm>

namespace core {

namespace {

auto Addresses(auto& config) {
    return std::array{&config.commonServer,  &config.assetServer,    &config.termsHost,     &config.privacyPolicyUrl,
                      &config.promotionHost, &config.userDataServer, &config.probeSites[0], &config.probeSites[1],
                      &config.probeSites[2], &config.probeSites[3]};
}

}  // namespace

void Config::UseServer(std::string url) {
    // A url of just "/" becomes empty here and so changes nothing.
    if (url.ends_with('/')) url.pop_back();
    if (url.empty()) return;
    // Comes before the loop, which would otherwise fill this one with the bare server address.
    if (privacyPolicyUrl.empty()) privacyPolicyUrl = url + "/protocol/privacy.txt";
    for (std::string* address : Addresses(*this))
        if (address->empty()) *address = url;
}

bool Config::LacksAnAddress() const { return std::ranges::any_of(Addresses(*this), &std::string::empty); }

void Config::ClearAddresses() { std::ranges::for_each(Addresses(*this), &std::string::clear); }

Config& Config::Current() {
    static Config config;
    return config;
}

}  // namespace core
