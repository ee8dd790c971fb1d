#pragma once
// The citydrive program without its process: arguments in, exit status out.
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// `args` without the program name. The engine log of a run goes to standard output.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace app
