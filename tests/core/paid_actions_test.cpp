/*
 * Checks that a control which spends or books sends a single request even when it is used again
 * before the server has answered. A table holds the cases: a row prepares a farm, names a request,
 * and says what one use does to a balance and to the drops. The parameterized test runs the rows
 * on a phone and on a tablet, holds the answer back, uses the control twice, lets the answer
 * through and compares the counts with those read after the preparation. Two tests then tie the
 * table to the server's own list of paid requests, and a last one follows the market's box for
 * gold through a refusal and a lost connection.
 */
#include <gmock/gmock.h>

#include <cctype>
#include <functional>
#include <set>

#include "engine/game_layer.h"
#include "engine/game_state.h"
#include "engine/list_view.h"
#include "engine/market.h"
#include "field/boatman/npc_fisher.h"
#include "standin/client/network_accounts.h"
#include "standin/client/server_link.h"
#include "standin/game_host.h"
#include "standin/scene/farm_view.h"
#include "standin/server/boathouse.h"
#include "standin/server/market_hall.h"
#include "standin/server/neighbourhood.h"
#include "standin/server/order_book.h"
#include "standin/server/promotion_book.h"
#include "standin/server/railway.h"
#include "standin/server/upgrades.h"
#include "standin/server/visitor_desk.h"
#include "standin/windows/list_node.h"
#include "standin/windows/screen.h"
#include "support/field_actors.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

// A button that spends or books, and what one use of it does to the player's books.
struct paid_action {
  std::string_view name;
  // The name under which the server link counts, holds and releases the request, so it has to
  // match what the client sends to the letter.
  std::string_view request;
  std::string_view balance;  // "gold", "coins" or an item.
  // Signed, and for one use, not two. A row that leaves it at zero, such as the invitation to a
  // neighbour, checks that its balance is left alone.
  int change = 0;
  // How many lines the farm view's drops gain from one use.
  int drops = 0;
  // Runs before the counts are read, so whatever it buys or sends on the way to the control is not
  // held against the row.
  std::function<void(game_driver&)> prepare;
  // Tapped twice where the button was at first, each tap within one frame.
  std::function<screen_point(game_driver&)> target;
  // Or one use, as a player with quick fingers repeats it.
  std::function<void(game_driver&)> use;
};

// The place is looked up when the row runs, after `prepare` has opened the dialog, and not when
// the table is built. The lambda keeps a view of the path, so pass a literal or something else
// that outlives the table.
std::function<screen_point(game_driver&)> button(std::string_view path) {
  return [path](game_driver& game) { return game.reach(path); };
}

standin::market_hall& hall(game_driver& game) { return game.server().get<standin::market_hall>(); }
standin::neighbourhood& neighbours(game_driver& game) { return game.server().get<standin::neighbourhood>(); }

// Within one frame, as the market tests do: a rebuild between press and release takes the box away.
void quick_tap(game_driver& game, std::string_view path) {
  const screen_point point = game.reach(path);
  game.get<standin::screen>().touch().press(point);
  game.release(point);
}

// Takes a point and not a path: the second tap has to land on the same spot even if the first one
// has closed or moved the button.
void double_tap(game_driver& game, screen_point point) {
  for (int tap = 0; tap < 2; ++tap) {
    game.get<standin::screen>().touch().press(point);
    game.release(point);
  }
}

// Fills the slot on the server's side without going through the sale dialog. A refused sale
// throws, because a row that went on with an empty box would open another dialog than the one it
// means to test.
void sell_corn(game_driver& game, int slot, bool with_ad) {
  if (!hall(game).sell(slot, game.type_id("corn"), 5, 20, with_ad)) throw std::runtime_error("no sale");
}

// Wherever the new box has moved it: a tablet has two boxes to a cell.
std::string gold_box(game_driver& game) {
  const int slots = game.engine().market().slot_count();
  return concat("box_", game.is_tablet() && slots % 2 == 1 ? slots + 1 : slots + 2);
}

void open_market(game_driver& game) {
  game.tap_object("market");
  auto& list = *game.find("items_scrollbar").as<list_view>();
  // The box for gold comes after the player's own slots, so the list is scrolled by its whole
  // width to bring that end into reach.
  list.set_scroll_position({list.scroll_area().w, 0});
}

