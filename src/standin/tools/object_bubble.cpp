/*
 * Keeps a panel with draggable tools over one field object. A derived bubble fills the panel in
 * its constructor; update() then closes the bubble when the object has changed, and otherwise
 * refreshes the counts and moves the panel. A drag runs through take(), carry() and drop(), which
 * move a picture on the top desktop and pass the points to the derived class's hooks. in_use_
 * spans the drag and the wait for the server, and puts off closing over a changed object.
 */
#include "standin/tools/object_bubble.h"

#include "engine/concat.h"
#include "engine/controls.h"
#include "standin/server/work_timer.h"
#include "standin/windows/grip_node.h"

namespace brek::standin {
namespace {

std::string minutes_and_seconds(milliseconds time) {
  const auto total = rounded_up(time).count();
  return concat(total / 60, total % 60 < 10 ? ":0" : ":", total % 60);
}

void center_on(widget& moved, screen_point point) { moved.move_by(point - moved.rect().center()); }

}  // namespace

object_bubble::object_bubble(screen& owner, const tool_kit& kit, const field_object& object,
                             std::string_view layout)
    : node(owner), kit_(kit), object_(object), panel_(*kit.layouts.create_from_resource(layout, *this)) {
  node::set_tag("tool_bubble");
  owner.keep_updated(*this);
}

std::vector<const recipe*> object_bubble::known_recipes() const {
  std::vector<const recipe*> known;
  // The producer is dereferenced unchecked, so the object has to be one. The pointers lead into
  // the producer's own list.
  for (const recipe& each : kit_.rules.producer_of(*kit_.books_of(object_).type)->recipes) {
    if (each.product->info.create_level <= kit_.host.home().level) known.push_back(&each);
  }
  return known;
}

void object_bubble::add_tools(std::string_view element_tag, std::vector<bubble_tool> tools) {
  const auto is_allowed = [&gate = kit_.gate, tag = std::string(element_tag)](const bubble_tool& tool) {
    return gate.allows_element(tag, tool.name);
  };
  std::ranges::stable_partition(tools, is_allowed);

  widget& row = *panel_.find_child("tools");
  double width = 0;
  for (const bubble_tool& tool : tools) {
    auto& item = *kit_.layouts.create_from_resource("ui_fan_item", row).as<grip_node>();
    item.set_tag(concat("ui_fan_item_", tools_.size()));
    // exchange() hands the old width to the item and adds the item's own: three items 50 wide land
    // at 0, 50 and 100, and width ends at 150.
    item.set_x(std::exchange(width, width + item.rect().w));
    item.find_child("tool_icon")->set_texture_name(tool.picture);
    if (!is_allowed(tool)) item.transform().alpha = 0.4;
    item.on_take = [this, tool, is_allowed](screen_point at) {
      // The gate is asked again at each take, since a lesson may have moved on after the item was
      // dimmed. Without take() there is no picture in hand, and carry() and drop() do nothing.
      if (is_allowed(tool)) take(tool, at);
    };
    item.on_carry = [this, tool](screen_point to) { carry(tool, to); };
    item.on_drop = [this, tool](screen_point at) { drop(tool, at); };
    tools_.push_back({tool, *item.find_child("tool_count")});
  }
  panel_.set_width(std::max(panel_.rect().w, width + 2 * row.rect().x));
  row.set_x((panel_.rect().w - width) / 2);
}

void object_bubble::show_timer(milliseconds whole_time) {
  const milliseconds left = time_left(kit_.host, kit_.books_of(object_));
  // With 30 s left of 120 s the bar stands at 75. The floor of 1 ms avoids a division by zero.
  panel_.find<progress_bar>("time_bar")->set_pos(100 - 100.0 * left / std::max(whole_time, 1ms));
  panel_.find_child("time_left")->set_caption(minutes_and_seconds(left));
  panel_.find_child("speed_up_price")->set_caption(to_text(server::speed_up_price(left)));
}

void object_bubble::take(const bubble_tool& tool, screen_point at) {
  in_hand_ = kit_.layouts.create_from_resource("ui_tool_in_hand", screen_.top_desktop());
  in_hand_->set_texture_name(tool.picture);
  center_on(*in_hand_, at);
  in_use_ = true;
  on_take(tool);
  kit_.quests.fire_quest_event("bubble:move_tool", 1);
}

void object_bubble::carry(const bubble_tool& tool, screen_point to) {
  if (!in_hand_) return;
  const screen_point from = in_hand_->rect().center();
  center_on(*in_hand_, to);
  on_carry(tool, from, to);
}

void object_bubble::drop(const bubble_tool& tool, screen_point at) {
  if (!in_hand_) return;
  in_hand_->destroy();
  on_drop(tool, at);
}

// The end of a drag is told only after the answers, so that a lesson looks at the field as the drag left it.
void object_bubble::update(milliseconds) {
  const bool settled = !in_hand_ && !kit_.requests.is_waiting();
  if (!kit_.field.is_home() || !screen_.dialogs().empty()) return destroy();
  // While a tool is in use the object may change under it, as a plot does when it is sown, and
  // closing then would cut the drag short.
  if ((!in_use_ || settled) && is_outdated()) return destroy();

  for (const auto& [tool, count] : tools_) {
    if (!tool.counted.empty()) count.set_caption(to_text(kit_.host.home().count(tool.counted)));
  }
  refresh();
  hang_over_object();
  if (settled && std::exchange(in_use_, false)) kit_.quests.fire_quest_event("bubble:move_tool_end", 1);
}

void object_bubble::destroy() {
  // The picture hangs on the top desktop, not under this node, so it has to be removed separately.
  if (in_hand_) in_hand_->destroy();
  node::destroy();
  if (std::exchange(in_use_, false)) kit_.quests.fire_quest_event("bubble:move_tool_end", 1);
}

bool object_bubble::is_outdated() const {
  const field_object* now = kit_.field.get_object_by_id(object_.id);
  // object_ is a copy from the opening, so a new state on the field shows up as a difference.
  return has_served_ || !now || now->info != object_.info || now->state != object_.state;
}

// It clears the object's neighbours of the same type too, since the player works on those next.
void object_bubble::hang_over_object() {
  constexpr double neighbourhood_cells = 6;
  const rectangle below = kit_.view.get_screen_rect(object_);
  double top = below.top();
  for (const field_object& each : kit_.field.get_objects_by_type_name(object_.type)) {
    if (!covers(cells_of(object_), center_of(cells_of(each)), neighbourhood_cells)) continue;
    top = std::max(top, kit_.view.get_screen_rect(each).top());
  }
  const screen_size room = screen_.device().screen;
  const double gap = 4 * screen_.unit();
  // The HUD's top row reaches this far down; a bubble stays under it, so that the HUD stays whole.
  const double hud_row = 44 * screen_.unit();
  const rectangle size = panel_.rect();
  // Y grows upward here. The inner max keeps the upper bound from falling below the lower one,
  // which clamp() requires, when the panel is too tall for the screen.
  set_rect({std::clamp(below.center().x - size.w / 2, gap, room.w - size.w - gap),
            std::clamp(top + gap, gap, std::max(gap, room.h - size.h - hud_row)), size.w, size.h});
}

}  // namespace brek::standin
