#pragma once

#include <array>
#include <string>

namespace core {

/// The primary ad network's units.
struct AdmobID {
    std::string interId_auto, rewardId_auto, appopenId_auto;
    std::string bannerId_origin, bannerId_high, bannerId_mid, bannerId_auto;
};

/// Addresses and account ids, fixed when the game is built. Addresses end without a "/".
struct Config {
    /// Answers "/updateurl".
    std::string commonServer;
    /// The song archives' base address until the common server names another.
    std::string assetServer;
    /// Holds "/protocol/tos.txt", the time source.
    std::string termsHost;
    std::string privacyPolicyUrl;
    std::string promotionHost;
    std::string userDataServer;
    std::array<std::string, 4> probeSites;

    std::string packageId;
    std::string cipherVector;
    AdmobID admobID;
    std::string lumenAdAndroidGameId;
    /// The store id of the app that the house ad promotes.
    std::string houseAdPackage;

    /// Points every address that is empty at one server that holds the cooked site.
    void UseServer(std::string url);
    bool LacksAnAddress() const;
    void ClearAddresses();

    /// The host sets it before the launch.
    static Config& Current();
};

}  // namespace core
