/*
 * Lays the active UI out at a requested resolution and lists what is wrong with it. CheckLayout
 * writes the size into the engine's screen state, builds a Checker, runs it and puts the old size
 * back. The Checker gathers the screen, cut-out and ad rectangles and the elements once, in pixels
 * with the origin at the bottom left. It then compares each visible element with those after it in
 * the list, because later in draw order means on top. Findings go straight into the caller's
 * vector.
 */
#include "platform/ui/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/Widgets.h"

namespace engine {
namespace {

// Tolerance in pixels, so that rounding from canvas scales does not count as a fault. Overlap asks
// for more than this and Inside forgives this much: a rectangle ending at x = 100.3 does not
// overlap a neighbour starting at 100, since 100 < 99.8 is false.
constexpr float kSlack = 0.5f;
// An image at least this strong hides what lies under it.
constexpr float kSolid = 0.95f;

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width - kSlack && b.x < a.x + a.width - kSlack && a.y < b.y + b.height - kSlack &&
         b.y < a.y + a.height - kSlack;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.x + inner.width <= outer.x + outer.width + kSlack && inner.y + inner.height <= outer.y + outer.height + kSlack;
}

std::string Where(const Rect& r) {
  char s[96];
  std::snprintf(s, sizeof s, " at (%.0f, %.0f, %.0f x %.0f)", static_cast<double>(r.x), static_cast<double>(r.y),
                static_cast<double>(r.width), static_cast<double>(r.height));
  return s;
}

// A control that would answer a press if nothing covered it. Whether something does is left to
// Check.
bool Usable(const UiElement& e) {
  const auto* s = e.object->GetComponent<Selectable>();
  return s && s->enabled() && s->IsInteractable() && e.blocksRaycasts && e.alpha > 0;
}

const Text* ShownText(const UiElement& e) {
  const auto* t = e.object->GetComponent<Text>();
  return t && t->enabled() && !t->text.empty() && e.alpha > 0 ? t : nullptr;
}

// Nothing drawn under it shows through: a whole-coloured image at full strength.
bool Opaque(const UiElement& e) {
  const auto* img = e.object->GetComponent<Image>();
  // The image's own alpha and that of its groups multiply: a full-strength image in a group at 0.9
  // stays below kSolid and counts as see-through. A partly filled image leaves gaps, so it never
  // counts as solid.
  return img && img->enabled() && img->color.a * e.alpha >= kSolid &&
         (img->type == Image::Type::Simple || img->fillAmount() >= 1);
}

// Where the text's lines are drawn inside its rectangle, by its alignment.
Rect Ink(const UiElement& e, const Text& t) {
  const float size = TextPixelSize(t);
  // Wrapping and measuring use the same estimate, so the widths below belong to the lines as they
  // were broken here.
  const std::vector<std::string> lines = WrapText(t.text, size, e.rect.width, EstimateTextWidth);
  float width = 0;
  for (const std::string& l : lines) width = std::max(width, EstimateTextWidth(l, size));
  const float height = static_cast<float>(lines.size()) * size * kTextLineHeight;
  // This relies on the alignment values running row by row from the upper left: 5 gives column 2
  // and row 1, which is right and middle.
  const int a = static_cast<int>(t.alignment);
  const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  const float x = column == 0 ? e.rect.x : column == 1 ? e.rect.x + (e.rect.width - width) / 2 : e.rect.x + e.rect.width - width;
  const float top = e.rect.y + e.rect.height;
  // With y pointing up, upper text hangs from the top edge. Ink taller than the rectangle spills
  // out: at y = 100 and height 20, upper text 30 high starts at y = 90.
  const float y = row == 0 ? top - height : row == 1 ? e.rect.y + (e.rect.height - height) / 2 : e.rect.y;
  return {x, y, width, height};
}

// Plain images are not checked themselves; they matter only as something that covers a text or a
// control.
bool Visible(const UiElement& e) {
  const auto* t = e.object->GetComponent<Text>();
  return e.alpha > 0 && ((t && t->enabled() && !t->text.empty()) || Usable(e));
}

class Checker {
 public:
  // The screen must already have the size to be checked, because the rectangles are worked out
  // here and only compared later.
  Checker(Engine& engine, std::vector<LayoutViolation>& out) : out_(out) {
    const float w = static_cast<float>(engine.screen().width), h = static_cast<float>(engine.screen().height);
    screen_ = {0, 0, w, h};
    const DeviceProfile::Insets& c = engine.device().cutout;
    // Insets become strips along the left, top, right and bottom edges. The top one starts at h
    // minus its height because y points up.
    cutouts_ = {{0, 0, static_cast<float>(c.left), h}, {0, h - static_cast<float>(c.top), w, static_cast<float>(c.top)},
                {w - static_cast<float>(c.right), 0, static_cast<float>(c.right), h},
                {0, 0, w, static_cast<float>(c.bottom)}};
    for (const AdView& v : engine.overlays().adViews()) {
      const Rect d = v.PixelRect(w, h, engine.screen().dpi);
      // PixelRect measures y downwards from the top, so it is flipped here: on a screen 1000 high,
      // a view 100 high at y = 0 ends up at y = 900.
      ads_.push_back({d.x, h - d.y - d.height, d.width, d.height});
    }
    elements_ = UiLayout::Collect(engine);
  }

