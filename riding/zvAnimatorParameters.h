/*
 * Gives animator parameters as ready integer hashes, so that callers need not hash the names at
 * each use.
 */
#pragma once
// Animator parameter hashes the framework sets on characters, computed once.
#include "platform/animation/Animator.h"

namespace com::brennix::games {

// Each text must match the parameter's name in the animator controller exactly, case included: a
// misspelt name still yields a hash, but one that names no parameter.
struct zvAnimatorParameters {
  static inline const int AnimationSpeed = engine::Animator::StringToHash("AnimationSpeed");
  static inline const int HorizontalInput = engine::Animator::StringToHash("HorizontalInput");
  static inline const int VerticalInput = engine::Animator::StringToHash("VerticalInput");
  static inline const int MoveSet_ID = engine::Animator::StringToHash("MoveSet_ID");
  static inline const int HorizontalVelocity = engine::Animator::StringToHash("HorizontalVelocity");
  static inline const int IgnoreFalling = engine::Animator::StringToHash("IgnoreFalling");
};

}  // namespace com::brennix::games
