/*
 * Tests what a turn of the mouse wheel does over the field, a list and a book. Each turn goes to
 * the screen with a point and a number of notches, and the answer tells whether something there
 * took it. Zooming and leafing take time, so those tests let the game run before they read the
 * final state.
 */
#include "engine/book_view.h"
#include "engine/list_view.h"
#include "standin/scene/camera.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class wheel : public device_test {
 protected:
  bool turn_at(std::string_view path, int notches) {
    return game.get<standin::screen>().turn_wheel(game.at(path).screen_rect().center(), notches);
  }
};
ON_BOTH_DEVICES(wheel);

TEST_P(wheel, zooms_the_field_about_the_pointer) {
  auto& view = game.get<standin::camera>();
  const rectangle screen = game.get<standin::screen>().desktop().rect();
  // Off the centre on purpose: a zoom about the middle of the screen would shift the ground here.
  const screen_point pointer{screen.w * 0.3, screen.h * 0.35};
  const world_position ground = view.screen_to_world(pointer);
  const double zoom = view.get_zoom();
  const auto expect_ground_under_pointer = [&] {
    const world_position under = view.screen_to_world(pointer);
    EXPECT_NEAR(under.x, ground.x, 0.01);
    EXPECT_NEAR(under.y, ground.y, 0.01);
  };

  // The ground must stay under the pointer during the zoom as well as at its end. Two notches
  // multiply the zoom by 1.15 twice, about 1.32.
  EXPECT_TRUE(game.get<standin::screen>().turn_wheel(pointer, 2));
  game.step();
  expect_ground_under_pointer();
  EXPECT_GT(view.get_zoom(), zoom);
  game.run_for(1s);
  expect_ground_under_pointer();
  EXPECT_DOUBLE_EQ(view.get_zoom(), zoom * 1.15 * 1.15);
}

TEST_P(wheel, scrolls_the_list_under_it_a_cell_a_notch) {
  game.tap_object("market");
  game.settle();
  game.tap("box_1");
  auto& table = *game.find("table").as<list_view>();
  const double top = table.scroll_position().y;
  const auto cell = standin::node_of(game.at("table")).children().at(0)->rect().h;

  EXPECT_TRUE(turn_at("table", -1));
  // One cell down, or less where the scroll area ends sooner.
  EXPECT_DOUBLE_EQ(table.scroll_position().y, std::max(top - cell, table.scroll_area().y));
  // The shed's background around the table scrolls it too. Fifty notches are far more than the
  // list has, so it stops at its end, and likewise on the way back.
  EXPECT_TRUE(turn_at("bg_items_shed", -50));
  EXPECT_DOUBLE_EQ(table.scroll_position().y, table.scroll_area().y);
  EXPECT_TRUE(turn_at("table", 50));
  EXPECT_DOUBLE_EQ(table.scroll_position().y, top);
  // A place with nothing to scroll does not take the turn.
  EXPECT_FALSE(turn_at("close_button", 1));
}

TEST_P(wheel, turns_the_leaves_of_a_book) {
  game.tap_object("mailbox");
  game.run_for(1s);
  auto& paper = *game.find("paper").as<book_view>();
  EXPECT_TRUE(turn_at("paper", -1));
  game.run_for(1s);
  EXPECT_EQ(paper.get_current_page(), 4);
  EXPECT_TRUE(turn_at("paper", 2));
  game.run_for(2s);
  EXPECT_EQ(paper.get_current_page(), 0);
}

}  // namespace
}  // namespace brek::test
