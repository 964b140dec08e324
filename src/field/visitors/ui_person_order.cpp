/*
 * Shows a visitor's order as a full-screen dialog and turns the player's tap into one of the
 * delegate's two answers, or into none. Initialising resolves the wanted item into `product_` and
 * then fills the widgets from the prepared order data. The stock count and the checks before
 * fulfilling both go by `product_`, so it has to be set before either runs. Fulfilling may take a
 * detour through a last-crop question or an offer to buy what is missing, while refusing goes
 * straight to `close_with`.
 */
#include "field/visitors/ui_person_order.h"

#include <span>

#include "core/last_crop.h"
#include "engine/concat.h"
#include "engine/controls.h"
#include "engine/device.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/random.h"
#include "engine/windows.h"

namespace brek {
namespace {

// While this quest is active, a tap on `window_button` does not close the dialog, and `btn1` also
// reports to the quests.
constexpr int first_order_quest = 10017;

struct portrait_override {
  std::string_view model;
  model_placement placement;
};

constexpr portrait_override configs_override[] = {
    {"sheriff_1", {.model_zoom = 0.5, .model_y = 0.1, .model_z = 0.85}},
    {"jill_1", {.model_zoom = 0.58, .model_angle = 1.25, .model_z = 0.7}},
    {"townsman_1", {.model_zoom = 0.7, .model_angle = 1.48, .model_y = 0.1, .model_z = 0.65}},
    {"country_girl_1", {.model_zoom = 0.5, .model_y = -0.1, .model_z = 0.74}},
};

// Replaces the list above on tablets rather than adding to it, so a model listed only there, such
// as `country_girl_1`, gets no placement from here on a tablet.
constexpr portrait_override configs_override_tablet[] = {
    {"sheriff_1", {.model_zoom = 0.46, .model_z = 1.2}},
    {"jill_1", {.model_angle = 1.25}},
    {"townsman_1", {.model_zoom = 0.64, .model_angle = 1.48, .model_z = 1.0}},
};

}  // namespace

// The bound actions read `params` when they are pressed, not while the constructor runs.
ui_person_order::ui_person_order(dialog_context context) : script_dialog(context) {
  const auto bind_button = [this](std::string_view tag, callback action) {
    bind_action(tag, [this, action = std::move(action)] {
      dialog_.play_sound("button_click");
      action();
    });
  };
  bind_button("btn1", [this] { btn1_actions_with_checks(true); });
  bind_button("btn2", [this] { close_with(params.delegate.on_btn2_action); });
  bind_button("btn3", [this] { dialog_.end_dialog(); });
  // `update_content` deactivates these two in tutorial mode, and a tap then brings up a tooltip at
  // the button's centre.
  for (const auto* tag : {"btn2", "btn3"}) {
    bind_unactive_action(
        tag, [this, tag] { services_.dialogs().show_unavailable_tooltip(part(tag).screen_rect().center()); });
  }
  bind_action("window_button", [this] {
    if (!is_first_order_lesson()) dialog_.end_dialog();
  });
}

void ui_person_order::on_init_dialog() {
  const person_order_data& data = params.dlg_data;
  load_layout("ui_person_order");
  play_greeting();
  const object_info* item = services_.object_factory().get_object_info_by_type_name(data.product_type_name);
  // An item without a record becomes type id 0 and gets the picture name `unknown` below, instead
  // of stopping the dialog.
  product_ = {item ? item->type_id : 0, data.product_count};

  fill_screen();
  show_portrait();
  show_order(item ? item->shop_image_path : "unknown");
  update_content();
}

void ui_person_order::play_greeting() {
  // Any value other than `female` gets a man's voice.
  const bool is_woman = params.dlg_data.person_sex == "female";
  dialog_.play_sound(
      concat(is_woman ? "npc_woman_" : "npc_man_", services_.random().between(1, is_woman ? 3 : 2)));
}

void ui_person_order::fill_screen() {
  const rectangle screen = services_.windows().desktop().rect();
  // Measured before `set_rect`, since afterwards both sizes would match and the shift would be
  // zero. A 600 by 400 dialog on a 1000 by 700 screen gives 200 and 150.
  const screen_point shift{(screen.w - dialog_.rect().w) / 2, (screen.h - dialog_.rect().h) / 2};
  dialog_.set_rect(screen);
  for (const auto* tag : {"bg", "tail", "tail_shadow", "person_image"}) part(tag).move_by(shift);
  // Only the vertical move is undone: the portrait keeps its sideways shift and takes the full
  // height.
  part("person_image").set_y(0);
  part("person_image").set_height(screen.h);
  part("window_button").set_rect({0, 0, screen.w, screen.h});
}

void ui_person_order::show_portrait() {
  const person_order_data& data = params.dlg_data;
  model_view& portrait = part<model_view>("person_image");
  portrait.set_model(data.person_model);
  portrait.set_animation(data.person_animation);
  using rows = std::span<const portrait_override>;
  for (const auto& row :
       services_.device().is_tablet ? rows(configs_override_tablet) : rows(configs_override)) {
    if (row.model == data.person_model) portrait.place_model(row.placement);
  }
}

void ui_person_order::show_order(const std::string& product_image) {
  const person_order_data& data = params.dlg_data;
  ui_.set_texture("product_image", product_image, dialog_);
  ui_.set_texture("product_in_barn_image", product_image, dialog_);
  ui_.set_caption("product_count_text", data.product_count, dialog_);
  ui_.set_caption("in_barn_text", data.product_count_text, dialog_);
  ui_.set_texture("money_image", data.money_icon, dialog_);
  ui_.set_caption("coins_count_text", data.money_count, dialog_);
  ui_.set_caption(
      "caption",
      services_.quests_processor().is_tutorial_mode()
          ? text("*tutorial_stage_talk_to_country_girl_girl_message", "Hi! I need on the farm one thing ...")
          : data.caption,
      dialog_);
}

void ui_person_order::update_content() {
  ui_.set_caption("in_barn_product_count_text",
                  services_.native().get_barn_items_count_by_type_id(product_.type_id), dialog_);
  const bool may_decline = !services_.quests_processor().is_tutorial_mode();
  ui_.activate("btn2", may_decline, dialog_);
  ui_.activate("btn3", may_decline, dialog_);
}

// The first pass may ask about the last crop; the callback of that question re-enters with false,
// so it is not asked twice but missing goods are still checked. After a purchase the answer is
// given directly, without another look at the stock.
void ui_person_order::btn1_actions_with_checks(bool check_last_crop) {
  const auto finish_btn1_action = [this] { close_with(params.delegate.on_btn1_action); };
  if (check_last_crop && is_last_crop(services_, {product_})) {
    last_crop_message_box(ui_, dialog_, {product_}, guard([this] { btn1_actions_with_checks(false); }));
  } else if (auto missing = missing_goods(services_, {product_}); !missing.empty()) {
    propose_buy_for_gold(
        ui_, dialog_,
        {.missing = std::move(missing), .statistics_source = "order_npc", .on_bought = finish_btn1_action});
  } else {
    finish_btn1_action();
  }
  if (is_first_order_lesson()) services_.quests_processor().fire_quest_event("tutorial:end_npc_dialog", 1);
}

// `answer` refers into this dialog's own `params`, so it is dispatched before the dialog ends.
void ui_person_order::close_with(const callback& answer) {
  dispatch(answer);
  dialog_.end_dialog();
}

bool ui_person_order::is_first_order_lesson() const {
  return services_.quests_processor().is_quest_active(first_order_quest);
}

}  // namespace brek
