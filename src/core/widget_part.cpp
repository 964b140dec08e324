/*
 * Raises the error for a widget that a layout lacks or holds as another kind, and spells out where
 * its parent sits.
 */
#include "core/widget_part.h"

#include <stdexcept>
#include <string>

#include "engine/concat.h"

namespace brek {
namespace {

// Such as "ui_market/box_3".
std::string path_of(const widget& leaf) {
  // Climbs to the root and puts each tag in front. Untagged ancestors are skipped, so they leave
  // no empty step.
  std::string path = leaf.tag();
  for (ref<widget> above = leaf.parent(); above; above = above->parent())
    if (!above->tag().empty()) path = concat(above->tag(), "/", path);
  return path;
}

}  // namespace

void throw_missing_part(const widget& parent, std::string_view tag, bool of_another_kind) {
  throw std::logic_error(of_another_kind
                             ? concat("the widget \"", tag, "\" of ", path_of(parent), " is of another kind")
                             : concat(path_of(parent), " has no widget \"", tag, "\""));
}

}  // namespace brek
