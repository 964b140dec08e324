// The dialogs on records that a sound server would not send. The sanitizers do most of the checking.
#include <climits>
#include <limits>

#include "core/barn_helper.h"
#include "core/picker_content.h"
#include "engine/building_boxes.h"
#include "engine/concat.h"
#include "engine/daily_gift.h"
#include "engine/put_command.h"
#include "field/boatman/boatman_rules.h"
#include "social/friends/friends_params.h"
#include "standin/client/player_state.h"
#include "standin/server/neighbourhood.h"
#include "standin/server/promotion_book.h"
#include "standin/server/railway.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "trade/market/sale_item.h"

namespace brek::test {
namespace {

// Two figures far outside an int, one on each side, and one that is no number. Every comparison
// with NaN is false, so the `number > 0` tests below treat it like the negative one.
constexpr double odd_numbers[] = {1e300, -1e300, std::numeric_limits<double>::quiet_NaN()};

// The helpers return references to the server's own records, so a test can spoil them in place
// before a dialog reads them.
class odd_records : public game_test {
 protected:
  standin::engine_dialogs& dialogs() { return game.get<standin::engine_dialogs>(); }
  promotions_record& promotions() { return game.server().get<standin::promotion_book>().current; }
  pack_item& pack(const std::string& key) {
    return game.server().get<standin::store_shelf>().products.at(key).pack;
  }
};

TEST_F(odd_records, store_offers_open_on_any_figures_and_on_none) {
  for (const double number : odd_numbers) {
    // 1e300 goes with a pay group of 1, while the other two figures are used as the group
    // themselves.
    promotions().packs_sale->pay_group = number > 0 ? 1 : number;
    pack("pack.axes") = pack("flash.gold") = {.item_id = -1, .amount = number, .currency = number};
    // An empty pack stands for no figures at all, and the offer below names a product that does
    // not exist.
    pack("pack.saws") = {};
    promotions().packs_sale->offers.back() = "unknown";
    promotions().flash_sales->offers.front().sale = number > 0 ? INT_MAX : INT_MIN;
    promotions().flash_sales->offer_time_end = seconds(number);
    for (const auto* name : {"ui_packs_sale_dlg", "ui_special_offer_dlg"}) EXPECT_TRUE(dialogs().open(name));
    // The next round must open the dialogs afresh on its own figures.
    game.get<standin::screen>().close_all_modals();
  }
}

TEST_F(odd_records, coins_that_cost_more_than_an_int_holds_are_not_affordable) {
  promotions().flash_sales->offers.front() = {"flash.coins", flash_offer_type::coins};
  // An int ends at 2147483647, so this price must be compared with the balance before any
  // narrowing; a wrapped one could look affordable.
  pack("flash.coins").currency = 1e10;
  game.tap("button_flash_sale");
  game.tap("buy_now_btn");
  EXPECT_TRUE(game.shown("ui_not_enough_gold"));
}

TEST_F(odd_records, the_price_of_a_huge_deal_does_not_wrap_round) {
  promotions().materials->offers.front() = {game.type_id("axe"), INT_MAX, INT_MIN};
  game.tap_object("mailbox");
  game.settle();
  // The price has to stop at the largest int instead of turning negative.
  EXPECT_EQ(game.caption("new_price"), std::to_string(INT_MAX));
}

TEST_F(odd_records, a_train_with_odd_wagons_opens_and_a_huge_shortage_is_not_affordable) {
  // A reference into the station's load, so the changes reach the dialog that is opened below.
  auto& orders = game.server().get<standin::railway>().station_of(game.server().home())->load.orders;
  orders[1].quantity = INT_MAX;
  orders[1].item_id = game.type_id("cheese");
  orders[2].item_id = -1;
  // The slots already there stay as they are, and those added to make nine get the odd state. The
  // next wagon has no slots at all.
  orders[2].slots.resize(9, {.state = slot_state{7}});
  orders[3].slots.clear();
  dialogs().open("ui_platform_dlg");
  game.tap("box_21");
  game.tap("box_11");
  game.tap("send_button");
  game.tap("btn1");
  // The shortage is close to INT_MAX pieces, so the cost must not wrap round to a sum that the
  // player has.
  EXPECT_TRUE(game.shown("ui_not_enough_gold"));
}

TEST_F(odd_records, a_negative_number_of_free_slots_hides_no_neighbour) {
  game.server().get<standin::neighbourhood>().free_slots = -5;
  dialogs().open("ui_invite_friends", invite_friends_params{.active_tab = neighbours_tab::list});
  game.settle();
  // The count is shown as 0 and not as -5, and the delete button shows that a neighbour is still
  // listed.
  EXPECT_EQ(game.caption("free_places_text_label"), "Free places: 0/3");
  EXPECT_TRUE(game.shown("delete_button"));
}

TEST_F(odd_records, a_huge_number_of_free_slots_does_not_wrap_round) {
  game.server().get<standin::neighbourhood>().free_slots = INT_MAX;
  dialogs().open("ui_invite_friends", invite_friends_params{.active_tab = neighbours_tab::suggestions});
  game.settle();
  // Both figures stay just below the limit: 2147483643 of 2147483646.
  EXPECT_EQ(game.caption("free_places_text_label"), concat("Free places: ", INT_MAX - 4, "/", INT_MAX - 1));
}

TEST_F(odd_records, a_build_site_without_a_type_record_is_still_built) {
  const int id = game.engine().field().get_objects_by_type_name("board_sawmill_buildsite").front().id;
  dialogs().open("ui_comfirm_build", confirm_build_params{.dlg_object_id = id});
  const auto button = game.reach("upgrade_button");
  // The tap is split in two so that the type record can vanish between press and release.
  game.press(button);
  // The engine hands its objects out as const, so the cast is the way to change one from here.
  const_cast<field_object*>(game.engine().field().get_object_by_id(id))->info = nullptr;
  game.release(button);
  game.settle();
  EXPECT_EQ(link().sent.count(brek_put_command::class_name), 1);
}

TEST_F(odd_records, the_gift_calendar_opens_on_a_day_that_it_does_not_have) {
  // Both ends of int, the value just below zero, and 30. The day is printed with a failure, since
  // the loop would not tell which one it was.
  for (const int day : {INT_MIN, -1, 30, INT_MAX}) {
    dialogs().open("ui_daily_gift_dlg", daily_gift_params{day, "unknown"});
    game.tap("upgrade_button");
    game.run_for(2s);
    EXPECT_EQ(game.open_dialog_count(), 0) << day;
  }
}

// The engine's storage lists with holes in them.
class state_with_gaps : public standin::player_state {
 public:
  state_with_gaps(game_driver& game)
      : player_state(game.server(), game.get<standin::localization>(), game.get<standin::field_mirror>(),
                     game.get<standin::farm_loader>()),
        plain_(game.engine().native()) {}