  void Run() {
    for (size_t i = 0; i < elements_.size(); ++i)
      if (Visible(elements_[i])) Check(i);
  }

 private:
  void Report(const UiElement& e, std::string problem) { out_.push_back({e.object->name(), std::move(problem)}); }

  // Reports are held back until the loop over the elements above has finished, so an element that
  // turns out to be out of play gets none for its position, its size or what partly covers it.
  void Check(size_t i) {
    const UiElement& e = elements_[i];
    const bool usable = Usable(e);
    // What lies above it: fully under a panel, it is out of play; partly, it is in the way.
    std::vector<const UiElement*> over;
    for (size_t j = i + 1; j < elements_.size(); ++j) {
      const UiElement& a = elements_[j];
      // Children belong to the element, as a label does to its button, and are no obstacle.
      // Neither is anything that lets the pointer through.
      if (UiLayout::Within(*a.object, *e.object) || !a.blocksRaycasts || !UiLayout::CatchesPointer(*a.object)) continue;
      if (!Overlap(a.rect, e.rect)) continue;
      // Only something that is not a usable control puts the element out of play. A usable control
      // that covers it completely is a conflict and goes into `over`.
      if (Inside(e.rect, a.rect) && !Usable(a)) {
        // Out of play; a text still shows through a see-through panel.
        if (const Text* t = ShownText(e)) CheckDrawnOver(i, *t);
        return;
      }
      over.push_back(&a);
    }
    if (!Inside(e.rect, screen_)) Report(e, "lies off the screen" + Where(e.rect));
    // An edge without a cut-out gives a strip of zero width or height. Overlap can still be true
    // for such a strip when an element crosses that edge, hence the size test.
    for (const Rect& c : cutouts_)
      if (c.width > 0 && c.height > 0 && Overlap(e.rect, c)) Report(e, "enters the cut-out" + Where(e.rect));
    for (const Rect& ad : ads_)
      if (Overlap(e.rect, ad)) Report(e, "lies under an ad view" + Where(ad));
    // Only a usable control needs the pointer; a text that is covered is judged by what is drawn
    // over it instead.
    if (usable)
      for (const UiElement* a : over)
        Report(e, (Usable(*a) ? "is under the control " : "is partly under ") + a->object->name());
    if (const Text* t = ShownText(e)) {
      CheckText(e, *t);
      CheckDrawnOver(i, *t);
    }
  }

  // A text is read whole or not at all: a solid element above it that covers part of it lets the rest
  // show through its edges or gaps, and a text drawn above it (through a see-through panel, or none)
  // runs into it. Up to the first solid element that covers it whole.
  void CheckDrawnOver(size_t i, const Text& t) {
    const UiElement& e = elements_[i];
    const Rect ink = Ink(e, t);
    for (size_t j = i + 1; j < elements_.size(); ++j) {
      const UiElement& a = elements_[j];
      // The ink is compared, not the whole rectangle, so covering the blank part of a large text
      // box is no problem.
      if (UiLayout::Within(*a.object, *e.object) || !Overlap(ink, a.rect)) continue;
      if (Opaque(a)) {
        // Whatever lies higher can no longer matter to a text that is wholly hidden, so the search
        // ends. A partial cover is reported once and ends it too, while texts above are reported
        // one by one.
        if (Inside(ink, a.rect)) return;
        Report(e, "shows partly from under " + a.object->name() + Where(ink));
        return;
      }
      if (const Text* above = ShownText(a); above && Overlap(ink, Ink(a, *above)))
        Report(e, "lies under the text of " + a.object->name() + Where(ink));
    }
  }

  void CheckText(const UiElement& e, const Text& t) {
    const Rect ink = Ink(e, t);
    // Lines are wrapped to the width, so excess width comes from a single word that is too long,
    // and excess height from too many lines: three lines at 20 px need 3 * 20 * 1.15 = 69 px.
    if (ink.width > e.rect.width + kSlack || ink.height > e.rect.height + kSlack) {
      char s[128];
      std::snprintf(s, sizeof s, " (%.0f x %.0f needed at %.0f px, %.0f x %.0f given)", static_cast<double>(ink.width),
                    static_cast<double>(ink.height), static_cast<double>(TextPixelSize(t)),
                    static_cast<double>(e.rect.width), static_cast<double>(e.rect.height));
      Report(e, "text \"" + t.text + "\" does not fit" + s);
    }
  }

  std::vector<LayoutViolation>& out_;
  Rect screen_{};
  std::vector<Rect> cutouts_, ads_;
  std::vector<UiElement> elements_;
};

}  // namespace

std::vector<LayoutViolation> CheckLayout(Engine& engine, int width, int height) {
  ScreenState& screen = engine.screen();
  const int oldW = screen.width, oldH = screen.height;
  screen.width = width;
  screen.height = height;
  std::vector<LayoutViolation> out;
  // The temporary size has to stay until Run returns: the text checks ask for the canvas scale
  // again, and that is computed from the current screen.
  Checker(engine, out).Run();
  screen.width = oldW;
  screen.height = oldH;
  return out;
}

std::string Describe(const std::vector<LayoutViolation>& violations) {
  std::string s;
  for (const LayoutViolation& v : violations) s += v.element + " " + v.problem + "\n";
  return s;
}

}  // namespace engine
