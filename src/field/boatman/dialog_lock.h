#pragma once

#include <memory>

namespace brek {

// A hold on the lock that a lesson puts on the boatman's dialogs, which then refuse their close buttons.
class dialog_lock {
 public:
  dialog_lock() = default;

 private:
  friend class dialog_lock_keeper;
  explicit dialog_lock(std::shared_ptr<const void> held) : held_(std::move(held)) {}

  std::shared_ptr<const void> held_;
};

// The lock, which the boatman's actor keeps. It lasts while a lesson holds it or one of his dialogs is open,
// including those that were open already when it was taken, unless the player's choice lifts it first.
class dialog_lock_keeper {
 public:
  // Whether his dialogs refuse their close buttons.
  bool is_locked() const { return !lock_.expired(); }
  [[nodiscard]] dialog_lock lock();
  // The player has done what the lesson asked: the lock ends for all its holders, the lesson among them.
  void lift();
  // For each of his dialogs from its opening to its end; his open dialogs share one hold.
  [[nodiscard]] std::shared_ptr<dialog_lock> hold_for_dialog();

 private:
  std::weak_ptr<const void> lock_;
  std::weak_ptr<dialog_lock> dialogs_hold_;
};

}  // namespace brek
