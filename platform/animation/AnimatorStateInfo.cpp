/*
 * Matches text to a state by integer hash, so equal hashes count as equal names; a zero
 * shortNameHash fails both tests before hashing.
 */
#include "platform/animation/AnimatorStateInfo.h"

#include "platform/animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  if (shortNameHash == 0) return false;
  int h = Animator::StringToHash(name);
  return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
  return shortNameHash != 0 && Animator::StringToHash(tag) == tagHash;
}

}  // namespace engine
