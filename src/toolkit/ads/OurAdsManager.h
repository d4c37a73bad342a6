#pragma once

namespace BrevantTools {

/// The house ads. There are none to show.
class OurAdsManager {
public:
    static OurAdsManager& Instance() {
        static OurAdsManager instance;
        return instance;
    }

    bool IsAdShowing() const { return false; }
};

}  // namespace BrevantTools
