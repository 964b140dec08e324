/*
 * Runs the dialog in which boxes are selected and filled and the train is sent. update_data is the
 * source of its state: it reads the record and help records, builds the cargo grid and passes it
 * to the train, so the crates outside match. The boxes and the offer panel are then drawn from
 * that grid. Selecting a box redraws the panel and binds its buttons to that box. The timer closes
 * the dialog when the offer runs out.
 */
#include "field/railroad/ui_platform_dlg.h"

#include "core/existing.h"
#include "core/server_commands.h"
#include "core/set_scale_on_press.h"
#include "core/user_profiles.h"
#include "engine/controls.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/social_feed.h"
#include "engine/statistics.h"

namespace brek {
namespace {

constexpr int MAIN_REWARD_COUNT_MAX = 3;
// Three slots match the three kinds that set_rewards knows, so no non-zero reward of the train is
// left out.
constexpr reward_slots train_rewards{"reward_label_", "reward_image_", MAIN_REWARD_COUNT_MAX};

}  // namespace

ui_platform_dlg::ui_platform_dlg(dialog_context context, train_actor& train)
    : script_dialog(context), train_(train) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
}

void ui_platform_dlg::on_init_dialog() {
  load_layout("ui_platform_dlg");
  is_own_field_ = services_.native().is_user_xml();
  // On failure update_data has already ended the dialog. All that follows relies on the record and
  // the grid it fills.
  if (!update_data()) return;
  request_avatars();

  if (const auto panel = dialog_.find_child("bg_items")) panel_.emplace(ui_, *panel, is_own_field_);
  update_offer_panel();
  main_rewards_ = set_rewards(ui_, dialog_, train_rewards, train_rewards_of_record());
  create_boxes();
  update_boxes();
  init_train_button();

  departure_time_ = rounded_up(existing(record_.process_end, "the locomotive's departure"));
  if (const auto bar = dialog_.find<progress_bar>("progress")) bar->set_range(0, params.offer_length.count());
  // Past the deadline the first tick closes the dialog, so there is nothing to count down.
  if (time_left() > 0s) show_countdown();
}

void ui_platform_dlg::end_dialog() {
  for (auto& [index, box] : boxes_) box.stop_animations();
  stop_animate(services_, dialog_.find_child("train_button"));
}

bool ui_platform_dlg::update_data() {
  auto record = services_.locomotive().get_locomotive_data();
  // The checks come before any member is changed, so a failed update leaves the previous record
  // and grid as they were.
  if (!record || !record->state || !record->rewards || !record->process_end) {
    services_.devlog().error(" invalid locomotive_data");
    dialog_.end_dialog();
    return false;
  }
  record_ = std::move(*record);
  locomotive_help_data_ = locomotive_help_data(services_.locomotive().get_help_data());
  wagon_cargos_ = process_orders(services_, record_.orders, locomotive_help_data_);
  train_.update_cargos(wagon_cargos_);
  return true;
}

void ui_platform_dlg::request_avatars() {
  persons_.cache_friends();
  auto user_ids = wagon_cargos_.get_helpers();
  // On a friend's field the player may become a helper by filling a box, so the player's own
  // profile is requested as well.
  if (!is_own_field_) user_ids.push_back(services_.native().user_id());
  const auto update_all_boxes = [this] {
    // The answer may come later, so the data is read afresh before the boxes are redrawn, and
    // nothing is drawn if it has become invalid.
    if (update_data()) update_boxes();
  };
  request_users_by_id(services_, user_ids, guard(update_all_boxes));
}

void ui_platform_dlg::create_boxes() {
  for (const box_index index : all_box_indexes) {
    // The tag joins both numbers without a separator: wagon 2, place 3 is "box_23".
    const auto place = dialog_.find_child(concat("box_", index.wagon, index.place));
    if (!place) continue;
    // The box is built inside the map because it cannot be copied and its callbacks point to it.
    // Map entries keep their address when others are added.
    boxes_.try_emplace(index, ui_, *place, is_own_field_, [this, index] {
      current_box_indexes_ = index;
      update_offer_panel();
    });
  }
}

void ui_platform_dlg::update_boxes() {
  for (const auto& [index, view] : boxes_) update_box(index);
}

