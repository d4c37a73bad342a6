#pragma once

#include <string>

namespace BrevantTools {

/// The analytics events of the whole game. Main thread only.
class OurGameAnalysis {
public:
    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const std::string& lable, const std::string& value = "default");
};

}  // namespace BrevantTools