void open_friends_hub(game_driver& game) {
  game.tap("button_friends");
  game.tap("add_friends_button");
}

void open_neighbours(game_driver& game, std::string_view tab) {
  open_friends_hub(game);
  game.tap("invite_neighbors");
  game.settle();
  // An empty tab name stays on the tab that the window opens with.
  if (!tab.empty()) game.tap(tab);
  game.run_for(0.1s);
  game.settle();
}

// The cells of the list repeat the same button tags, so a plain path would not say which cell is
// meant. The first cell gets a tag of its own while the point is looked up.
screen_point reach_in_first_cell(game_driver& game, std::string_view button) {
  const auto& cell = standin::node_of(game.at("friends_spinboard")).children().at(0);
  cell->set_tag("chosen_cell");
  const auto point = game.reach(concat("chosen_cell/", button));
  // The point is a mere coordinate and stays usable without the tag. Clearing it lets a later call
  // tag whichever cell is first by then, with no second "chosen_cell" about.
  cell->set_tag("");
  return point;
}

// A tap that opens a box, and the tap on its button if there is one.
std::function<void(game_driver&)> tap_and_confirm(std::string_view path, std::string_view confirm) {
  return [path, confirm](game_driver& game) {
    game.tap(path);
    // The second use comes while the first request is unanswered, and the box may then not open at
    // all. The check lets such a use end after its first tap. Both names are kept as views and
    // have to outlive the returned function.
    if (game.shown(confirm)) game.tap(confirm);
  };
}

// The same, from an object on the field.
std::function<void(game_driver&)> open_and_confirm(std::string_view object, std::string_view confirm) {
  return [object, confirm](game_driver& game) {
    game.tap_object(object);
    if (game.shown(confirm)) game.tap(confirm);
  };
}

// The actor is fetched once through the game host and then polled through the pointer, so the
// layer must keep the same actor until the boat has moored. The cast to a reference throws if the
// fisher is of another type.
void wait_for_the_boat(game_driver& game) {
  boatman_actor* fisher = nullptr;
  game.get<standin::game_host>().call(
      [&](game_layer& layer) { fisher = &dynamic_cast<boatman_actor&>(layer.npc_fisher()); });
  game.run_until([fisher] { return fisher->is_stay(); }, "the boat to moor");
  game.step();
}

// Goes through a whole trip: the hire and the search are written straight into the server's books,
// the boat moors with its offers, the first box is bought, and the boat comes in a second time
// with the goods. The price is paid in here, before the row reads its balance; what is left for
// the row is the tap that hands over the cheese.
void bring_cheese_by_boat(game_driver& game) {
  auto& books = game.server().get<standin::boathouse>();
  books.hired_until = game.server().now() + 24h;
  books.search(game.type_id("cheese"));
  wait_for_the_boat(game);
  tap_actor(game, "boatman");
  game.tap("box_1/big_btn");
  game.settle();
  wait_for_the_boat(game);
}

// Moves the next visit a day away, so that no new visitor turns up in the middle of a row.
void no_visitors(game_driver& game) { game.server().get<standin::visitor_desk>().next_visit += 24h; }

void send_the_train(game_driver& game) {
  no_visitors(game);
  auto& station = *game.server().get<standin::railway>().station_of(game.server().home());
  // Marks all the slots as filled in the server's state, which spares the row from loading wagon
  // by wagon. The short run that follows gives the client time to take this over before the train
  // is tapped.
  for (auto& [wagon, order] : station.load.orders) {
    for (auto& slot : order.slots) slot.state = slot_state::filled_by_owner;
  }
  game.run_for(0.2s);
  tap_actor(game, "train_1");
  game.tap("train_button");
  game.settle();
  // The row begins at the platform, so the train gets two seconds to be on its way.
  game.run_for(2s);
}

void open_newspaper_with_a_deal(game_driver& game) {
  auto& materials = *game.server().get<standin::promotion_book>().current.materials;
  // Has to be written before the mailbox is opened. It replaces the first offer, so the current
  // promotion must have materials with at least one. The row's 15 gold is the charge for this
  // offer: four axes with a sale percentage of 25.
  materials.offers.front() = {.item_id = game.type_id("axe"), .count = 4, .sale_percent = 25};
  game.tap_object("mailbox");
  game.run_for(1s);
}