  std::optional<item_types> shed_items(shed_kind shed) const override {
    return with_gaps(plain_.shed_items(shed));
  }
  std::optional<item_types> shed_items_in_stock(shed_kind shed) const override {
    return with_gaps(plain_.shed_items_in_stock(shed));
  }

 private:
  // Puts a null before the first and after the last item: corn, wheat becomes null, corn, wheat,
  // null. A list that is absent stays absent, which is different from an empty one.
  static std::optional<item_types> with_gaps(std::optional<item_types> items) {
    if (items) {
      items->insert(items->begin(), nullptr);
      items->push_back(nullptr);
    }
    return items;
  }

  const game_state& plain_;
};

TEST_F(odd_records, the_picker_passes_over_missing_items) {
  const state_with_gaps state(game);
  for (const auto mode : {picker_mode::market_sale, picker_mode::hunter_dlg}) {
    for (const auto shed : {shed_kind::barn, shed_kind::silo}) {
      const auto listed = picker_content(state, mode, shed);
      // Two empty lists would be equal as well and prove nothing, so the comparison needs this
      // first.
      ASSERT_TRUE(listed && !listed->empty());
      EXPECT_EQ(listed, picker_content(game.engine().native(), mode, shed));
    }
  }
}

TEST_F(odd_records, a_shed_of_no_capacity_is_full_however_odd_the_figure) {
  const auto* corn = game.engine().object_factory().get_object_info_by_type_name("corn");
  // Taking the stored goods off INT_MIN would overflow and could give a large positive room, which
  // the check below would catch.
  for (const int capacity : {INT_MIN, -1, 0}) {
    game.server().home().silo_capacity = capacity;
    EXPECT_LE(get_barn_free_place_for_item(game.engine(), corn), 0) << capacity;
  }
}

// Needs no game, as the prices are worked out from the records alone.
TEST(odd_prices, stay_within_their_bounds) {
  for (const double unit_price : odd_numbers) {
    const sale_item item(20, unit_price);
    // Twenty units cost at least 20, even when the unit price is negative or no number.
    EXPECT_GE(item.price(), item.quantity());
    EXPECT_LE(item.price(), item.price_bounds().max);
  }
  // The result stops at -2147483647 and not at INT_MIN, whose opposite does not fit an int.
  EXPECT_EQ((hire_offer{.price = 1, .promo = INT_MAX}.discount_percent()), -INT_MAX);
}

}  // namespace
}  // namespace brek::test
