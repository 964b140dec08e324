#pragma once

#include <string_view>

#include "engine/widget.h"

namespace brek {

[[noreturn]] void throw_missing_part(const widget& parent, std::string_view tag, bool of_another_kind);

// The widget under `parent` that the layout must have. When it is missing or of another kind, the error says
// which, and names the tag and the parent's path.
template <class Kind = widget>
Kind& part(const widget& parent, std::string_view tag) {
  const ref<widget> found = parent.find_child(tag);
  const ref<Kind> of_kind = found.template as<Kind>();
  if (!of_kind) throw_missing_part(parent, tag, static_cast<bool>(found));
  return *of_kind;
}

}  // namespace brek
