/*
 * Shows rewards as small widgets that rise from a point and fade out, and keeps the list of
 * rewards on hold until they are dropped or cancelled. A drop given in world coordinates is turned
 * into a screen point first; the screen version then releases a matching hold, records a line of
 * text and starts the animation. Holds are matched by comparing whole lists, so a list must come
 * back with the same entries in the same order.
 */
#include "standin/scene/farm_view.h"

#include "engine/concat.h"

namespace brek::standin {
namespace {

std::string describe(const reward_list& rewards) {
  std::string line;
  for (const auto& [type_name, quantity] : rewards)
    line += concat(line.empty() ? "" : " ", type_name, "=", quantity);
  return line;
}

animator rise_and_vanish(widget& drop, double height) {
  // The pause of 0.9 s and the fade of 0.5 s end together with the rise of 1.4 s, and the widget
  // is destroyed after that. The event keeps a reference to the widget, not a copy.
  const animation_animator_sequency fade{{animation_animator_pause{0.9s},
                                          animation_animator_alpha{{1, 0, 0.5s}},
                                          animation_animator_event{[&drop] { drop.destroy(); }}}};
  return animation_animator_group{{animation_animator_translate{{}, {0, height}, 1.4s}, fade}};
}

}  // namespace

reward_list farm_view::convert_rewards(const simple_reward_map& rewards) const {
  reward_list list;
  for (const auto& [type_name, quantity] : rewards) list.push_back({type_name, quantity});
  return list;
}

void farm_view::show_artifacts_drop(const reward_list& rewards, world_position from) {
  show_artifacts_drop_on_screen(rewards, camera_.world_to_screen(from));
}

void farm_view::show_artifacts_drop_on_screen(const reward_list& rewards, screen_point from) {
  // Rewards that are credited already drop without a hold.
  if (std::ranges::find(held_, rewards) != held_.end()) end_hold(rewards);
  drops.add(describe(rewards));
  float_up(rewards, from);
}

void farm_view::float_up(const reward_list& rewards, screen_point from) {
  for (const auto& [type_name, quantity] : rewards) {
    const object_type* type = home_.data.find_type(type_name);
    // An unknown type or a quantity of zero is skipped before a widget is made, so it leaves no
    // gap in the stack.
    if (!type || quantity == 0) continue;
    widget& drop = *layouts_.create_from_resource("ui_reward_drop", screen_.top_desktop());
    drop.find_child("drop_icon")->set_texture_name(type->info.shop_image_path);
    // A negative number brings its own sign, so 25 reads "+25" and -3 reads "-3".
    drop.find_child("drop_count")->set_caption(concat(quantity > 0 ? "+" : "", quantity));
    drop.move_by(from - screen_point{drop.rect().w / 2, 0});
    // Moves the start point up by the height of this drop, so the next one stands above it. The
    // parameter is a copy, and the caller's point stays as it was.
    from.y += drop.rect().h;
    screen_.animation().add_animator(drop, rise_and_vanish(drop, 40 * screen_.unit()));
  }
}

// Erases the first equal list and no other, so two equal holds take two calls to end. A list that
// is not held is logged and changes nothing.
void farm_view::end_hold(const reward_list& rewards) {
  const auto hold = std::ranges::find(held_, rewards);
  if (hold == held_.end()) return screen_.log().error("not found held rewards " + describe(rewards));
  held_.erase(hold);
}

int farm_view::get_value_reward(std::string_view type_name) const {
  const object_type* type = home_.data.find_type(type_name);
  const shed_kind shed = type ? type->info.shed_department : shed_kind::none;
  // For a type kept in a shed this is what the whole shed stores, the same number for every type
  // of that shed. Types without a shed, and unknown ones, are counted by name.
  return shed == shed_kind::none ? home_.count(type_name) : home_.stored_in(shed);
}

void farm_view::show_field_tooltip(std::string_view text, screen_point at, rgba color) {
  dialogs_.show_tooltip(text, at);
  screen_.top_desktop().find_child("tooltip")->set_text_color(color);
}

}  // namespace brek::standin
