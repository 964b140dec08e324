/*
 * Moves a walking character to the ends of routes and keeps its attached widgets at its head. An
 * update first moves the body, then drops the widgets that are gone and places the rest, so they
 * follow within the same frame. Captions are compared with the last ones noted, and only changes
 * are reported.
 */
#include "standin/scene/scene_npc.h"

#include <algorithm>

#include "engine/concat.h"

namespace brek::standin {
namespace {

// In the parent's coordinates, with the children that reach out of the widget.
rectangle extent_of(const node& root) {
  rectangle extent = root.rect();
  for (const auto& child : root.children()) {
    // A child's rectangle counts from the widget's own origin, hence the shift.
    if (child->visible()) extent = bounds_of(extent, child->rect().shifted(root.rect().origin()));
  }
  return extent;
}

// The first text that it shows.
std::string_view caption_in(const node& root) {
  if (!root.is_shown()) return {};
  if (!root.caption().empty()) return root.caption();
  for (const auto& child : root.children()) {
    if (const auto text = caption_in(*child); !text.empty()) return text;
  }
  return {};
}

double kept_within(double start, double size, double limit) {
  // Start 90, size 30 and limit 100 give 70. Size 120 gives 0: what is too large keeps its start
  // on the screen.
  return std::max(std::min(start, limit - size), 0.0);
}

}  // namespace

scene_npc::scene_npc(const scene_context& scene, std::string_view model, std::string_view npc_type)
    : scene_object(scene), npc_type_(npc_type) {
  set_name(npc_type);
  // "main" goes first because the first sub-model counts as the body, and "bubble" has to exist
  // before it can be hung.
  add_model("main", model);
  add_model("bubble", "npc_bubble_model");
  set_model_placeholder("main", "bubble", "bubble");
}

void scene_npc::go_to_spline_start(std::string_view route_file) {
  route path(scene_.windows.data());
  const auto xml = scene_.windows.data().bundle().open_file_from_bundle(route_file);
  if (!xml || !path.append_data_stream(*xml) || !path.bake())
    throw data_error(concat(route_file, ": not a route of the bundle"));
  add_jump_task(path, 0, "start");
}

void scene_npc::got_to_spline_end(const qvn_3d_spline& path) {
  // A copy, because baking changes the route and the given one is const.
  route jumped = dynamic_cast<const route&>(path);
  if (!jumped.bake()) return scene_.windows.log().error("a route without points has no end");
  add_jump_task(jumped, jumped.length(), "end");
}

void scene_npc::attach_widget(widget& attached, world_position offset, bool left) {
  place(attachments_.emplace_back(attachment{dynamic_cast<node&>(attached), offset, left}));
}

void scene_npc::update(milliseconds elapsed) {
  scene_object::update(elapsed);
  // Empty references have to go first, since place() dereferences them.
  std::erase_if(attachments_, [](const attachment& each) { return !each.attached; });
  for (const attachment& each : attachments_) place(each);
}

void scene_npc::look_at_bubbles() {
  for (attachment& each : attachments_) report_bubble(each);
}

void scene_npc::report_bubble(attachment& each) const {
  const std::string_view said = each.attached ? caption_in(*each.attached) : std::string_view();
  if (said == each.said) return;
  each.said = said;
  report(concat("bubble ", label(), " ", said.empty() ? "gone" : said));
}

void scene_npc::place(const attachment& each) const {
  const screen_size screen = scene_.windows.device().screen;
  const screen_point anchor = scene_.view.world_to_screen(get_world_position() + each.offset);
  const rectangle body = get_screen_rect();
  const rectangle extent = extent_of(*each.attached);

  // The y axis points up. On a screen 600 high, a widget 100 high over a body whose top is at 550
  // is pushed down to 500, which is below the top and so means there is no room.
  screen_point at{each.left ? anchor.x - extent.w : anchor.x,
                  kept_within(std::max(anchor.y, body.top()), extent.h, screen.h)};
  // With no room over the head it goes beside the character, on the other side if need be.
  if (at.y < body.top()) {
    // If both sides fit, or neither does, the wanted side is kept; otherwise the one that fits is
    // taken.
    const bool fits_left = body.x >= extent.w;
    const bool fits_right = body.right() + extent.w <= screen.w;
    at.x = (fits_left == fits_right ? each.left : fits_left) ? body.x - extent.w : body.right();
  }
  at.x = kept_within(at.x, extent.w, screen.w);
  // Moved by a difference, since children may reach out beyond the widget's own origin.
  each.attached->move_by(at - extent.origin());
}

}  // namespace brek::standin
