/*
 * Turns the Escape key into one of two actions: hiding the keyboard, or a press and release on the
 * front window's close button. Only the front window is asked, so one that cannot be closed also
 * shields those behind it.
 */
#include "standin/windows/escape_key.h"

#include "standin/windows/dialog_node.h"
#include "standin/windows/edit_node.h"

namespace brek::standin {
namespace {

// The top desktop's windows lie over the desktop's, and the newest of each over the older.
dialog_node* window_in_front(screen& windows) {
  for (const node* desktop : {&windows.top_desktop(), &windows.desktop()}) {
    const auto& children = desktop->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      auto* dialog = dynamic_cast<dialog_node*>(child->get());
      // Windows that were made but not opened are passed over.
      if (dialog && dialog->is_modal()) return dialog;
    }
  }
  return nullptr;
}

}  // namespace

void press_escape(screen& windows) {
  if (windows.focus) return windows.focus->hide_keyboard();
  const dialog_node* dialog = window_in_front(windows);
  const auto button = dialog ? dialog->find_visible_child("close_button") : nullptr;
  if (!button || !node_of(*button).is_shown()) return;
  const screen_point point = button->screen_rect().center();
  node* reached = windows.hit_test(point);
  // The touch may land on a child of the button, which counts as well. If something else covers
  // the button, nothing happens.
  if (!reached || !reached->is_within(node_of(*button))) return;
  windows.log().attempt([&] {
    reached->on_press(point);
    reached->on_release(point);
  });
}

}  // namespace brek::standin
