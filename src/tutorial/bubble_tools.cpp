/*
 * Finds elements in an open bubble and lets the tutorial act on them. The lookups share one
 * search, which logs what it finds missing; a miss yields null or the zero point, or leaves the
 * widgets as they are. Catching and releasing a tool are mirror images, each showing one of two
 * widgets and hiding the other.
 */
#include "tutorial/bubble_tools.h"

#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/field_tools.h"
#include "engine/windows.h"

namespace brek {
namespace {

// The player may close a bubble at any moment, so a missing one is no error.
ref<widget> find_item(services& services, std::string_view log_prefix, bubble_item wanted) {
  development_log& log = services.devlog();
  log.print(concat(log_prefix, " find ", wanted.bubble_tag, "/", wanted.item_tag));
  const auto bubble = services.windows().top_desktop().find_child(wanted.bubble_tag);
  // The search stays inside the named bubble, because item tags such as the default ui_fan_item_0
  // need not be unique on the desktop.
  auto item = bubble ? bubble->find_child(wanted.item_tag) : nullptr;
  if (!item) log.print(concat(log_prefix, bubble ? " item" : " bubble", " is undefined"));
  return item;
}

}  // namespace

ref<widget> get_item(services& services, bubble_item item) {
  return find_item(services, "[get_item_point]", item);
}

screen_point get_item_point(services& services, bubble_item item) {
  const auto found = get_item(services, item);
  // The zero point is also a real screen position, so a caller that must notice a miss should use
  // get_item.
  if (!found) return {};
  const screen_point point = found->screen_rect().center();
  services.devlog().print(concat("[get_item_point] item found in point (", static_cast<int>(point.x), ", ",
                                 static_cast<int>(point.y), ")"));
  return point;
}

void catch_tool(services& services, const ref<widget>& picture, bubble_item item) {
  const auto found = find_item(services, "[catch_tool]", item);
  // Leaves the picture alone too, so the cursor does not show a tool that was never taken.
  if (!found) return;
  services.devlog().print("[catch_tool] catch");
  found->set_visible(false);
  if (picture) picture->set_visible(true);
}

void release_tool(services& services, const ref<widget>& picture, bubble_item item) {
  const auto found = find_item(services, "[release_tool]", item);
  if (!found) return;
  services.devlog().print("[release_tool] release");
  found->set_visible(true);
  if (picture) picture->set_visible(false);
}

void tap_on_object(services& services, const field_object* object, demo_cursor& cursor) {
  services.devlog().print("[tap_on_object]");
  services.devlog().print(object ? "[tap_on_object] obj defined" : "[tap_on_object] obj is undefined");
  // A null object is only logged; no bubble opens and the cursor stays as it is.
  if (!object) return;
  services.devlog().print("[tap_on_object] multi_tool is defined");
  services.tools().show_object_bubble(*object);
  // Raised after the bubble has opened, so that the new bubble does not cover the cursor.
  cursor.raise();
}

void hide_bubble(services& services) {
  services.devlog().print("hide_bubble begin");
  services.tools().close_bubble();
  services.devlog().print("hide_bubble end");
}

}  // namespace brek