// Starts like `bring_cheese_by_boat` but stops with the offers on screen, because here the
// purchase itself is what the row measures.
void moor_with_found_goods(game_driver& game) {
  auto& books = game.server().get<standin::boathouse>();
  books.hired_until = game.server().now() + 24h;
  books.search(game.type_id("cheese"));
  wait_for_the_boat(game);
  tap_actor(game, "boatman");
}

// A visitor who wants more milk than the barn holds, and the box that offers to buy the rest.
void offer_milk_to_a_visitor(game_driver& game) {
  auto& desk = game.server().get<standin::visitor_desk>();
  desk.next_visit += 24h;
  // Amounts are seen from the farm: 18 milk go out, 3 experience and 40 coins come in.
  desk.orders["townsman"] = {{"exp", 3}, {"milk", -18}, {"coins", 40}};
  // The actor is there before it can be clicked, so waiting for its existence alone would tap too
  // early. The order of the two conditions matters, since `actor` is asked for the townsman once
  // `find_actor` has found him.
  game.run_until(
      [&game] { return find_actor(game, "townsman") && actor(game, "townsman").get_click_callback(); },
      "the townsman parks");
  tap_actor(game, "townsman");
  game.tap("ui_person_order/btn1");
}

void offer_milk_for_an_order(game_driver& game) {
  auto& book = game.server().get<standin::order_book>();
  standin::board_order order{.name = {"Test Ranch", "Ранчо"}, .customer = "ranch"};
  // Two milk fewer than the visitor asks for. The charges of the two rows, 2 gold here and 6
  // there, differ by 4, which is 2 gold for each of those milk.
  order.goods.push_back({game.type_id("milk"), 16});
  // Place 0 on the board is the cell tapped below as contract_cell_0.
  book.place(0, std::move(order));
  game.run_for(0.1s);
  game.tap_object("orders_board");
  game.tap("ui_orders/contract_cell_0");
  game.tap("send_btn");
}

void fill_the_barn(game_driver& game) {
  standin::farm& home = game.server().home();
  // Makes the barn exactly full whatever the farm has in stock, so the finished butter set on the
  // next line finds no room. Tapping the factory to collect it then brings up the overfill box
  // with the upgrade button.
  home.barn_capacity = home.stored_in(shed_kind::barn);
  home.first_of_type("milk_factory")->made = {home.data.find_type("butter")};
  game.tap_object("milk_factory");
  game.settle();
}

