/*
 * Draws one box place from its cargo_box and plays the animations for closing it and for asking
 * help. A press plays a spring and runs the dialog's selection callback. begin_action ties the
 * parts together: it raises shows_action_, which holds the spring back, and wraps the finishing
 * callback so that the flag falls again before the callback runs.
 */
#include "field/railroad/platform_box.h"

#include <utility>

#include "engine/concat.h"
#include "engine/perspective_view.h"

namespace brek {

platform_box::platform_box(ui_utils& ui, widget& place, bool is_own_field, callback select)
    : ui_(ui), place_(place), is_own_field_(is_own_field) {
  // The place gets its own tag back after loading, whatever tag the loaded content brings.
  const std::string tag = place.tag();
  ui.load_content("ui_platform_box", place);
  place.set_tag(tag);
  place.touch().press_action = [this, select = std::move(select)] {
    // The spring would replace an action's animation, and with it the reward drop and the redrawing.
    if (!shows_action_) animate_widget(ui_.engine(), place_, get_box_spring_animation());
    // The selection runs even while an action is shown; only the spring is left out.
    select();
  };
}

void platform_box::draw(const cargo_box* box) {
  place_->set_visible(box != nullptr);
  if (!box) return;

  // The plain parts are drawn for regular, closed and unknown boxes. For the two help types just
  // the cap's picture is set here.
  if (box->type == box_type::help || box->type == box_type::help_closed) {
    set_image("box_cap", "icon_box_blue_cap");
  } else {
    draw_plain_parts();
  }
  // An unknown box is neither filled nor open, so its cap, help mark and sheet all stay hidden.
  ui_.show("box_cap", box->is_filled(), place_);
  ui_.show("box_help_mark", box->type == box_type::help, place_);
  ui_.show("box_sheet", box->is_open(), place_);
  if (box->is_open()) draw_sheet(*box);
  set_sheet_rotat("sheet_transformer");
}

void platform_box::draw_plain_parts() {
  set_image("main_box", is_own_field_ ? "icon_box_wood" : "icon_box_gray");
  set_image("box_cap", is_own_field_ ? "icon_box_wood_cap" : "icon_box_gray_cap");
  set_image("help_box", "icon_box_blue");
  set_image("main_box_front_fake", "icon_box_front_wood");
  set_image("help_box_front_fake", "icon_box_front_blue");
  ui_.show("main_box_front_fake", is_own_field_, place_);
  ui_.show_all({"help_box", "help_box_front_fake"}, false, place_);
}

void platform_box::draw_sheet(const cargo_box& box) {
  // The grey icon marks a box that the player may not fill: a regular one on a friend's field.
  // Both icons get the picture, and exactly one of them is visible.
  const bool gray = box.type == box_type::regular && !is_own_field_;
  const std::string& image = box.picture.image;
  ui_.setup_properties(place_, {{.tag = "box_icon", .texture_name = image, .visible = !gray},
                                {.tag = "box_icon_grayscale", .texture_name = image, .visible = gray},
                                {.tag = "offer_icon", .texture_name = image, .visible = false},
                                {.tag = "count", .caption = to_text(box.count), .visible = true}});
}

void platform_box::set_helper_avater(const picture_source& avatar, bool visible) {
  set_sheet_rotat("sheet_transformer_avatar");
  if (const auto icon = place_->find_child("avatar_icon")) {
    icon->set_picture(avatar);
    icon->set_visible(visible);
  }
}

void platform_box::set_image(std::string_view tag, std::string_view picture) {
  ui_.set_texture(tag, ui_.device_picture(picture), place_);
}

void platform_box::set_sheet_rotat(std::string_view tag) {
  if (const auto sheet = place_->find<perspective_view>(tag)) sheet->set_perspective(-0.35, {0.3, 0.407});
}

// `type` picks the animation by what the box was when open: a help box takes the help variant, any
// other the plain closing.
void platform_box::play_closing(box_type type, closing_events events) {
  auto& services = ui_.engine();
  // The wrapping comes before the branches, so both ways of closing hold back the spring and end
  // the action through the same callback.
  events.finish = begin_action(std::move(events.finish));
  if (type != box_type::help)
    return animate_widget(services, place_, get_box_close_animation(std::move(events)));

  if (is_own_field_) {
    set_image("box_cap", "icon_box_wood_cap");
    animate_widget(services, place_, get_close_box_help_to_regular());
  }
  animate_widget(services, place_, get_box_close_help_animation(std::move(events), !is_own_field_));
}

void platform_box::play_help_request(callback finish) {
  animate_widget(ui_.engine(), place_, get_box_help_request_gradient(begin_action(std::move(finish))));
}

callback platform_box::begin_action(callback finish) {
  shows_action_ = true;
  // The action may cut a spring short.
  if (const auto whole = place_->find_child("whole_box_container")) whole->transform().scale = 1;
  return [this, finish = std::move(finish)] {
    // The flag falls before `finish` runs. If `finish` starts another action, that action's flag
    // then stays up; in the reverse order it would be cleared at once.
    shows_action_ = false;
    finish();
  };
}

void platform_box::stop_animations() {
  for (const auto* tag : {"whole_box_container", "box_help_mark", "help_box", "help_box_front_fake",
                          "offer_icon", "box_cap", "box_sheet", "avatar_icon"}) {
    stop_animate(ui_.engine(), ui_.find_el(tag, place_));
  }
}

}  // namespace brek
