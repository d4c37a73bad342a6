#include "toolkit/OurGameAnalysis.h"

#include "engine/Log.h"

namespace BrevantTools {

void OurGameAnalysis::Event(const std::string& eventName) { engine::Log("analytics: {}", eventName); }

void OurGameAnalysis::Event(const std::string& eventName, const std::string& lable, const std::string& value) {
    engine::Log("analytics: {}/{}/{}", eventName, lable, value);
}

}  // namespace BrevantTools