// A row gives either `target` or `use`; if both were set, `target` would win. Names have to stay
// distinct after `row_name`, because they become test names. The test parameters point into this
// array.
const paid_action paid_actions[] = {
    {.name = "a box for gold in the market",
     .request = "market_add_slot",
     .balance = "gold",
     .change = -6,
     .prepare = open_market,
     .use = [](game_driver& game) { quick_tap(game, gold_box(game)); }},
    {.name = "the advert's wait, in the box edit dialog",
     .request = "market_skip_ad_wait",
     .balance = "gold",
     .change = -2,
     .prepare =
         [](game_driver& game) {
           // Slot 0 is box_1 and slot 1 is box_2. The first sale uses up the advert and starts the
           // wait; the second has none, so its box opens the edit dialog, where the wait can be
           // skipped.
           sell_corn(game, 0, true);
           sell_corn(game, 1, false);
           open_market(game);
           quick_tap(game, "box_2");
         },
     .target = button("speedup_button")},
    {.name = "the advert's wait, in the sale dialog",
     .request = "market_skip_ad_wait",
     .balance = "gold",
     .change = -2,
     .prepare =
         [](game_driver& game) {
           // Here slot 1 stays empty, so box_2 opens the sale dialog and not the edit dialog of
           // the row above.
           sell_corn(game, 0, true);
           open_market(game);
           quick_tap(game, "box_2");
           game.tap("cell_0/item_1");
         },
     .target = button("speedup_button")},
    {.name = "a box in a friend's market",
     .request = "market_buy",
     .balance = "coins",
     .change = -60,
     .prepare =
         [](game_driver& game) {
           game.engine().native().visit_friend("2001");
           game.settle();
           game.tap_object("market");
         },
     .target = button("box_1")},
    {.name = "the boatman's delivery",
     .request = "brek_boatman_product_obtained_command",
     .balance = "cheese",
     .change = 3,
     .drops = 1,
     .prepare = bring_cheese_by_boat,
     .use = [](game_driver& game) { tap_actor(game, "boatman"); }},
    {.name = "the boatman's hire, asked again",
     .request = "brek_boatman_hire_command",
     .balance = "gold",
     .change = -25,
     .drops = 1,
     .prepare = wait_for_the_boat,
     .use =
         [](game_driver& game) {
           // Neither tap is conditional: the window has to open again and show the hire cell while
           // the first hire is still unanswered.
           tap_actor(game, "boatman");
           game.tap("hire_cell_2/item_btn");
         }},
    {.name = "a building's next level",
     .request = "brek_crafting_level_accelerate_command",
     .balance = "gold",
     .change = -2,
     .prepare =
         [](game_driver& game) {
           game.tap_object("milk_factory");
           game.tap("level_button");
         },
     .target = button("donate_button")},
    {.name = "an order's cancel timer",
     .request = "accelerate_order",
     .balance = "gold",
     .change = -2,
     .prepare =
         [](game_driver& game) {
           game.tap_object("orders_board");
           game.tap("ui_orders/contract_cell_2");
           game.tap("cancel_btn");
           // The cancel is settled before the counts are read. It starts the timer whose button
           // the row then uses.
           game.settle();
         },
     .target = button("speedup_button_touch")},
    {.name = "goods that a train's box lacks",
     .request = "brek_create_items_command",
     .balance = "gold",
     .change = -10,
     .prepare =
         [](game_driver& game) {
           game.server().get<standin::visitor_desk>().next_visit += 24h;
           // With no cheese in stock box_31 cannot be filled from the barn, and sending it leads
           // to the offer to buy what is lacking.
           game.set_count("cheese", 0);
           game.run_for(0.2s);
           tap_actor(game, "train_1");
           game.tap("box_31");
         },
     .use = tap_and_confirm("send_button", "btn1")},
    {.name = "an invitation to a neighbour",
     .request = "neighbors_invite",
     .balance = "gold",
     .prepare = [](game_driver& game) { open_neighbours(game, ""); },
     .target = button("invite_button")},
    {.name = "a request to become neighbours",
     .request = "accept_invite_request",
     .balance = "gold",
     .prepare = [](game_driver& game) { open_neighbours(game, "tab_1"); },
     .target = [](game_driver& game) { return reach_in_first_cell(game, "visit_button"); }},
    {.name = "a neighbour slot, bought again past its notice",
     .request = "neighbors_expand_room",
     .balance = "gold",
     .change = -8,
     .prepare =
         [](game_driver& game) {
           // No free slot makes the request below end in a notice, and the price of 8 is the
           // charge that the row expects. Both are set before the window opens.
           neighbours(game).free_slots = 0;
           neighbours(game).slot_price = 8;
           open_neighbours(game, "tab_1");
           game.tap_at(reach_in_first_cell(game, "visit_button"));
           // Passes the notice once, as part of the preparation, so that the row starts with the
           // button that adds a slot on screen.
           game.tap("btn1");
         },
     .use = tap_and_confirm("button_add_slot", "ok_button")},
    {.name = "an invitation to a network friend",
     .request = "social_invite_friend",
     .balance = "gold",
     .prepare =
         [](game_driver& game) {
           // The current account is set before the hub is opened, so that the hub is built for a
           // player of that network.
           game.get<standin::network_accounts>().current = network_id::facebook;
           open_friends_hub(game);
           game.tap("invite_facebook");
         },
     .target = [](game_driver& game) { return reach_in_first_cell(game, "visit_button"); }},
    {.name = "the next train, sped up from the platform",
     .request = "brek_locomotive_accelerate_train_command",
     .balance = "gold",
     .change = -3,
     .prepare = send_the_train,
     .use = open_and_confirm("platform", "send_button")},
    {.name = "the deal of the day",
     .request = "brek_promo_materials_buy",
     .balance = "gold",
     .change = -15,
     .drops = 1,
     .prepare = open_newspaper_with_a_deal,
     .use = tap_and_confirm("page_1/newspaper_offer_container", "btn1")},
    {.name = "a box of the boatman's goods",
     .request = "brek_boatman_buy_product_command",
     .balance = "coins",
     .change = -176,
     .drops = 1,
     .prepare = moor_with_found_goods,
     .target = button("box_1/big_btn")},
    {.name = "the boatman's rest, cut short",
     .request = "boatman_speed_up",
     .balance = "gold",
     .change = -10,
     .prepare =
         [](game_driver& game) {
           // Set before the wait, so that the boat moors with the boatman still resting and his
           // tap leads to the speed-up button.
           game.server().get<standin::boathouse>().rests_until = game.server().now() + 10min;
           wait_for_the_boat(game);
         },
     .use =
         [](game_driver& game) {
           tap_actor(game, "boatman");
           game.tap("speedup_button");
         }},
    {.name = "coins for gold in the flash sale",
     .request = "brek_buy_coins_command",
     .balance = "gold",
     .change = -45,
     .prepare =
         [](game_driver& game) {
           // Replaces all the offers with one, so there is a single buy button for the path to
           // find.
           game.server().get<standin::promotion_book>().current.flash_sales->offers = {
               {"flash.coins", flash_offer_type::coins, 25}};
           game.tap("button_flash_sale");
           game.step();
         },
     .target = button("buy_now_btn")},
    {.name = "goods that a visitor's order lacks",
     .request = "brek_create_items_command",
     .balance = "gold",
     .change = -6,
     .drops = 1,
     .prepare = offer_milk_to_a_visitor,
     .target = button("ui_message_box/btn1")},
    {.name = "goods that a board order lacks",
     .request = "brek_create_items_command",
     .balance = "gold",
     .change = -2,
     .prepare = offer_milk_for_an_order,
     .target = button("ui_message_box/btn1")},
    {.name = "goods taken back from the market",
     .request = "market_take_back",
     .balance = "gold",
     .change = -1,
     .prepare =
         [](game_driver& game) {
           sell_corn(game, 0, false);
           game.tap_object("market");
           quick_tap(game, "box_1");
         },
     .target = button("donate_for_cancel_btn")},
    {.name = "new neighbour suggestions before their time",
     .request = "neighbors_query",
     .balance = "gold",
     .change = -3,
     .prepare =
         [](game_driver& game) {
           // This price is the 3 gold that the row expects to lose.
           neighbours(game).skip_price = 3;
           open_neighbours(game, "");
           // The speed-up button is reached once there are no suggestions left to pass. Each pass
           // is settled before the loop looks again, so that it sees the state after the pass.
           while (game.shown("pass_button")) {
             game.tap("pass_button");
             game.settle();
           }
         },
     .target = button("speed_up_button")},
    {.name = "a larger barn",
     .request = "enlarge_shed",
     .balance = "coins",
     .change = -250,
     .prepare = fill_the_barn,
     .target = button("ui_shed_overfill/upgrade_button")},
    {.name = "a building put on its site",
     .request = "brek_put_command",
     .balance = "coins",
     .change = -300,
     .drops = 1,
     .prepare = no_visitors,
     .use = open_and_confirm("board_sawmill_buildsite", "upgrade_button")},
};

