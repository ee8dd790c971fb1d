#include "riding/zvRidingLinks.h"

namespace com::brennix::games {

zvRidingLinks& zvRidingLinks::world() {
  static zvRidingLinks links;
  return links;
}

}  // namespace com::brennix::games
