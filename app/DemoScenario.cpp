#include "app/DemoScenario.h"

namespace app {

std::string_view DemoScenario() {
  return R"(# The built-in demo: accept the privacy policy (asked on the first run only), reach
# the main menu, look around, quit.
tap-if-present AcceptPolicy
expect-log Call sent to Show MainMenu
wait 3
quit
)";
}

}  // namespace app
