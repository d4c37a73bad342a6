#pragma once

#include <span>
#include <string>

namespace playtest {

/// `playtest chart FILE ...`: prints what the readers make of a chart. Gives the exit status.
int PrintChart(std::span<const std::string> arguments);

}  // namespace playtest
