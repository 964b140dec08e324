/*
 * Keeps three tables keyed by tag, for actions, inactive actions and list delegates; a derived
 * dialog fills them through the bind calls, and the overridden lookups read them. A tag without an
 * entry runs nothing, or gives a null delegate.
 */
#include "core/script_dialog.h"

#include "engine/strings.h"

namespace brek {

void script_dialog::on_action(std::string_view tag) {
  if (const auto hook = actions_.find(tag); hook != actions_.end()) dispatch(hook->second);
}

void script_dialog::on_unactive_action(std::string_view tag) {
  if (const auto hook = unactive_actions_.find(tag); hook != unactive_actions_.end()) dispatch(hook->second);
}

// The pointer leads into the map itself. Binding other tags leaves it valid, while binding this
// tag again changes the delegate behind it.
const list_delegate* script_dialog::find_delegate(std::string_view tag) const {
  const auto entry = delegates_.find(tag);
  return entry == delegates_.end() ? nullptr : &entry->second;
}

void script_dialog::bind_action(std::string_view tag, callback hook) {
  actions_[std::string(tag)] = std::move(hook);
}

void script_dialog::bind_unactive_action(std::string_view tag, callback hook) {
  unactive_actions_[std::string(tag)] = std::move(hook);
}

void script_dialog::bind_delegate(std::string_view tag, list_delegate delegate) {
  delegates_[std::string(tag)] = std::move(delegate);
}

void script_dialog::load_layout(std::string_view layout) {
  dialog_.set_theme_flags(frameless_theme);
  dialog_.load_content(layout);
}

std::string script_dialog::text(std::string_view key, std::string_view fallback) const {
  return services_.strings().load(key, fallback);
}

}  // namespace brek
