// What the buttons of the boatman's dialog do. The dialog is gone by the time the server answers.

#include "engine/concat.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/social_feed.h"
#include "engine/statistics.h"
#include "field/boatman/ui_hunter.h"

namespace brek {
namespace {

// Sent after a purchase and after a refusal alike, so a tutorial step that waits for it ends with
// either decision.
constexpr std::string_view goods_decided_event = "tutorial:boatman_buy_product";

}  // namespace

void ui_hunter::hire(int option, hire_offer offer) {
  // Checked before the cost is put on hold: if the command were refused, neither callback would
  // settle that hold.
  if (npc_fisher_.is_booking()) return;
  if (!ui_.check_enough_money(offer.price_to_pay(), currency::gold)) return;

  const reward_hold cost(services_, boatman_.get_hire_cost(option));
  // Captures the services, a reference to the boatman and copies of the offer and the hold, but
  // not the dialog itself.
  const auto hired = [&services = services_, npc_fisher = ref<boatman_actor>(npc_fisher_), offer, cost] {
    services.statistics().send_statistics_actions("boatman", to_text(offer.days), offer.price_to_pay());
    services.social().fire_brek_social_action("hunter:hire", "og_hunter");
    npc_fisher->drop_rewards(cost);
  };
  npc_fisher_.hire_command(offer.days, {.success = hired, .error = [cost] { cost.release(); }});
  dialog_.end_dialog();
}

void ui_hunter::buy_box(int index, boatman_group group) {
  if (npc_fisher_.is_booking()) return;
  // Coins equal to the price are enough: a price of 10 is paid with 10 coins, while 9 bring up the
  // offer to get more.
  if (services_.native().coins() < group.price) return offer_more_coins();

  const reward_hold cost(services_, boatman_.get_buy_cost(index));
  const auto bought = [&services = services_, npc_fisher = ref<boatman_actor>(npc_fisher_), cost] {
    services.quests_processor().fire_quest_event(goods_decided_event, 1);
    npc_fisher->drop_rewards(cost);
  };
  const auto failed = [&ui = ui_, cost] {
    cost.release();
    ui.show_message_box("buy product failed!");
  };
  // The hold is looked up by the index from 0, the command wants the box number from 1: index 0
  // buys box 1.
  npc_fisher_.buy_command(index + 1, {.success = bought, .error = failed});

  services_.quests_processor().fire_quest_event("tutorial:before_move_out", 1);
  // He leaves before the answer comes. If he is off the field by then, drop_rewards releases the
  // hold instead of dropping it.
  npc_fisher_.move_out();
  unlock_and_close();
}

void ui_hunter::offer_more_coins() {
  ui_.show_message_box_ext(
      {.dlg_text = text("*BrekAskBuyMoreCoins", "Need more coins. Buy?"),
       .btn1_text = text("*BrekYes", "Yes"),
       .btn2_text = text("*BrekNo", "No"),
       .btn1_ok_type = true,
       .btn1_callback = [&services = services_] { services.dialogs().show_add_coins_dialog(); }});
}

void ui_hunter::refuse_goods() {
  // This goes straight to the service without taking booking_, and the dialog closes without
  // waiting for a result.
  boatman_.cancel_product(search_product_id(boatman_));
  services_.quests_processor().fire_quest_event(goods_decided_event, 1);
  unlock_and_close();
}

// While one of his requests is under way, the dialog closes all the same and nothing more is sent.
void ui_hunter::speed_up() {
  // With too little gold the dialog stays open, as this returns before the close.
  if (!ui_.check_enough_money(boatman_.get_speedup_cost(), currency::gold)) return;
  on_close_button_action();
  npc_fisher_.speed_up();
}

}  // namespace brek
