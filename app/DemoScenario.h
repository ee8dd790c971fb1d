#pragma once
// The scenario a headless run plays when no script is given.
#include <string_view>

namespace app {

/// A short tour of the scenes, in the scenario-script language.
std::string_view DemoScenario();

}  // namespace app
