#include "engine/building_boxes.h"

#include "engine/concat.h"
#include "engine/game_state.h"
#include "standin/scene/build_effect.h"
#include "standin/scene/farm_view.h"
#include "standin/windows/engine_dialogs.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

constexpr const char* put_command = "brek_put_command";

class building_boxes : public device_test {
 protected:
  // Looks the site up afresh at each call and needs one on the home farm, since the result is
  // dereferenced. The type name stays the same during construction, so the lookup still works
  // after a confirmation.
  standin::farm_object& site() { return *game.server().home().first_of_type("board_sawmill_buildsite"); }
  standin::engine_dialogs& dialogs() { return game.get<standin::engine_dialogs>(); }
  std::optional<cell_position> build_fx() { return game.get<standin::build_effect>().site(); }
  int put_drops() { return game.get<standin::farm_view>().drops.count("coins=-300 exp=20"); }

  // Skips the tap on the field, so that an id or a price no real site would give can reach the
  // box.
  void confirm(number_or_text id, number_or_text price) {
    dialogs().open("ui_comfirm_build", confirm_build_params{{"barn_1"}, std::move(id), std::move(price)});
    game.tap("upgrade_button");
  }
};
ON_BOTH_DEVICES(building_boxes);

TEST_P(building_boxes, a_construction_is_confirmed_with_the_last_coin) {
  game.set_count("coins", 300);
  game.tap_object("board_sawmill_buildsite");
  EXPECT_TRUE(game.shown("desktop/ui_shed_overfill_dlg"));
  EXPECT_EQ(game.caption("title_label"), "Sawmill");
  EXPECT_EQ(game.caption("button_label"), "Build");
  game.picture("ui_comfirm_build");

  game.tap("upgrade_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(put_drops(), 0);
  EXPECT_FALSE(build_fx());
  game.settle();
  EXPECT_EQ(put_drops(), 1);
  EXPECT_EQ(site().state, qvn_object_state::state_building);
  EXPECT_EQ(game.count("coins"), 0);
  EXPECT_EQ(build_fx(), site().position);
  game.run_for(0.5s);
  game.picture("ui_comfirm_build_begun");
}

TEST_P(building_boxes, one_coin_short_offers_to_buy_the_whole_price) {
  game.set_count("coins", 299);
  game.tap_object("board_sawmill_buildsite");
  game.tap("upgrade_button");
  // The offer names the full 300, not the 1 coin missing from 299.
  EXPECT_TRUE(game.caption("ui_buy_coins/text").ends_with(" 300"));
  EXPECT_EQ(game.open_dialog_count(), 1);
  EXPECT_EQ(link().sent.count(put_command) + put_drops(), 0);
}

TEST_P(building_boxes, a_closed_or_refused_confirmation_builds_nothing) {
  game.tap_object("board_sawmill_buildsite");
  game.tap("ui_shed_overfill/close_button");
  EXPECT_EQ(link().sent.count(put_command), 0);

  // The refusal has to be armed before the tap that sends the command. Afterwards the site waits
  // as before.
  link().refuse_next(put_command);
  game.tap_object("board_sawmill_buildsite");
  game.tap("upgrade_button");
  game.settle();
  EXPECT_EQ(site().state, qvn_object_state::state_wait_for_put);
  EXPECT_FALSE(build_fx());
  EXPECT_EQ(put_drops(), 0);
}

TEST_P(building_boxes, numeric_texts_count_as_numbers_and_anything_else_sends_nothing) {
  const std::string id = std::to_string(site().id);
  using arguments = std::pair<number_or_text, number_or_text>;
  // An id that no object has, an id with letters after its digits, and a price without digits:
  // each must leave an error and close the box.
  for (const auto& [object_id, price] : {arguments{9999, 300}, {id + "th", 300}, {id, "cheap"}}) {
    confirm(object_id, price);
    EXPECT_TRUE(game.take_error("[ui_comfirm_build]"));
    EXPECT_EQ(game.open_dialog_count(), 0);
  }
  EXPECT_EQ(link().sent.count(put_command), 0);

  confirm(id, "300");
  game.settle();
  EXPECT_EQ(site().state, qvn_object_state::state_building);
}

TEST_P(building_boxes, a_friends_build_site_asks_nothing) {
  // The friend's farm gets a copy of the home site, so the owner makes the difference, not the
  // object.
  game.server().farm_of("-42").objects = {site()};
  game.engine().native().visit_friend("-42");
  game.settle();
  game.tap_object("board_sawmill_buildsite");
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(building_boxes, goods_that_find_no_room_bring_the_full_shed_box) {
  standin::farm& home = game.server().home();
  // Capacity equal to what is stored leaves no room for the butter.
  const int capacity = home.barn_capacity = home.stored_in(shed_kind::barn);
  home.first_of_type("milk_factory")->made = {home.data.find_type("butter")};
  // Closing comes first because it leaves the butter in the factory for the second round.
  // Enlarging then adds 25 places.
  for (const std::string button : {"close_button", "upgrade_button"}) {
    game.tap_object("milk_factory");
    game.settle();
    EXPECT_EQ(game.caption("title_label"), "The barn is full");
    game.picture("ui_shed_overfill");
    game.tap("ui_shed_overfill/" + button);
    game.settle();
    EXPECT_EQ(game.open_dialog_count(), 0);
    EXPECT_EQ(home.barn_capacity, button == "close_button" ? capacity : capacity + 25);
  }
}

TEST_P(building_boxes, a_full_shed_box_without_a_callback_just_closes) {
  // Nothing but texts is passed, so the button has nothing to call and must still close the box.
  dialogs().open("ui_shed_overfill", shed_overfill_params{{"silo_1", "Full", "Room for more"}});
  EXPECT_EQ(concat(game.texture("barn_image"), "|", game.caption("title_label"), "|",
                   game.caption("description_label"), "|", game.caption("button_label")),
            "silo_1|Full|Room for more|Enlarge");
  game.tap("upgrade_button");
  EXPECT_EQ(game.open_dialog_count(), 0);

  dialogs().open("ui_comfirm_build", confirm_build_params{{"barn_1", "Barn", "Build it?"}, site().id, 300});
  EXPECT_EQ(concat(game.texture("barn_image"), "|", game.caption("title_label"), "|",
                   game.caption("description_label"), "|", game.caption("button_label")),
            "barn_1|Barn|Build it?|Build");
}

}  // namespace
}  // namespace brek::test
