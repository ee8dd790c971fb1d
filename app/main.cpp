/*
 * Hands the arguments after the program name to app::Main and returns its status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/Citydrive.h"

int main(int argc, char** argv) {
  return app::Main(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
