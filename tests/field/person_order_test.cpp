/*
 * Plays the dialog in which a visitor asks for goods, from the tap on the visitor to what the
 * stock and the journal hold afterwards. A test brings a visitor with an order, then uses btn1 to
 * fulfil it, btn2 to refuse or btn3 to put it off. Fulfilling passes through a message box first
 * when the last of a crop would go or goods are missing. The changes of a fulfilled order are
 * counted after game.settle().
 */
#include <ranges>
#include <set>

#include "engine/visitors.h"
#include "engine/windows.h"
#include "standin/scene/camera.h"
#include "standin/scene/farm_view.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/model_node.h"
#include "visitor_test.h"

namespace brek::test {
namespace {

class person_order : public with_visitors<device_test> {};
ON_BOTH_DEVICES(person_order);

TEST_P(person_order, a_visitor_is_put_off_and_then_served) {
  bring("sheriff");
  bring("townswoman", "corn", 4);
  game.run_for(0.5s);
  game.picture("visitors_parked");
  // btn3 only puts the order off: the sheriff stays and can be tapped again, which the next lines
  // rely on.
  answer("sheriff", "btn3");
  tap_actor(game, "sheriff");
  game.tap("ui_person_order/bg");
  game.tap_at({5, 5});
  EXPECT_EQ(game.open_dialog_count(), 0);

  tap_actor(game, "sheriff");
  game.picture("ui_person_order");
  EXPECT_EQ(game.caption("product_count_text"), "2");
  EXPECT_EQ(game.caption("in_barn_text") + game.caption("in_barn_product_count_text"), "(In the barn:15");
  EXPECT_EQ(game.caption("coins_count_text"), "40");
  EXPECT_EQ(game.find("person_image").as<standin::model_node>()->placement.model_z,
            game.is_tablet() ? 1.2 : 0.85);

  game.tap("popup_parent_widget/bg/btn1");
  // The parking place is free right after the tap, before settle() has let the order finish.
  EXPECT_FALSE(is_parked("sheriff"));
  game.settle();
  EXPECT_EQ(std::tuple(game.count("milk"), game.count("coins"), game.count("exp")),
            std::tuple(13, 5040, 2403));
  EXPECT_EQ(journal().quest_events.count(":npc_order_complete 1"), 1);
  EXPECT_EQ(game.get<standin::farm_view>().drops.lines(), std::deque<std::string>{"exp=3 milk=-2 coins=40"});
  EXPECT_EQ(journal().statistics.count("coins_obtaining order_npc 40 gold_cost"), 1);
  EXPECT_EQ(journal().statistics.count("exp_obtaining order_npc  3"), 1);
  EXPECT_EQ(journal().social_actions.count("order:fulfill og_order npc=sheriff"), 1);
  EXPECT_EQ(actor(game, "sheriff").find_model("main")->animation(), "done");
  // The rewards rise from where he stands, the first one lowest.
  std::vector<rectangle> rising;
  for (const auto& each : standin::node_of(game.engine().windows().top_desktop()).children()) {
    if (each->find_child("drop_count")) rising.push_back(each->rect());
  }
  ASSERT_FALSE(rising.empty());
  // A smaller y is lower on screen, so the minimum is the first reward. std::ranges::min must not
  // get an empty range, hence the ASSERT before it.
  const auto lowest = std::ranges::min(rising, {}, &rectangle::y);
  const screen_point sheriff =
      game.get<standin::camera>().world_to_screen(actor(game, "sheriff").get_world_position());
  EXPECT_NEAR(lowest.center().x, sheriff.x, 0.01);
  EXPECT_NEAR(lowest.y, sheriff.y, 0.01);
  game.run_until([&] { return on_field("sheriff") == 0; }, "the sheriff leaves");

  tap_actor(game, "townswoman");
  // Corn is kept in the silo and milk in the barn, so the wording depends on the goods ordered.
  EXPECT_EQ(game.caption("in_barn_text") + game.caption("in_barn_product_count_text"), "(In the silo:30");
}

// Each visitor's portrait, line and greeting, and the order's pictures.
TEST_P(person_order, every_visitor_shows_its_own_portrait_line_and_voice) {
  // The placements hold only the fields that a visitor changes; the rest come from the layout. On
  // a tablet jill changes just the angle, to 1.25, and the country girl nothing.
  struct portrait {
    std::string_view kind;
    model_placement phone, tablet;
    std::string_view voice;
    int voices;
  };
  const portrait portraits[] = {
      {"sheriff",
       {.model_zoom = 0.5, .model_y = 0.1, .model_z = 0.85},
       {.model_zoom = 0.46, .model_z = 1.2},
       "npc_man_",
       2},
      {"jill",
       {.model_zoom = 0.58, .model_angle = 1.25, .model_z = 0.7},
       {.model_angle = 1.25},
       "npc_woman_",
       3},
      {"townsman",
       {.model_zoom = 0.7, .model_angle = 1.48, .model_y = 0.1, .model_z = 0.65},
       {.model_zoom = 0.64, .model_angle = 1.48, .model_z = 1.0},
       "npc_man_",
       2},
      {"country_girl", {.model_zoom = 0.5, .model_y = -0.1, .model_z = 0.74}, {}, "npc_woman_", 3},
      {"townswoman", {}, {}, "npc_woman_", 3},
  };
  const auto& types = game.engine().object_factory();
  std::optional<model_placement> layout;
  // Going backwards starts with the townswoman, whose picture shows the layout's own placement.
  // `layout` is taken in that first round, so with another visitor first the later expectations
  // would build on that visitor's changes.
  for (const auto& [kind, phone, tablet, voice, voices] : portraits | std::views::reverse) {
    SCOPED_TRACE(kind);
    bring(std::string(kind));
    tap_actor(game, kind);
    const auto& image = *game.find("ui_person_order/person_image").as<standin::model_node>();
    if (!layout) layout = image.placement;  // The townswoman has none of her own.
    model_placement expected = *layout;
    expected.override_with(game.is_tablet() ? tablet : phone);
    EXPECT_EQ(image.placement, expected);
    EXPECT_EQ(std::tuple(image.texture_name(), image.animation),
              std::tuple(types.get_object_info_by_type_name(kind)->model_path, std::string("chatter")));

    const std::string greeting = journal().sounds.lines().back();
    EXPECT_TRUE(greeting.starts_with(voice)) << greeting;
    // For "npc_man_2" this reads 2. It throws when the name is shorter than the prefix or no digit
    // follows.
    const int number = std::stoi(greeting.substr(voice.size()));
    EXPECT_TRUE(number >= 1 && number <= voices) << greeting;

    const std::string line = game.engine().visitors().get_npc_dlg_caption(kind);
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(game.caption("ui_person_order/caption"), line);
    EXPECT_EQ(game.texture("product_image") + " " + game.texture("product_in_barn_image"), "milk milk");
    EXPECT_EQ(game.texture("money_image"), types.get_object_info_by_type_name("coins")->shop_image_path);
    EXPECT_TRUE(game.at("btn2").active() && game.at("btn3").active());
    game.tap("ui_person_order/btn2");
    game.settle();
  }
}

TEST_P(person_order, a_woman_greets_in_three_ways_and_a_man_in_two) {
  for (const auto& [kind, voice, voices] :
       {std::tuple{"jill", "npc_woman_", std::set{1, 2, 3}}, {"sheriff", "npc_man_", std::set{1, 2}}}) {
    bring(kind);
    std::set<int> heard;
    // btn3 keeps the visitor there, so one order serves for all 30 greetings. Comparing the whole
    // set fails both on a greeting never heard and on a number outside the expected ones.
    for (int greeting = 0; greeting < 30; ++greeting) {
      tap_actor(game, kind);
      const std::string played = journal().sounds.lines().back();
      ASSERT_TRUE(played.starts_with(voice)) << played;
      heard.insert(std::stoi(played.substr(std::string_view(voice).size())));
      game.tap("ui_person_order/btn3");
    }
    EXPECT_EQ(heard, voices) << kind;
  }
}

TEST_P(person_order, a_refused_visitor_leaves_and_the_books_stay) {
  bring("jill");
  answer("jill", "btn2");
  game.settle();
  EXPECT_NE(actor(game, "jill").find_model("main")->animation(), "done");
  game.run_until([&] { return on_field("jill") == 0; }, "jill leaves");
  EXPECT_TRUE(desk.orders.empty());
  EXPECT_EQ(std::tuple(game.count("milk"), game.count("coins")), std::tuple(15, 5000));
}

TEST_P(person_order, the_last_crop_goes_only_after_a_yes) {
  // The order takes all 8 beans in stock, which would leave none and so calls for the question.
  bring("jill", "bean", 8);
  answer("jill", "btn1");
  EXPECT_FALSE(game.shown("ui_person_order"));
  EXPECT_EQ(game.caption("ui_message_box/title") + "|" + game.caption("ui_message_box/text"),
            "Careful!|This is the last of your crop, and none is growing. Continue?");
  EXPECT_EQ(game.caption("ui_message_box/btn1_text") + "|" + game.caption("ui_message_box/btn2_text"),
            "Yes|No");
  EXPECT_TRUE(game.shown("ui_message_box/btn1_image_green") && game.shown("ui_message_box/btn2_image_red"));
  EXPECT_TRUE(game.shown("ui_message_box/close_button"));
  EXPECT_EQ(game.texture("ui_message_box/cell_image") + " " + game.caption("ui_message_box/cell_label"),
            "bean 8");
  // Answering no returns to the order dialog with the beans untouched, so its btn1 can be tapped
  // again straight away.
  game.tap("ui_message_box/btn2");
  EXPECT_EQ(game.count("bean"), 8);

  game.tap("ui_person_order/btn1");
  game.tap("ui_message_box/btn1");
  game.settle();
  EXPECT_EQ(game.count("bean"), 0);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(person_order, missing_goods_are_bought_when_the_gold_is_enough) {
  // With 15 milk in stock, 3 of the 18 are missing and cost 6 gold, 2 each. Five gold is therefore
  // one too few and six is just enough.
  bring("townsman", "milk", 18);
  game.set_count("gold", 5);
  answer("townsman", "btn1");
  game.tap("ui_message_box/btn1");
  game.tap("ui_not_enough_gold/ok_button");
  // Being short of gold ends with the order dialog closed as well, but the visitor stays to be
  // answered again.
  EXPECT_EQ(game.open_dialog_count(), 0);

  game.set_count("gold", 6);
  answer("townsman", "btn1");
  EXPECT_FALSE(game.shown("ui_person_order"));
  EXPECT_EQ(game.caption("ui_message_box/title") + "|" + game.caption("ui_message_box/text"),
            "Not enough goods!|Buy what is missing for bucks?");
  EXPECT_EQ(game.caption("ui_message_box/btn1_text") + game.caption("ui_message_box/btn1_big_text"),
            "Buy them for 6");
  EXPECT_EQ(game.texture("ui_message_box/cell_image") + " " + game.caption("ui_message_box/cell_label"),
            "milk 3");
  game.tap("ui_message_box/btn1");
  game.settle();
  // 15 + 3 - 18 leaves no milk, 6 - 6 no gold, and the visitor's 40 coins are paid in full.
  EXPECT_EQ(std::tuple(game.count("milk"), game.count("gold"), game.count("coins")), std::tuple(0, 0, 5040));
  EXPECT_EQ(journal().statistics.count("buy_for_gold order_npc milk=6"), 1);
  EXPECT_EQ(game.open_dialog_count(), 0);
}

TEST_P(person_order, in_its_lesson_fulfilling_is_the_only_way_on) {
  bring("country_girl", "bean", 8);
  game.get<standin::engine_dialogs>().intro_movie_playing = true;
  game.server().get<standin::quest_book>().activate(10017);
  answer("country_girl", "btn2");
  EXPECT_TRUE(game.shown("tooltip"));
  game.picture("ui_person_order_tutorial");
  game.tap("ui_person_order/btn3");
  game.tap_at({5, 5});
  // The caption is still there, so neither btn2, btn3 nor the tap outside has closed the dialog.
  EXPECT_EQ(game.caption("ui_person_order/caption"), "Hi! There is one thing I need for my farm...");

  game.tap("ui_person_order/btn1");
  // The order takes the last beans, so the usual question comes in the lesson too.
  game.tap("ui_message_box/btn1");
  EXPECT_EQ(journal().quest_events.count("tutorial:end_npc_dialog 1"), 2);
  game.settle();
}

TEST_P(person_order, an_invalid_order_opens_no_dialog) {
  bring("jill");
  // Negative amounts are the goods asked for, positive ones the reward. An order fails when exp is
  // all it gives, when a reward has no type, and when it asks for nothing.
  const std::pair<reward_list, std::string> cases[] = {
      {{{"milk", -1}, {"exp", 2}}, "not found order reward"},
      {{{"milk", -1}, {"pearls", 2}}, "not found order reward type info for pearls"},
      {{{"coins", 2}}, "not found order required"}};
  for (const auto& [order, error] : cases) {
    // This overwrites the order that bring() made, while the same jill stays on the field for each
    // case.
    desk.orders["jill"] = order;
    tap_actor(game, "jill");
    EXPECT_TRUE(game.take_error(error)) << error;
    EXPECT_EQ(game.open_dialog_count(), 0);
  }

  // Unlike an unknown reward, unknown goods do not stop the dialog: it opens with the picture
  // "unknown".
  desk.orders["jill"] = {{"pearls", -1}, {"coins", 2}};
  tap_actor(game, "jill");
  EXPECT_EQ(game.texture("product_image"), "unknown");
}

}  // namespace
}  // namespace brek::test
