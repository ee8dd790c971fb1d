/*
 * Supplies the built-in demo's script as a raw string literal, whose static storage keeps the
 * returned view valid for the whole run.
 */
#include "app/DemoScenario.h"

namespace app {

std::string_view DemoScenario() {
  return R"(# The built-in demo: accept the privacy policy (asked on the first run only), reach
# the main menu, look around, quit. The way to the menu takes some seconds of the services'
# answers and some twenty frames: a minute covers both at the longest frame (1 s).
tap-if-present AcceptPolicy
expect-log --within 60 Call sent to Show MainMenu
wait 3
quit
)";
}

}  // namespace app
