#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/game_state.h"
#include "standin/scene/farm_view.h"
#include "standin/server/railway.h"
#include "support/animation_track.h"
#include "visitor_test.h"

namespace brek::test {
namespace {

// A probe's keys over the animation's time. A step (a part shown or hidden, a reward dropped) is two keys at
// one time; a step is not checked within a frame of its time.
struct track {
  std::string probe;
  keyframes keys;
  bool steps = false;
};
using timetable = std::vector<track>;

timetable shifted(timetable table, double by) {
  for (track& each : table) {
    for (auto& key : each.keys) key.first += by;
  }
  return table;
}

// The same tracks played backwards, so that what ends at `end` begins at `start`.
timetable played_back(timetable table, double end, double start) {
  for (track& each : table) {
    for (auto& key : each.keys) key.first = start + end - key.first;
    std::ranges::reverse(each.keys);
  }
  return table;
}

timetable operator+(timetable a, const timetable& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The filled box: its picture falls in and fades, the cap comes down, the box dips as the goods land, the
// rewards drop and the sheet fades. `k` is the size of a phone point on the device's layout.
timetable closing(double k) {
  return {
      {"offer_icon shown", {{0, 0}, {0, 1}, {0.9, 1}, {0.9, 0}}, true},
      {"offer_icon alpha", {{0, 1}, {0.9, 0}}},
      {"offer_icon y", {{0, 60 * k}, {0.9, 0}}},
      {"box_cap shown", {{0, 0}, {0.7, 0}, {0.7, 1}}, true},
      {"box_cap alpha", {{0.7, 0}, {1.4, 1}}},
      {"box_cap y", {{0.7, 60 * k}, {1.4, 0}}},
      {"whole_box_container y", {{1.4, 0}, {1.6, -8 * k}, {1.8, 0}}},
      {"rewards dropped", {{0, 0}, {1.7, 0}, {1.7, 1}}, true},
      {"box_sheet alpha", {{1.8, 1}, {2.1, 0}}},
      {"box_sheet shown", {{0, 1}, {2.1, 1}, {2.1, 0}}, true},
      // Once it is closed the panel has nothing selected.
      {"info_label shown", {{0, 0}, {1.8, 0}, {1.8, 1}}, true},
  };
}

// The help mark turns away, slides down to the left and dims in 0.7 s, and is gone.
timetable mark_dropping_off(double k) {
  return {
      {"box_help_mark shown", {{0, 1}, {0.7, 1}, {0.7, 0}}, true},
      {"box_help_mark alpha", {{0, 1}, {0.7, 0.8}}},
      {"box_help_mark x", {{0, 0}, {0.7, -10 * k}}},
      {"box_help_mark y", {{0, 0}, {0.7, -25 * k}}},
      {"box_help_mark rotation", {{0, 0}, {0.7, -40}}},
  };
}

// The blue parts over the plain box fade out in 1.2 s.
timetable blue_fading_out() {
  timetable table;
  for (const std::string part : {"help_box", "help_box_front_fake"}) {
    table.push_back({part + " alpha", {{0, 1}, {1.2, 0}}});
    table.push_back({part + " shown", {{0, 1}, {1.2, 1}, {1.2, 0}}, true});
  }
  return table;
}

const timetable avatar_hidden = {{"avatar_icon shown", {{0, 0}}, true}};

// Each frame's probes, from the tap that starts an animation.
struct film {
  std::vector<std::map<std::string, double>> frames;
  std::size_t first_change = 0;  // The animation began up to two frames before it.
};

class box_animations : public with_visitors<device_test> {
 protected:
  box_animations() { game.run_for(0.2s); }

  void open_at(std::string_view user_id) {
    game.engine().native().visit_friend(user_id);
    game.settle();
    game.run_for(0.2s);
    tap_actor(game, "train_1");
  }

  void select(std::string_view box) {
    game.tap(box);
    game.run_for(0.6s);
  }

  std::map<std::string, double> look(std::string_view box) {
    std::map<std::string, double> probes;
    for (const auto* part : {"whole_box_container", "offer_icon", "box_cap", "box_sheet", "box_help_mark",
                             "help_box", "help_box_front_fake", "avatar_icon"}) {
      widget& shown = game.at(concat(box, "/", part));
      const widget_transform& moved = shown.transform();
      probes[concat(part, " shown")] = shown.visible() ? 1 : 0;
      probes[concat(part, " alpha")] = moved.alpha;
      probes[concat(part, " x")] = moved.translate.x;
      probes[concat(part, " y")] = moved.translate.y;
      probes[concat(part, " rotation")] = moved.rotation;
      probes[concat(part, " scale")] = moved.scale;
    }
    probes["info_label shown"] = game.shown("info_label") ? 1 : 0;
    probes["rewards dropped"] = static_cast<double>(game.get<standin::farm_view>().drops.lines().size());
    return probes;
  }

  // `act` gives the input, which takes a frame or two; the film begins with the last of them.
  film watch(std::string_view box, const std::function<void()>& act, seconds length) {
    const auto before = look(box);
    act();
    film watched;
    for (seconds passed{}; passed < length; passed += game_driver::frame) {
      if (passed > 0s) game.step();
      auto seen = look(box);
      if (watched.first_change == 0 && seen != before) watched.first_change = watched.frames.size() + 1;
      seen["rewards dropped"] -= before.at("rewards dropped");
      watched.frames.push_back(std::move(seen));
    }
    return watched;
  }

  film tap_and_watch(std::string_view box, std::string_view button, seconds length) {
    return watch(box, [&] { game.tap(button); }, length);
  }

  // The first probe that strays from its track, at the best of the three possible starts; empty when none.
  static std::string strays(const film& watched, const timetable& table) {
    const double frame = game_driver::frame / 1.0s;
    if (watched.first_change == 0) return "nothing moved";
    std::string latest;
    double latest_time = -1;
    for (int started_frames_ago = 0; started_frames_ago <= 2; ++started_frames_ago) {
      const auto first_stray = [&]() -> std::pair<double, std::string> {
        for (std::size_t at = watched.first_change - 1; at < watched.frames.size(); ++at) {
          const double time = static_cast<double>(at + 1 - watched.first_change + started_frames_ago) * frame;
          for (const track& each : table) {
            const bool near_a_step = std::ranges::any_of(
                each.keys, [&](const auto& key) { return std::abs(key.first - time) < frame * 1.01; });
            if (each.steps ? near_a_step : time < each.keys.front().first) continue;
            const double seen = watched.frames[at].at(each.probe);
            const double expected = value_at(each.keys, time);
            if (std::abs(seen - expected) > 1e-6) {
              std::ostringstream stray;
              stray << each.probe << " is " << seen << " at " << time << " s instead of " << expected;
              return {time, stray.str()};
            }
          }
        }
        return {};
      }();
      if (first_stray.second.empty()) return "";
      if (first_stray.first > latest_time) std::tie(latest_time, latest) = first_stray;
    }
    return latest;
  }

  double k() const { return game.is_tablet() ? 2 : 1; }

  standin::railway& railway = game.server().get<standin::railway>();
};
ON_BOTH_DEVICES(box_animations);

TEST_P(box_animations, a_pressed_box_springs) {
  open_at(standin::server::player_id);
  const screen_point box = game.reach("box_21");
  const film pressed = watch("box_21", [&] { game.press(box); }, 0.7s);
  game.release(box);
  EXPECT_EQ(strays(pressed, {{"whole_box_container scale",
                              {{0, 1}, {0.14, 0.84}, {0.28, 1}, {0.42, 0.92}, {0.56, 1}}}}),
            "");
}

TEST_P(box_animations, a_filled_box_closes_on_its_timetable) {
  open_at(standin::server::player_id);
  select("box_11");
  const film filled = tap_and_watch("box_11", "send_button", 2.3s);
  EXPECT_EQ(strays(filled, closing(k()) + avatar_hidden), "");
}

// The owner fills a box that friends were asked to help with: the blue box fades to the plain one as the mark
// drops off, and the box then closes as a filled one, without an avatar.
TEST_P(box_animations, an_asked_box_that_the_owner_fills_closes_once_its_mark_has_dropped_off) {
  open_at(standin::server::player_id);
  select("box_13");
  const film asked = tap_and_watch("box_13", "help_button", 1.4s);
  // The mark comes back the way it drops off, after 0.3 s, and the blue parts fade in as they fade out.
  EXPECT_EQ(
      strays(asked, played_back(mark_dropping_off(k()), 0.7, 0.3) + played_back(blue_fading_out(), 1.2, 0)),
      "");

  select("box_13");
  const film filled = tap_and_watch("box_13", "send_button", 3.5s);
  EXPECT_EQ(
      strays(filled, mark_dropping_off(k()) + blue_fading_out() + shifted(closing(k()), 0.7) + avatar_hidden),
      "");
}

// On a friend's farm the player's own avatar fades in once the helped box has closed.
TEST_P(box_animations,
       a_box_helped_on_a_friends_farm_closes_once_its_mark_has_dropped_off_and_shows_the_avatar) {
  auto& theirs = *railway.station_of(game.server().farm_of("2001"));
  theirs.load.orders.at(1) = {game.type_id("milk"), 3, {.exp = 8, .coins = 54}, {{"a"}, {"b"}, {"c"}}};
  theirs.asked = {{"c", {}}};
  open_at("2001");
  select("box_13");
  const film helped = tap_and_watch("box_13", "send_button", 3.5s);
  const timetable avatar_fading_in = {{"avatar_icon shown", {{0, 0}, {2.9, 0}, {2.9, 1}}, true},
                                      {"avatar_icon alpha", {{2.9, 0}, {3.3, 1}}}};
  EXPECT_EQ(strays(helped, mark_dropping_off(k()) + shifted(closing(k()), 0.7) + avatar_fading_in), "");
}

}  // namespace
}  // namespace brek::test
