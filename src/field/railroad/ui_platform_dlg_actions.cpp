// What the offer panel's buttons do with the selected box.

#include "core/missing_goods.h"
#include "core/server_commands.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/requests.h"
#include "engine/statistics.h"
#include "field/railroad/ui_platform_dlg.h"

namespace brek {
namespace {

// The owner's help request and the friend's help command both build their key here, so the two
// name the same box.
std::string help_key(const cargo_box& box) { return concat(LOCOMOTIVE_HELP_PREFIX, box.slot_id); }

// An asked box counts as help even when its owner fills it.
void report_filled_box(services& services, const cargo_box& box) {
  auto& statistics = services.statistics();
  const bool is_help = box.type == box_type::help;
  if (is_help) {
    services.quests_processor().fire_quest_event("locomotive_slot:help", 1);
  } else {
    // Only a box that was not asked for reports coins. Experience is reported for both kinds
    // below, under a different source name.
    services.quests_processor().fire_quest_event(":locomotive_get_coins", box.rewards.coins);
    statistics.send_statistics_coins_obtaining("order_train", box.rewards.coins, "gold_cost");
  }
  // Cargo without object info skips the experience statistic, because its type name is needed
  // there.
  if (const object_info* item = services.object_factory().get_object_info_by_type_id(box.cargo_id)) {
    statistics.send_statistics_exp_obtaining(is_help ? "friends_help" : "order_train", item->type_name,
                                             box.rewards.exp);
  }
}

}  // namespace

// Both buttons are locked before the command goes out, so one box is not sent twice while the
// reply is pending. The purchase in `on_offer_send_button_pressed` ends here too.
void ui_platform_dlg::on_send_button_action(const selected_box& target) {
  panel().lock_fill_button();
  panel().lock_help_button();
  if (target.box.slot_id.empty()) return;

  // The box is captured by value and the services by reference, so the report needs nothing from
  // the dialog. Only the part that touches the dialog goes through `guard`.
  const command_callbacks callbacks{
      .success =
          [&services = services_, box = target.box, show = guard([this, target] { show_closing(target); })] {
            report_filled_box(services, box);  // Counts even when the dialog is gone.
            show();
          },
      .error = [&log = services_.devlog()] { log.print("the server did not accept the box"); }};
  const auto& native = services_.native();
  // On the player's own field the slot itself is completed. On a friend's field the help key and
  // the owner's id say whose box is filled.
  if (is_own_field_) {
    run_server_command(services_, brek_locomotive_complete_slot_command{target.box.slot_id, native.room_id()},
                       callbacks);
  } else {
    run_server_command(
        services_,
        brek_help_friend_command_locomotive{help_key(target.box), native.owner_id(), native.room_id()},
        callbacks);
  }
}

// The record is read again first, because an invalid one closes the dialog and leaves no box to
// animate.
void ui_platform_dlg::show_closing(const selected_box& target) {
  if (!update_data()) return;
  platform_box& view = boxes_.at(target.index);
  if (!is_own_field_) view.set_helper_avater(persons_.get_friend_info(services_.native().user_id()), false);

  // Place and rewards are copied, so the animation shows what the box held when the action began,
  // not what the new record says.
  const auto drop_rewards = [this, place = view.place(), rewards = target.box.rewards] {
    show_rewards_animation(services_, place, {{"exp", rewards.exp}, {"coins", rewards.coins}});
  };
  // The box stays as the animation leaves it.
  const auto finish = [this] {
    // The dialog's data may have changed while the animation ran, so it is read once more before
    // the panel is redrawn.
    if (update_data()) update_offer_panel();
  };
  view.play_closing(target.box.type, {drop_rewards, finish});
  dialog_.play_sound("woodbox");
}

void ui_platform_dlg::on_offer_send_button_pressed(const selected_box& target, int available) {
  if (!services_.object_factory().get_object_info_by_type_id(target.box.cargo_id)) return;
  // Only the shortfall is bought: a box of 10 with 4 available asks for 6. After the purchase the
  // box is sent like one that was full from the start.
  propose_buy_for_gold(
      ui_, dialog_,
      {.missing = {{target.box.cargo_id, target.box.count - available}},
       .statistics_source = "order_train",
       .default_text = "Buy for Brekdollary.",
       .replaces_opener = false,
       .unit_price = [&dialogs = services_.dialogs()](
                         const object_info& item) { return dialogs.get_price_in_gold(item); },
       .user_id = services_.native().user_id(),
       .purchase = train_.buying_goods(),
       .on_bought = [this, target] { on_send_button_action(target); }});
}

void ui_platform_dlg::on_offer_help_button_pressed(const selected_box& target) {
  panel().lock_help_button();
  auto& requests = services_.requests_processor();
  // Nothing is sent when no request could be created. The reply needs only the index, since the
  // box is read anew from the record.
  if (auto request = requests.create_request(locomotive_slot_request, help_key(target.box))) {
    requests.send_brek_request(std::move(*request),
                               guard([this, index = target.index] { show_help_request(index); }));
  }
}

void ui_platform_dlg::show_help_request(box_index index) {
  if (!update_data()) return;
  // The record is checked before the animation and again after it, because it can become invalid
  // in between.
  boxes_.at(index).play_help_request([this, index] {
    if (!update_data()) return;
    update_box(index);
    update_offer_panel();
  });
}

}  // namespace brek
