/*
 * Shows a speaker's portrait and an optional text in a dialog as high as the screen, and passes
 * taps on to a callback. on_init_dialog places the parts and ends in set_content, which can be
 * called again later to change speaker and text in place. The time at which the last text appeared
 * decides both whether a tap counts and whether the hint is visible, so the two always agree to
 * within a timer tick.
 */
#include "tutorial/ui_tutorial_npc_dialog.h"

#include <algorithm>
#include <cmath>

#include "engine/device.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/time.h"
#include "engine/windows.h"

namespace brek {
namespace {

struct portrait_override {
  std::string_view model;
  model_placement phone;
  model_placement tablet;
};

constexpr portrait_override portrait_overrides[] = {
    {"sheriff_1", {.model_zoom = 0.45, .model_z = 1.0}, {.model_zoom = 0.64, .model_z = 1.2}},
    {"jill_1",
     {.model_zoom = 0.47, .model_angle = 1.25, .model_y = -0.05, .model_z = 0.85},
     {.model_angle = 1.25}},
    {"npc_hunter",
     {.model_zoom = 0.2, .model_angle = 1.07, .model_y = 0.2, .model_z = 1.3},
     {.model_zoom = 0.3, .model_angle = 1.07, .model_z = 1.5}},
    {"country_girl_1", {.model_y = -0.2, .model_z = 0.85}, {}},
};

constexpr double least_label_height = 30;
// A tap that comes sooner after a text has appeared was meant for what lay there before: the player cannot
// have seen the text yet.
constexpr milliseconds unseen_time = 500ms;

void grow_around_center(widget& target, double growth) {
  const rectangle rect = target.rect();
  target.set_rect({rect.x, rect.y - growth / 2, rect.w, rect.h + growth});
}

}  // namespace

ui_tutorial_npc_dialog::ui_tutorial_npc_dialog(dialog_context context) : script_dialog(context) {
  // A tap that comes too soon is dropped, not kept for later.
  bind_action("window_button", [this] {
    if (takes_taps()) dispatch(params.on_close);
  });
}

void ui_tutorial_npc_dialog::on_init_dialog() {
  load_layout("ui_tutorial_npc_dialog");
  const rectangle screen = services_.windows().top_desktop().rect();
  const rectangle layout = dialog_.rect();
  dialog_.set_center_dialog(false);
  // Centred across by hand: a 601 wide layout on a 1000 wide screen starts at ceil(199.5) = 200.
  dialog_.set_rect({std::ceil((screen.w - layout.w) / 2), 0, layout.w, screen.h});

  // Negative only for a layout higher than the screen. With 700 on 600 the parts move by -25, a
  // quarter of the excess; an excess of 3 rounds up to zero and moves nothing.
  if (const double dy = std::ceil((screen.h - layout.h) / 4); dy < 0) {
    for (const auto* tag : {"person_image", "tail_shadow", "bg", "tail", "content_area"}) {
      if (const auto part = dialog_.find_child(tag)) part->move_by({0, dy});
    }
  }
  set_content(params);
}

// Content without a text leaves the caption, the panel size and the time of the last text as they
// were.
void ui_tutorial_npc_dialog::set_content(npc_dialog_config config) {
  params = std::move(config);
  show_hint(false);
  if (const auto portrait = dialog_.find<model_view>("person_image")) {
    portrait->set_model(params.model);
    portrait->set_animation(params.animation);
    portrait->place_model(portrait_placement());
  } else {
    services_.devlog().error("not found person_image");
  }

  if (!params.text) return;
  ui_.setup_properties(dialog_, {{.tag = "text", .caption = params.text, .visible = true}});
  fit_panel(*params.text);
  // Every new text starts the wait again, even if the one before could already be tapped away.
  text_shown_at_ = services_.clock().tick_count_msec();
}

// The hint invites the tap once it counts, and only where one is awaited.
void ui_tutorial_npc_dialog::on_timer(milliseconds) { show_hint(takes_taps() && params.on_close); }

bool ui_tutorial_npc_dialog::takes_taps() const {
  return text_shown_at_ && services_.clock().tick_count_msec() - *text_shown_at_ >= unseen_time;
}

void ui_tutorial_npc_dialog::show_hint(bool visible) {
  if (const auto hint = dialog_.find_child("tap_to_continue_caption")) hint->set_visible(visible);
}

model_placement ui_tutorial_npc_dialog::portrait_placement() const {
  model_placement placement = params.placement;
  // A caller who sets zoom, angle and depth has placed the model fully: the table is passed over
  // and model_y is dropped. Otherwise the model's row for this device is laid over what the caller
  // gave.
  if (placement.model_zoom && placement.model_angle && placement.model_z) {
    return {.model_zoom = placement.model_zoom,
            .model_angle = placement.model_angle,
            .model_z = placement.model_z};
  }
  for (const auto& row : portrait_overrides) {
    if (row.model == params.model)
      placement.override_with(services_.device().is_tablet ? row.tablet : row.phone);
  }
  return placement;
}

// Each text starts from the layout's height, so that a long one has room after a short one.
void ui_tutorial_npc_dialog::fit_panel(std::string_view text) {
  const auto panel = dialog_.find_child("content_area");
  const auto label = panel ? panel->find_child("text") : nullptr;
  const auto hint = panel ? panel->find_child("tap_to_continue_caption") : nullptr;
  if (!label || !hint) return;
  // Kept from the first text on, because set_height below changes the very height that is read
  // here.
  if (!layout_label_height_) layout_label_height_ = label->rect().h;

  const screen_size size = services_.dialogs().calc_text_size(text, *label);
  // Spreads the text's area over the label's width: 600 by 20 on a label 200 wide needs 60. The
  // result is held between 30 and the layout's height.
  const double needed = size.w * size.h / label->rect().w;
  label->set_height(needed < *layout_label_height_ ? std::max(needed, least_label_height)
                                                   : *layout_label_height_);

  // Often negative: a label of 60 and a hint of 20 in a panel of 120 shrink it by 40. The
  // background changes by the same amount, which keeps its margin around the panel.
  const double growth = label->rect().h + hint->rect().h - panel->rect().h;
  grow_around_center(*panel, growth);
  if (const auto background = dialog_.find_child("bg")) grow_around_center(*background, growth);
}

}  // namespace brek