// Turns a row's name into what GoogleTest accepts in a test name: letters, digits and underscores.
// A run of other characters gives one underscore, and none at the start: "the boatman's hire,
// asked again" becomes "the_boatman_s_hire_asked_again".
std::string row_name(std::string_view name) {
  std::string result;
  for (const char letter : name) {
    // The cast is needed because `std::isalnum` is undefined for a negative char.
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      result += letter;
    } else if (!result.empty() && result.back() != '_') {
      result += '_';
    }
  }
  return result;
}

class paid_action_row : public ::testing::TestWithParam<std::tuple<device_kind, const paid_action*>> {};

// With the first answer held back, the second use sends nothing, so one request is booked and charged.
TEST_P(paid_action_row, a_second_use_before_the_answer_sends_nothing) {
  const auto [device, action] = GetParam();
  game_driver game({.device = device});
  action->prepare(game);
  auto& link = game.get<standin::server_link>();
  // A reference, so that the size read at the end includes the lines added since.
  const auto& drops = game.get<standin::farm_view>().drops;
  const int sent = link.sent.count(action->request);
  const int balance = game.count(action->balance);
  const auto dropped = drops.lines().size();

  link.hold(action->request);
  if (action->target) {
    // The point is looked up once, before the first tap.
    double_tap(game, action->target(game));
  } else {
    // Unlike the branch above, a use finds its controls anew each time, for rows whose control
    // moves or sits behind another tap.
    action->use(game);
    action->use(game);
  }
  // Leaves a second with the answer still held, in which a second request that was merely delayed
  // would be sent and counted.
  game.run_for(1s);
  // The charge is compared after the answer has been let through and settled, so that the server's
  // booking is part of the balance.
  link.release(std::string(action->request));
  game.settle();

  EXPECT_EQ(link.sent.count(action->request) - sent, 1);
  EXPECT_EQ(game.count(action->balance) - balance, action->change);
  EXPECT_EQ(drops.lines().size() - dropped, action->drops);
  EXPECT_THAT(game.problems(), ::testing::IsEmpty());
}

