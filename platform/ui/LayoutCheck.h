#pragma once
// The layout check: what a player would find wrong with the screen as it stands, at any
// resolution. Scene tests run it over every screen and panel they can reach.
#include <string>
#include <vector>

namespace engine {

class Engine;

struct LayoutViolation {
  std::string element;  // the object's name
  std::string problem;  // e.g. "lies off the screen at (1900, 40, 90, 60)"
};

/// Every problem of the active UI at `width` x `height` pixels (the screen is put back
/// afterwards): a usable control or a visible text that leaves the screen, enters the
/// cut-out or lies under an ad view; a control under another control, or partly under
/// any element that takes the pointer; a text too big for its rectangle, partly under a
/// solid element (showing through its edges or gaps) or under another text. An element that
/// a panel above covers completely is out of play and not checked.
std::vector<LayoutViolation> CheckLayout(Engine& engine, int width, int height);

/// One line per violation, for test failures and logs.
std::string Describe(const std::vector<LayoutViolation>& violations);

}  // namespace engine
