/*
 * Numbers objects in creation order and clears their life flag on destruction.
 */
#include "platform/engine/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), life_(LifeHandle::Make()) {}

Object::~Object() { life_->alive = false; }

}  // namespace engine
