#pragma once
// Names and texts from outside input, as error lines show them.
#include <string>
#include <string_view>

namespace app {

/// `text` in double quotes, as a script would quote it (\" and \\), with control characters
/// escaped (\n, \r, \t, \xHH) so that nothing a file or argument holds reaches the terminal raw.
std::string Quoted(std::string_view text);

}  // namespace app