std::vector<const paid_action*> all_rows() {
  std::vector<const paid_action*> rows;
  for (const paid_action& action : paid_actions) rows.push_back(&action);
  return rows;
}

// The device and the row's name, so that a failure names its button.
std::string case_name(const ::testing::TestParamInfo<paid_action_row::ParamType>& info) {
  const auto& [device, action] = info.param;
  return concat(device == device_kind::phone ? "phone_" : "tablet_", row_name(action->name));
}

// The empty first argument leaves the test names without a prefix. Each row runs once per device,
// under a name such as phone_a_larger_barn.
INSTANTIATE_TEST_SUITE_P(, paid_action_row,
                         ::testing::Combine(::testing::Values(device_kind::phone, device_kind::tablet),
                                            ::testing::ValuesIn(all_rows())),
                         case_name);

// The buttons of the engine's own: its shop, and the bubbles of the objects on the field, which the stand-in
// keeps to one request per object.
const std::set<std::string_view> engine_buttons = {"buy", "produce", "put", "speed_up"};

// A department that takes gold or coins for a new request makes this fail until the button that sends it has
// a row above; the server link holds the departments to their list.
TEST(paid_actions, every_request_that_the_server_charges_for_has_a_row) {
  game_driver game;
  std::set<std::string_view> held(engine_buttons);
  for (const paid_action& action : paid_actions) held.insert(action.request);
  // The check goes one way. Rows may name requests that are missing from the server's list, since
  // some of them charge nothing.
  for (const std::string& request : game.server().paid_requests())
    EXPECT_TRUE(held.contains(request)) << request;
}

TEST(paid_actions, the_server_link_reports_a_charge_that_the_server_does_not_list) {
  game_driver game;
  // The handler takes one gold under a name that no department lists. The report has to appear
  // among the problems, which is what gives weight to the other tests' check that there are none.
  game.get<standin::server_link>().send("unlisted",
                                        [&game] { return game.server().home().settle({{"gold", -1}}); });
  game.settle();
  EXPECT_THAT(game.problems(), ::testing::Contains(::testing::HasSubstr("gold or coins for unlisted")));
}

class paid_actions_test : public ::testing::TestWithParam<device_kind> {};
ON_BOTH_DEVICES(paid_actions_test);

// Neither a refusal nor a request lost on the way leaves the button dead.
TEST_P(paid_actions_test, an_action_is_free_again_once_its_request_is_refused_or_lost) {
  game_driver game({.device = GetParam()});
  auto& link = game.get<standin::server_link>();
  open_market(game);
  link.refuse_next("market_add_slot");
  quick_tap(game, gold_box(game));
  game.settle();
  link.hold("market_add_slot");
  // Read before the tap, because the client shows the new box at once and the one for gold moves
  // on.
  const std::string gold_control = gold_box(game);
  quick_tap(game, gold_control);
  link.disconnect();
  game.run_for(0.1s);
  // The box that the lost request would have added is gone again.
  EXPECT_EQ(gold_box(game), gold_control);
  // Lifts the hold before the third attempt, which would otherwise wait for its answer as the
  // second did.
  link.release("market_add_slot");
  quick_tap(game, gold_box(game));
  game.settle();
  // The three requests are the refused one, the lost one and the one that went through. Only the
  // last is charged, which leaves 144 of the 150 gold.
  EXPECT_EQ(link.sent.count("market_add_slot"), 3);
  EXPECT_EQ(game.count("gold"), 150 - 6);
  EXPECT_THAT(game.problems(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace brek::test
