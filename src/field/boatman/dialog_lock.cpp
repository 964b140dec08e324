/*
 * Tracks the lock by weak pointers alone, so it ends with its last holder, or at once when `lift`
 * drops them.
 */
#include "field/boatman/dialog_lock.h"

namespace brek {

dialog_lock dialog_lock_keeper::lock() {
  auto held = std::make_shared<const bool>(true);
  lock_ = held;
  // Dialogs already open join the new lock through the hold they share.
  if (const auto open = dialogs_hold_.lock()) *open = dialog_lock(held);
  return dialog_lock(std::move(held));
}

void dialog_lock_keeper::lift() {
  lock_.reset();
  if (const auto open = dialogs_hold_.lock()) *open = {};
}

std::shared_ptr<dialog_lock> dialog_lock_keeper::hold_for_dialog() {
  if (auto open = dialogs_hold_.lock()) return open;
  auto hold = std::make_shared<dialog_lock>(dialog_lock(lock_.lock()));
  dialogs_hold_ = hold;
  return hold;
}

}  // namespace brek
