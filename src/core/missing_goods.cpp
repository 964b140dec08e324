/*
 * Works out which goods the player lacks and sells them for gold through a message box.
 * `propose_buy_for_gold` prices the missing goods into a bill, shows it, and picks the button's
 * action by comparing the price with the player's gold. An accepted purchase passes through the
 * offer's `single_request`, which supplies the callbacks for the server command. The opener comes
 * back on success, on failure and when the box is closed.
 */
#include "core/missing_goods.h"

#include "core/print_table.h"
#include "core/server_commands.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/statistics.h"
#include "engine/strings.h"
#include "engine/whole_number.h"

namespace brek {
namespace {

// `images` and `counts` run in parallel, one entry for each listed item; `prices` is keyed by type
// name and goes to the statistics.
struct bill {
  int price = 0;
  price_map prices;
  std::vector<std::string> images;
  std::vector<std::string> counts;
};

bill make_bill(const object_catalogue& types, const missing_goods_offer& offer) {
  bill result;
  for (const auto [type_id, count] : offer.missing) {
    const object_info* item = types.get_object_info_by_type_id(type_id);
    if (!item && !offer.lists_unknown_items) continue;
    result.images.push_back(item ? item->shop_image_path : "");
    result.counts.push_back(to_text(count));
    if (!item) {
      // All unknown items share the one entry with the empty name, and cost nothing.
      result.prices.emplace("", 0);
      continue;
    }
    // Multiplied as doubles, so that a large count times a price can't overflow an `int` before
    // `to_int`.
    const double price =
        static_cast<double>(count) * (offer.unit_price ? offer.unit_price(*item) : item->price_in_gold);
    result.price = to_int(result.price + price);
    // A new name starts at 0, so a type that is listed twice adds up: 2 and then 3 units at 10
    // make 50.
    int& item_price = result.prices[item->type_name];
    item_price = to_int(item_price + price);
  }
  return result;
}

// An entry for each unit, so it is only written out for a bill that the player can pay.
std::string create_items_list(const object_catalogue& types, const std::vector<goods_count>& missing) {
  // Three units of type 7 and one of type 9 give "7,7,7,9". Unknown types are left out, even when
  // the box lists them.
  std::string list;
  for (const auto [type_id, count] : missing) {
    if (!types.get_object_info_by_type_id(type_id)) continue;
    for (int unit = 0; unit < count; ++unit) list += concat(list.empty() ? "" : ",", type_id);
  }
  return list;
}

callback show_again(dialog_window& opener) {
  return guard(opener, [&opener] { opener.set_visible(true); });
}

callback refuse_for_lack_of_gold(services& services, dialog_window& opener, bool ends_opener) {
  return [&services, opener = ref<dialog_window>(opener), ends_opener] {
    if (ends_opener && opener) opener->end_dialog();
    services.dialogs().show_not_enought_gold_dialog();
  };
}

callback buy_not_enough_resources(services& services, dialog_window& opener, missing_goods_offer offer,
                                  const bill& due) {
  const callback restore = show_again(opener);
  // Takes its own copies of the prices, source and `on_bought`, as it runs after the answer and
  // `offer` is moved away below. The opener is restored first, so that `on_bought` finds it
  // visible.
  const callback bought = [&services, prices = due.prices, source = offer.statistics_source, restore,
                           go_on = guard(opener, [next = offer.on_bought] { dispatch(next); })] {
    print_table(services.devlog(), prices);
    services.statistics().send_statisticts_buy_for_gold(prices, source);
    restore();
    go_on();
  };
  return [&services, offer = std::move(offer), bought, restore] {
    // Asked before `try_start`, so that an offer which is no longer wanted doesn't occupy the
    // request. Both early exits send nothing but still bring the opener back.
    if (offer.still_wanted && !offer.still_wanted()) return restore();
    auto answers = offer.purchase->try_start({.success = bought, .error = restore});
    if (!answers) return restore();
    const auto list = create_items_list(services.object_factory(), offer.missing);
    run_server_command(services, brek_create_items_command{list, services.native().room_id(), offer.user_id},
                       std::move(*answers));
  };
}

}  // namespace

std::vector<goods_count> missing_goods(services& services, const std::vector<goods_count>& wanted) {
  std::vector<goods_count> missing;
  for (const auto [type_id, count] : wanted) {
    const int held = services.native().get_barn_items_count_by_type_id(type_id);
    // Holding 3 of 5 wanted leaves 2 missing; goods held in full get no entry.
    if (held < count) missing.push_back({type_id, count - held});
  }
  return missing;
}

void propose_buy_for_gold(ui_utils& ui, dialog_window& opener, missing_goods_offer offer) {
  if (offer.purchase->under_way()) return;
  auto& services = ui.engine();
  auto& strings = services.strings();
  const bill due = make_bill(services.object_factory(), offer);
  // Copied now, because `offer` may be moved into the button's callback before this is needed.
  const bool replaces_opener = offer.replaces_opener;

  message_box_params params{
      .dlg_title = strings.load("*BrekCraftLackOfResourcesTitle", "NOT ENOUGH RESOURCES!"),
      .dlg_text = strings.load("*BrekBuyResouresForCraft", offer.default_text),
      .btn1_text = strings.load("*BrekBuyResourcesForGoldButton", "Buy resources for "),
      .btn1_ok_type = true,
      .with_close = true,
      .btn1_is_big = true,
      .btn1_with_bucks = true,
      .btn1_big_text = to_text(due.price),
      .btn1_big_text_value = due.price,
      .items_list_image = due.images,
      .items_list_text = due.counts,
      .close_button_callback = show_again(opener),
  };
  // A price equal to the player's gold can still be paid.
  params.btn1_callback = due.price > services.native().gold()
                             ? refuse_for_lack_of_gold(services, opener, replaces_opener)
                             : buy_not_enough_resources(services, opener, std::move(offer), due);
  if (ui.open_message_box(std::move(params)) && replaces_opener) opener.set_visible(false);
}

}  // namespace brek
