#include "engine/game_state.h"
#include "engine/windows.h"
#include "field/visitors/npc_configs.h"
#include "field/visitors/npc_logic.h"
#include "support/new_farm.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lesson_trace.h"

namespace brek::test {
namespace {

template <class Base>
class with_mery : public with_lessons<Base> {
 protected:
  with_mery() : with_lessons<Base>(new_farm_at_row(20)) {}
  using Base::game;

  void play_until_shown(std::string_view path) {
    this->player.play_until([&] { return game.shown(path); }, path);
  }

  void picture_pointer(std::string_view name) {
    this->player.watch_until_cursor_touches();
    game.picture(name);
  }
};

using friend_lessons = with_mery<device_test>;
using friend_lesson_strays = with_mery<game_test>;

TEST_P(friend_lessons, lead_to_merys_market_and_home_again) {
  picture_pointer("lesson_20_jill");
  play_until_shown("ui_friends_panel");
  game.run_for(0.2s);
  picture_pointer("lesson_20_friends_panel");
  player.play_until([&] { return ctx().gating.allowed_tags.contains("market"); }, "the market");
  EXPECT_EQ(game.engine().native().owner_id(), "-42");
  picture_pointer("lesson_21_market");

  play_until_shown("button_home_copy");
  picture_pointer("lesson_21_way_home");
  game.tap("ui_tutorial_npc_dialog/window_button");
  game.step();
  EXPECT_TRUE(game.shown("ui_tutorial_npc_dialog"));

  player.play_to_row(22);
  game.settle();
  EXPECT_TRUE(game.engine().native().is_user_xml());
  EXPECT_TRUE(quests().find(10054)->completed);
  EXPECT_FALSE(game.find("button_home_copy"));
  EXPECT_TRUE(game.at("button_friends").visible());
}
ON_BOTH_DEVICES(friend_lessons);

TEST_P(friend_lessons, another_friend_in_the_panel_is_only_said_to_be_unavailable) {
  player.play_until([&] { return ctx().gating.allowed_tags.contains("touch_rect-42"); }, "Mery's entry");
  // Anna's tap area, and Boris's portrait, which lies on his.
  for (const auto* entry : {"touch_rect2001", "avatar_widget2002"}) {
    game.tap_at(game.at(entry).screen_rect().center());
    EXPECT_EQ(game.caption("tooltip"), "Not available right now") << entry;
    EXPECT_TRUE(game.shown("ui_friends_panel")) << entry;
  }
  game.picture("lesson_20_another_friend");
  game.settle();
  EXPECT_TRUE(game.engine().native().is_user_xml());

  game.tap("touch_rect-42");
  play_until_shown("ui_market");
  EXPECT_EQ(game.engine().native().owner_id(), "-42");
}

TEST_F(friend_lesson_strays, a_new_sheriff_is_hurried_along_his_track) {
  game.run_until([&] { return static_cast<bool>(ctx().npcs.find_speaker("sheriff")); }, "the sheriff");
  // Two seconds of his walk at once, where the track begins at (29, 38).
  EXPECT_LT(ctx().npcs.find_speaker("sheriff")->get_world_position().x, 24);
}

TEST_F(friend_lesson_strays, closing_the_panel_still_leads_to_mery) {
  play_until_shown("ui_friends_panel");
  game.run_for(0.2s);
  game.tap("friends_panel_close");
  play_until_shown("ui_market");
  EXPECT_EQ(game.engine().native().owner_id(), "-42");
  player.play_to_row(22);
}

class jill_among_visitors : public with_lessons<game_test> {
 protected:
  // Each waits at its place with its order's bubble up.
  void park(const std::vector<std::string_view>& kinds) {
    visitor_manager& npc_logic = ctx().actors.npc_logic;
    for (const auto kind : kinds) {
      npc_logic.create_new_npc(kind);
      const auto parked = [&] {
        const auto visitor = npc_logic.npc_visual(kind);
        return visitor && visitor->is_active() && visitor->object->is_model_visible("bubble");
      };
      game.run_until(parked, kind, 30s);
    }
  }

  void start() {
    quests().activate(10053);
    runner().reset();
  }
};

// A visitor of every kind: Mery and the sheriff are the lesson's own, the sheriff visitor is borrowed for
// the scene, and all but the townswoman are hidden for it. Once the panel has closed, the lesson's Mery
// goes and the hidden ones are seen again, without their order bubbles.
TEST_F(jill_among_visitors, the_lesson_hides_the_kinds_that_it_names) {
  park({npc_configs::supported_npc.begin(), npc_configs::supported_npc.end()});
  lesson_trace trace(game, {}, {});
  trace.look();
  trace.lines.clear();
  player.also = [&] {
    trace.look();
    return false;
  };
  start();
  player.play_until([&] { return runner().is_active(); }, "the lesson");
  player.play_until([&] { return !runner().is_active(); }, "the lesson's end");
  trace.look();
  std::vector<std::string> seen;
  for (const auto& line : trace.lines) {
    if (kind_of(line) == kind::character || kind_of(line) == kind::walk) seen.push_back(line);
  }
  // The visitors who stand idle show their orders again as they please: the lesson hides their bubbles
  // only where it hides them. The sheriff goes back to his stroll before the lesson's Mery leaves, and the
  // hidden ones are seen again only then.
  EXPECT_EQ(seen,
            (std::vector<std::string>{
                "hide sheriff bubble", "walk sheriff sheriff_track_npc_53.xml", "show jill",
                "walk jill jill_track_npc_53.xml", "show jill bubble", "show townsman bubble", "hide jill",
                "hide country_girl", "hide townsman", "jump sheriff sheriff_track_npc_53.xml end",
                "walk sheriff npc_track_walk_1_3.xml", "hide jill", "show jill", "hide jill bubble",
                "show country_girl", "hide country_girl bubble", "show townsman", "hide townsman bubble"}));
}

TEST_F(jill_among_visitors, they_are_hidden_and_get_their_taps_back) {
  visitor_manager& npc_logic = ctx().actors.npc_logic;
  const auto kinds = {"sheriff", "country_girl"};
  park({"sheriff", "country_girl"});
  const auto object = [&](const char* kind) { return npc_logic.npc_visual(kind)->object; };
  start();

  player.play_until([&] { return game.shown("ui_friends_panel"); }, "the panel");
  EXPECT_TRUE(object("sheriff")->is_model_visible("main"));
  EXPECT_FALSE(object("country_girl")->is_model_visible("main"));
  game.run_for(0.2s);
  game.tap("friends_panel_close");
  game.run_for(1s);

  for (const auto* kind : kinds) {
    EXPECT_TRUE(object(kind)->is_model_visible("main"));
    dispatch(object(kind)->get_click_callback());
    EXPECT_EQ(game.open_dialog_count(), 1) << kind;
    game.engine().windows().close_all_modals();
    game.step();
  }
}

}  // namespace
}  // namespace brek::test
