#include "engine/concat.h"
#include "engine/field_tools.h"
#include "field/visitors/npc_logic.h"
#include "standin/guidance/cursor_node.h"
#include "standin/resources/localization.h"
#include "standin/scene/field_input.h"
#include "standin/sightings.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"
#include "support/new_farm.h"
#include "support/recording_canvas.h"
#include "support/whole_tutorial.h"
#include "trade/orders/wagon_logic.h"
#include "tutorial/lesson_test.h"
#include "tutorial/lessons/moving_lesson.h"
#include "tutorial/plot_paths.h"

namespace brek::test {
namespace {

using aim_of = std::function<screen_point(game_driver&, tutorial&)>;
using path_of = std::function<screen_path(tutorial&)>;

// Where the lesson's hand ends a stroke (its tap, or the drop of what it drags) while the bubble says
// `advice` (a key) and `window` is up. Either may be empty.
// A sweep also passes the points of `via` on its way, in their order.
struct aimed_stroke {
  std::string_view advice;
  std::string_view window;
  aim_of aim;
  path_of via;
  bool on_field = true;  // Else at a window, which the field's sign cannot cover.
  aim_of touch = {};     // Where the stroke begins, where that is given.
};

struct pointing {
  int row;
  std::vector<aimed_stroke> strokes;  // In the order in which the lesson shows them.
};

aim_of at_share_of(std::string_view type, double x_share, double y_share) {
  return [=](game_driver&, tutorial& ctx) {
    const rectangle area = ctx.engine.scene_view().get_screen_rect(*ctx.first_object(type));
    return screen_point{area.x + area.w * x_share, area.y + area.h * y_share};
  };
}

aim_of at_cell(cell_position cell) {
  return [=](game_driver&, tutorial& ctx) { return ctx.engine.scene_view().field_to_screen(cell); };
}

aim_of at_widget(std::string_view path) {
  return [=](game_driver& game, tutorial&) { return game.at(path).screen_rect().center(); };
}

// The centre of the last plot of the first column, in the order in which the sweep goes over them.
aim_of at_first_column_end(qvn_object_state state) {
  return [=](game_driver&, tutorial& ctx) {
    const plot_lines columns = sort_farm_plots(ctx.engine, ctx.get_objects("farm_plot", state),
                                               ctx.engine.tools().get_selected_object());
    return cell_center(ctx.engine, columns.front().back().position);
  };
}

screen_point at_move_target(game_driver&, tutorial& ctx) {
  return ctx.engine.scene_view().field_point_to_screen(
      move_target_of(*ctx.first_object("milk_factory")).middle);
}

// The middle of the visitor of that kind, as the engine frames her.
screen_point at_visitor(game_driver&, tutorial& ctx) {
  return ctx.actors.npc_logic.npc_visual("country_girl")->object->get_screen_rect().center();
}

// Three points right of the wagon's placeholder and three below it.
screen_point beside_wagon(game_driver&, tutorial& ctx) {
  const auto wagon = ctx.actors.wagon.is_created();
  return ctx.engine.scene_view().world_to_screen(wagon->get_world_position_for_placeholder("main", "wagon")) +
         screen_point{3, -3};
}

// The plots in the lesson's state, column by column, there and back.
path_of over_plots(qvn_object_state state) {
  return [=](tutorial& ctx) {
    return calculate_plots_path(ctx.engine, sort_farm_plots(ctx.engine, ctx.get_objects("farm_plot", state),
                                                            ctx.engine.tools().get_selected_object()));
  };
}

// The cows in the lesson's state, in the field's order: two cells up from a hungry cow's cell, or a cow's
// middle.
path_of over_cows(qvn_object_state state) {
  return [=](tutorial& ctx) {
    screen_path points;
    for (const field_object& cow : ctx.get_objects("cow", state)) {
      points.push_back(state == qvn_object_state::animal_state_hungry
                           ? ctx.engine.scene_view().field_to_screen({cow.position.x, cow.position.y + 2})
                           : ctx.engine.scene_view().get_screen_rect(cow).center());
    }
    return points;
  };
}

aim_of last_of(path_of path) {
  return [=](game_driver&, tutorial& ctx) { return path(ctx).back(); };
}

aim_of first_of(path_of path) {
  return [=](game_driver&, tutorial& ctx) { return path(ctx).front(); };
}

// The first place on which the factory lays out what it has made.
aim_of at_first_product_place(std::string_view type) {
  return [=](game_driver&, tutorial& ctx) {
    return ctx.engine.tools().get_first_placeholder_screen_pos(*ctx.first_object(type));
  };
}

// While the tool's bubble is open, from the tool in it.
aimed_stroke sweep(std::string_view advice, std::string_view tool_bubble, path_of via) {
  const aim_of at_tool = [tool = concat(tool_bubble, "/ui_fan_item_0")](game_driver& game, tutorial&) {
    return game.at(tool).screen_rect().center();
  };
  return {advice, tool_bubble, last_of(via), via, true, at_tool};
}

struct nearest_pass {
  double distance = std::numeric_limits<double>::infinity();
  std::size_t segment = 0;
};

// Where the stroke comes nearest to the point, from `first_segment` on.
nearest_pass pass_by(const screen_path& stroke, screen_point point, std::size_t first_segment) {
  nearest_pass nearest{.segment = first_segment};
  for (std::size_t at = std::max<std::size_t>(first_segment, 1); at < stroke.size(); ++at) {
    const screen_point along = stroke[at] - stroke[at - 1];
    const double length = along.x * along.x + along.y * along.y;
    const screen_point from = point - stroke[at - 1];
    const double share =
        length > 0 ? std::clamp((from.x * along.x + from.y * along.y) / length, 0.0, 1.0) : 0;
    const screen_point off = from - along * share;
    if (const double distance = std::hypot(off.x, off.y); distance < nearest.distance)
      nearest = {distance, at};
  }
  return nearest;
}

constexpr auto in_shop = "ui_shop";
constexpr std::string_view widest_name = "🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄🌽🐄";

// The purchase flow and the building flow: the shop button, the drop on `cell`, then the site, its speed-up
// button and the site again to finish it.
std::vector<aimed_stroke> bought_and_built(std::string_view open_shop, std::string_view bubble,
                                           std::string_view second, cell_position cell,
                                           std::string_view site) {
  return {{open_shop, "", at_widget("ui_main/button_shop"), {}, false},
          {"", in_shop, at_cell(cell)},
          {bubble, "", at_share_of(site, 0.5, 0.5)},
          {bubble, "ui_progress_bubble", at_widget("ui_progress_bubble/speedup_button"), {}, false},
          {second, "", at_share_of(site, 0.5, 0.5)}};
}

const pointing pointings[] = {
    // The middle of each ruin's site.
    {2, {{"*tutorial_stage_restore_bcd_bubble", "", at_share_of("big_family_house_buildsite", 0.5, 0.5)}}},
    {3, {{"*tutorial_stage_restore_barn_bubble", "", at_share_of("barn_buildsite", 0.5, 0.5)}}},
    {4, {{"*tutorial_stage_restore_silo_bubble", "", at_share_of("silo_buildsite", 0.5, 0.5)}}},
    {5,
     {{"*tutorial_stage_harvesting_crops_begin", "", at_first_column_end(qvn_object_state::plot_state_ripe)},
      sweep("*tutorial_stage_harvesting_crops_do", "ui_harvesting_bubble",
            over_plots(qvn_object_state::plot_state_ripe))}},
    {6,
     {{"*tutorial_stage_seeding_crops_begin", "", at_first_column_end(qvn_object_state::plot_state_empty)},
      sweep("*tutorial_stage_seeding_crops_do", "ui_seeding_bubble",
            over_plots(qvn_object_state::plot_state_empty))}},
    // The cows are dropped at three spots of the yard, one after another.
    {7,
     {{"*tutorial_stage_buy_cows_buy_cow_1", in_shop, at_share_of("cow_yard", 0.37, 0.6)},
      {"*tutorial_stage_buy_cows_buy_cow_2", in_shop, at_share_of("cow_yard", 0.5, 0.45)},
      {"*tutorial_stage_buy_cows_buy_cow_3", in_shop, at_share_of("cow_yard", 0.5, 0.7)}}},
    {8,
     {{"*tutorial_stage_feeding_cows_begin", "", first_of(over_cows(qvn_object_state::animal_state_hungry))},
      sweep("*tutorial_stage_feeding_cows_do", "ui_animal_bubble",
            over_cows(qvn_object_state::animal_state_hungry))}},
    // The first producing cow and the speed-up button of her bubble, for the first cow and for the next.
    {9,
     {{"*tutorial_stage_accelerate_cows_begin", "",
       first_of(over_cows(qvn_object_state::animal_state_make_product))},
      {"*tutorial_stage_accelerate_cows_begin",
       "ui_progress_bubble",
       at_widget("ui_progress_bubble/speedup_button"),
       {},
       false},
      {"*tutorial_stage_accelerate_cows_do", "",
       first_of(over_cows(qvn_object_state::animal_state_make_product))},
      {"*tutorial_stage_accelerate_cows_do",
       "ui_progress_bubble",
       at_widget("ui_progress_bubble/speedup_button"),
       {},
       false}}},
    {10,
     {{"*tutorial_stage_harvesting_milk_begin", "",
       first_of(over_cows(qvn_object_state::animal_state_product_ready))},
      sweep("*tutorial_stage_harvesting_milk_do", "ui_animal_bubble",
            over_cows(qvn_object_state::animal_state_product_ready))}},
    // Two cells into the places beside and below the cow yard that the lessons build on.
    {12,
     bought_and_built("*tutorial_stage_buy_milk_factory_open_shop", "*tutorial_stage_buy_milk_factory_bubble",
                      "*tutorial_stage_buy_milk_factory_second", {8, 21}, "milk_factory_buildsite")},
    {13,
     {{"*tutorial_stage_produce_sour_cream_begin", "", at_share_of("milk_factory", 0.5, 0.5)},
      {"*tutorial_stage_produce_sour_cream_do", "", at_widget("ui_factory/slot0"), {}, false},
      {"*tutorial_stage_produce_sour_cream_bubble",
       "ui_factory",
       at_widget("ui_factory/speedup_button_touch"),
       {},
       false},
      {"*tutorial_stage_produce_sour_cream_second", "", at_first_product_place("milk_factory")}}},
    {14, bought_and_built("*tutorial_stage_buy_feed_mill_open_shop", "*tutorial_stage_buy_feed_mill_bubble",
                          "*tutorial_stage_buy_feed_mill_second", {14, 15}, "feed_mill_buildsite")},
    {16,
     {{"*tutorial_stage_plant_clover_seed_begin", "",
       at_first_column_end(qvn_object_state::plot_state_empty)},
      sweep("*tutorial_stage_plant_clover_seed_do", "ui_seeding_bubble",
            over_plots(qvn_object_state::plot_state_empty))}},
    {17,
     {{"*tutorial_stage_talk_to_country_girl_sheriff_message", "", at_visitor},
      {"", "ui_person_order", at_widget("ui_person_order/btn1"), {}, false}}},
    // The board at two fifths of its width and three fifths of its height, the first sheet, then its send
    // button.
    {18,
     {{"*tutorial_stage_order_board_bubble", "", at_share_of("orders_board", 0.4, 0.6)},
      {"", "ui_orders", at_widget("ui_orders/contract_cell_0"), {}, false},
      {"", "ui_orders", at_widget("ui_orders/send_btn_bg"), {}, false}}},
    {19, {{"*tutorial_stage_order_board_bubble2", "", beside_wagon}}},
    // The market, its close button, and the copy of the home button that lies over the real one.
    {21,
     {{"*tutorial_stage_visit_jill_market_sheriff_message", "", at_share_of("market", 1 / 2.4, 1 / 1.6)},
      {"", "ui_market", at_widget("ui_market/close_button"), {}, false},
      {"", "button_home_copy", at_widget("button_home"), {}, false}}},
    // The milk factory is held at its middle, then put on the place beside it that the lesson has opened.
    {22,
     {{"*tutorial_stage_put_to_rights_sheriff_message_tap_on_object_for_move", "",
       at_share_of("milk_factory", 0.5, 0.5)},
      {"*tutorial_stage_put_to_rights_sheriff_message_move", "", at_move_target}}},
    {23,
     {{"*tutorial_stage_market_bubble", "", at_share_of("market", 1.0 / 3, 1.0 / 3)},
      {"", "ui_market", at_widget("ui_market/close_button")}}},
    {24,
     {{"*tutorial_stage_magazine_bubble", "", at_share_of("mailbox", 0.5, 0.5)},
      {"", "ui_mailbox_dlg", at_widget("ui_mailbox_dlg/close_button")}}},
    {25, {{"*tutorial_stage_sawmill_bubble", "", at_share_of("board_sawmill_buildsite", 1.0 / 3, 0.5)}}},
};

class lesson_pointer : public ::testing::WithParamInterface<std::tuple<device_kind, pointing>>,
                       public with_lessons<game_test> {
 protected:
  lesson_pointer() : with_lessons(setup()) {}

  static game_setup setup() {
    game_setup chosen = start_at_row(std::get<1>(GetParam()).row);
    chosen.device = std::get<0>(GetParam());
    // The farm's sign at its largest.
    chosen.prepare = [earlier = chosen.prepare](standin::server& host) {
      earlier(host);
      host.home().name = widest_name;
    };
    return chosen;
  }

  // The sign paints over what stands behind it, so it keeps clear of what the hand points at: of the object
  // there, or of the ground at the point.
  void expect_sign_clear_of(screen_point aim, std::string_view what) {
    recording_canvas canvas;
    game.get<standin::screen>().paint(canvas);
    const std::size_t name_at = canvas.first(widest_name);
    ASSERT_GT(name_at, 0);
    if (name_at == canvas.drawings.size()) return;
    const rectangle board = canvas.drawings[name_at - 1].area;
    rectangle target{aim.x, aim.y, 0, 0};
    if (const field_object* object = game.get<standin::field_input>().object_at(aim))
      target = ctx().engine.scene_view().get_screen_rect(*object);
    const bool apart = board.right() <= target.x || target.right() <= board.x || board.top() <= target.y ||
                       target.top() <= board.y;
    EXPECT_TRUE(apart) << what << ": the sign covers what the hand points at";
  }

  bool is_shown(const aimed_stroke& stroke) {
    if (!stroke.window.empty() && !game.shown(stroke.window)) return false;
    if (stroke.advice.empty()) return true;
    const std::string text = game.get<standin::localization>().load(stroke.advice);
    return game.shown("ui_tutorial_npc_bubble") && game.caption("description_text_label") == text;
  }

  // Away from where the last stroke ended, since a demonstration repeats until the player copies it.
  bool hand_touches_away_from(std::optional<screen_point> last_end) {
    const auto hand = game.get<standin::screen>().top_desktop().find<standin::cursor_node>("tutorial_cursor");
    if (!hand || !hand->is_down()) return false;
    return !last_end || std::hypot(hand->tip().x - last_end->x, hand->tip().y - last_end->y) > 1;
  }

  // The next stroke that the engine sees, from its touch to its lift, once its trail has gone.
  screen_path stroke() {
    const auto& record = game.get<standin::sightings>();
    std::optional<screen_path> seen;
    game.run_until(
        [&, before = record.count()] {
          for (const auto& each : record.since(before)) {
            if (each.drawn) seen = each.drawn->path;
          }
          return seen.has_value();
        },
        "the stroke's end");
    return *seen;
  }

  follower reader = reading_follower(game);
};

TEST_P(lesson_pointer, strokes_go_where_the_lesson_aims) {
  const auto& [row, strokes] = std::get<1>(GetParam());
  reader.play_to_row(row);
  std::optional<screen_point> last_end;
  for (const aimed_stroke& stroke : strokes) {
    const std::string what = concat(stroke.advice, " ", stroke.window);
    reader.play_until([&] { return is_shown(stroke) && hand_touches_away_from(last_end); }, what);
    const screen_point expected = stroke.aim(game, ctx());
    const std::optional<screen_point> touch =
        stroke.touch ? std::optional(stroke.touch(game, ctx())) : std::nullopt;
    const screen_path via = stroke.via ? stroke.via(ctx()) : screen_path{};
    const screen_path path = this->stroke();
    last_end = path.back();
    if (touch) {
      EXPECT_NEAR(path.front().x, touch->x, 1) << what;
      EXPECT_NEAR(path.front().y, touch->y, 1) << what;
    }
    EXPECT_NEAR(path.back().x, expected.x, 1) << what;
    EXPECT_NEAR(path.back().y, expected.y, 1) << what;
    if (stroke.on_field) expect_sign_clear_of(expected, what);
    if (!stroke.via) continue;
    EXPECT_GT(via.size(), 1) << what;
    std::size_t segment = 0;
    for (std::size_t at = 0; const screen_point point : via) {
      const nearest_pass pass = pass_by(path, point, segment);
      EXPECT_LT(pass.distance, 4) << what << ", point " << at++;
      segment = pass.segment;
    }
  }
}

ON_BOTH_DEVICES_FOR_EACH_ROW(lesson_pointer, pointings);

}  // namespace
}  // namespace brek::test