void ui_platform_dlg::update_box(box_index index) {
  // The index must belong to a box made by create_boxes, as `at` throws for any other.
  platform_box& view = boxes_.at(index);
  const cargo_box* box = wagon_cargos_.find(index);
  view.draw(box);
  if (box && box->type == box_type::help_closed)
    view.set_helper_avater(persons_.get_friend_info(box->helper_id), true);
}

void ui_platform_dlg::update_offer_panel() {
  if (!panel_) return;
  // A box that a help record has closed counts twice.
  const int remaining_requests = MAX_HELP_REQUEST_COUNT - static_cast<int>(locomotive_help_data_.size()) -
                                 wagon_cargos_.get_helped_box_count();
  const cargo_box* box = wagon_cargos_.find(current_box_indexes_);
  // A missing, filled or unknown box offers nothing to do, so the panel goes to its empty state.
  if (!box || !box->is_open()) return panel_->show_nothing(remaining_requests);

  const selected_box target{current_box_indexes_, *box};
  const int available = services_.native().get_barn_items_count_by_type_id(box->cargo_id);
  panel_->show_box(*box, available, remaining_requests);
  const auto fill = [this, target, available] {
    // The branch uses the stock counted when the panel was drawn: 3 in the barn for a need of 5
    // leads to the offer for missing goods, 5 for 5 fills the box directly. A change of stock
    // therefore needs a new call of update_offer_panel.
    available < target.box.count ? on_offer_send_button_pressed(target, available)
                                 : on_send_button_action(target);
  };
  ui_.set_action("send_button", fill, dialog_);
  ui_.set_action("help_button", [this, target] { on_offer_help_button_pressed(target); }, dialog_);
}

void ui_platform_dlg::init_train_button() {
  // One of two pictures is hidden: the grey one on the player's own field, the coloured one on a
  // friend's, where the button also gets no action.
  ui_.show(is_own_field_ ? "train_grayscale" : "train_regular", false, dialog_);
  if (is_own_field_)
    set_scales_on_press(services_, dialog_.find_child("train_button"), {}, [this] { send_train(); });
}

void ui_platform_dlg::send_train() {
  // An incomplete train sends no command and leaves the dialog open behind the message.
  if (!wagon_cargos_.is_complete()) {
    const auto message = text("*BrekTrainSlotsNotFilled", "train slots haven't filled");
    return services_.dialogs().show_message_box({message, message, text("*BrekOk", "Ok")});
  }

  // The amount is copied now, and `this` is not captured, because the dialog ends below while the
  // answer may still be on its way.
  const auto report = [&services = services_, exp = train_rewards_of_record().exp] {
    services.statistics().send_statistics_exp_obtaining("order_train", "order_locomotive", exp);
    services.social().fire_brek_social_action("train:send", "train");
  };
  run_server_command(services_, brek_locomotive_send_train_command{},
                     {.success = report, .error = [train = ref<train_actor>(train_)] {
                        // A refusal lifts the waiting state set below, so the train can be tapped
                        // again.
                        train->train_departure_waiting(false);
                      }});
  // The rewards drop from the dialog's own icons, so this comes before the dialog is ended.
  for (const auto& [icon, reward] : main_rewards_) show_rewards_animation(services_, icon, reward);
  train_.train_departure_waiting();
  dialog_.end_dialog();
}

void ui_platform_dlg::on_timer(milliseconds) {
  time_left() > 0s ? show_countdown() : dialog_.delay_destroy_dialog();
}

// The deadline and the clock are each rounded up to a whole second, as the store offers count.
whole_seconds ui_platform_dlg::time_left() const {
  // Rounding the difference instead could give another result: a deadline of 100.9 and a clock of
  // 90.1 give 101 - 91 = 10 here, while 10.8 would round up to 11.
  return departure_time_ - rounded_up(services_.clock().get_server_time_sec());
}

void ui_platform_dlg::show_countdown() {
  const whole_seconds left = time_left();
  ui_.set_caption("timer", ui_.str_time(left), dialog_);
  // The bar grows with the time used: an offer of 100 s with 30 s left stands at 70.
  if (const auto bar = dialog_.find<progress_bar>("progress"))
    bar->set_pos((params.offer_length - left).count());
}

}  // namespace brek
