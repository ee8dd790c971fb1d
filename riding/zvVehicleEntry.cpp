#include "riding/zvVehicleEntry.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace com::brennix::games {

namespace {

constexpr std::array<std::string_view, kAnimationNameCount> kEnterNames = {
    "None",          "Low_Enter_L",    "Low_Enter_NoDoor_L", "Low_Enter_R", "Low_Enter_NoDoor_R",
    "Step_Enter_L",  "Step_Enter_NoDoor_L", "Step_Enter_R", "Step_Enter_NoDoor_R", "Bus_Enter",
    "Bend_Enter",    "Bend_Run_Enter", "Stand_Enter"};
constexpr std::array<std::string_view, kAnimationNameCount> kExitNames = {
    "None",         "Low_Exit_L",    "Low_Exit_NoDoor_L", "Low_Exit_R", "Low_Exit_NoDoor_R",
    "Step_Exit_L",  "Step_Exit_NoDoor_L", "Step_Exit_R", "Step_Exit_NoDoor_R", "Bus_Exit",
    "Bend_Exit",    "Bend_Run_Exit", "Stand_Exit"};

std::string_view NameOf(const std::array<std::string_view, kAnimationNameCount>& names, int v) {
  return v >= 0 && v < kAnimationNameCount ? names[static_cast<size_t>(v)] : names[0];
}

}  // namespace

std::string_view EnterAnimationName(EnterAnimation a) { return NameOf(kEnterNames, static_cast<int>(a)); }
std::string_view ExitAnimationName(ExitAnimation a) { return NameOf(kExitNames, static_cast<int>(a)); }

bool zvVehicleEntry::HasBodyDoor() const {
  if (!doorModel) return false;
  std::string lower = doorModel->name();
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("body") != std::string::npos;
}

bool zvVehicleEntry::IsDoorRoutineRunning() const {
  // A body door's routine ends at once and keeps its handle, so it holds the entry for good;
  // a routine stopped with its object (a wreck deactivated) no longer holds the door.
  return HasBodyDoor() || DoorAnimationRoutine.running();
}

}  // namespace com::brennix::games
