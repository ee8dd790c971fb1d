/*
 * Publishes each change as a new immutable vector: a writer copies the current list, edits the
 * copy and swaps it in, starting again from the newer list if another writer came first. Readers
 * hold a shared pointer, so their snapshot outlives a swap.
 */
#include "riding/OnUpdateEvent.h"

#include <algorithm>

namespace com::brennix::games {

OnUpdateEvent::Id OnUpdateEvent::Add(std::function<void()> callback, const engine::Component* owner) {
  const Id id = ++nextId_;
  std::shared_ptr<const List> now = list_.load();
  std::shared_ptr<const List> next;
  do {
    auto copy = now ? std::make_shared<List>(*now) : std::make_shared<List>();
    // The callback is copied, not moved, because a failed swap runs this body again.
    copy->push_back({id, owner ? owner->life() : nullptr, callback});
    next = std::move(copy);
  } while (!list_.compare_exchange_weak(now, next));
  return id;
}

bool OnUpdateEvent::Remove(Id id) {
  std::shared_ptr<const List> now = list_.load();
  while (now) {
    auto at = std::find_if(now->begin(), now->end(), [id](const Entry& e) { return e.id == id; });
    if (at == now->end()) return false;
    auto copy = std::make_shared<List>(*now);
    copy->erase(copy->begin() + (at - now->begin()));
    if (list_.compare_exchange_weak(now, std::shared_ptr<const List>(std::move(copy)))) return true;
  }
  return false;
}

void OnUpdateEvent::Invoke() const {
  const std::shared_ptr<const List> now = list_.load();
  if (!now) return;
  // A callback removed during the run is still called from this snapshot; an owner's life is
  // checked just before its call.
  for (const Entry& e : *now)
    if (!e.owner || e.owner->alive) e.callback();
}

std::size_t OnUpdateEvent::count() const {
  const std::shared_ptr<const List> now = list_.load();
  return now ? now->size() : 0;
}

}  // namespace com::brennix::games
