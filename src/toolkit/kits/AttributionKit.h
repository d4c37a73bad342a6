#pragma once

#include <string>

#include "engine/PerRun.h"

namespace BrevantTools {

/// Is told what each ad earned. Main thread only.
class AttributionKit {
public:
    struct Revenue {
        std::string network, currency;
        float amount;
        bool operator==(const Revenue&) const = default;
    };

    /// The host sets it before the launch.
    static inline engine::PerRun<AttributionKit*> current;

    virtual ~AttributionKit() = default;
    virtual void ReportAdRevenue(const Revenue& revenue) = 0;
};

}  // namespace BrevantTools
