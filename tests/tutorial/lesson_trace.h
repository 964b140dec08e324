#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/concat.h"
#include "engine/guidance.h"
#include "standin/resources/localization.h"
#include "standin/scene/camera.h"
#include "standin/server/order_book.h"
#include "standin/windows/node.h"
#include "support/game_driver.h"

namespace brek::test {

// What a player sees of a lesson, one line for each change: "speech KEY" and "bubble KEY" for what is said,
// "open TAG" and "close TAG" for the windows, "hud hidden" and "hud shown", "friends blink" and "friends
// still", "board in tutor" and "board as usual" for the server's orders board, which delivers at once in the
// first, and "flight NAME" where a camera flight ends, named by the file whose last leg ends where the camera
// looks. A text is named by its key where it is one of `keys`, otherwise quoted. What changes within one
// frame comes in the order of this list, except that the flight and the board come first.
class lesson_trace {
 public:
  lesson_trace(game_driver& game, const std::vector<std::string>& keys,
               const std::vector<std::string>& flights)
      : game_(game) {
    auto& strings = game.get<standin::localization>();
    for (const auto& key : keys) names_.push_back({strings.load(key), key});
    for (const auto& name : flights) {
      const auto file = concat(name, game.is_tablet() ? "_tablet" : "", ".json");
      flight_end end{.name = name};
      for (const auto& leg : bundle_content().bundle().read_json(file).items()) {
        end.at = leg["at"].position();
        end.zoom = leg["zoom"].number();
        end.time += leg["seconds"].duration();
      }
      flights_.push_back(end);
    }
  }

  // Once a frame.
  void look() {
    flight();
    note(board_in_tutor_, game_.server().get<standin::order_book>().delivers_at_once, "board in tutor",
         "board as usual");
    note(hud_, !game_.shown("ui_main"), "hud hidden", "hud shown");
    text(speech_, "speech", "ui_tutorial_npc_dialog", "content_area/text");
    text(bubble_, "bubble", "ui_tutorial_npc_bubble", "description_text_label");
    for (auto& [tag, open] : windows_) note(open, game_.shown(tag), "open " + tag, "close " + tag);
    const auto button = game_.find("button_friends");
    note(blinks_, button && standin::node_of(*button).blinks, "friends blink", "friends still");
  }

  std::vector<std::string> lines;

 private:
  struct named_text {
    std::string text, key;
  };

  void note(bool& was, bool is, const std::string& on, const std::string& off) {
    if (is != was) lines.push_back(is ? on : off);
    was = is;
  }

  void text(std::string& was, std::string_view kind, std::string_view window, std::string_view label) {
    const std::string path = concat(window, "/", label);
    const std::string is = game_.shown(window) && game_.find(path) ? game_.caption(path) : "";
    if (is == was) return;
    was = is;
    if (is.empty()) return;
    const auto named = std::ranges::find(names_, is, &named_text::text);
    lines.push_back(concat(kind, " ", named == names_.end() ? concat("\"", is, "\"") : named->key));
  }

  void flight() {
    const bool flies = !game_.engine().guidance().is_camera_animation_finished();
    const seconds now = game_.server().now();
    if (flies && !flying_) took_off_ = now;
    if (std::exchange(flying_, flies) && !flies) lines.push_back("flight " + flight_name(now - took_off_));
  }

  // A flight is told by where it ends, at what zoom, and how long it takes.
  std::string flight_name(seconds took) {
    const standin::camera_pose& pose = game_.get<standin::camera>().pose();
    const auto is_this = [&](const flight_end& each) {
      return std::hypot(each.at.x - pose.target.x, each.at.y - pose.target.y) < 0.01 &&
             std::abs(each.zoom - pose.zoom) < 0.01 && std::abs((each.time - took).count()) <= 0.05;
    };
    const auto named = std::ranges::find_if(flights_, is_this);
    if (named != flights_.end()) return named->name;
    return concat("to ", std::to_string(pose.target.x), ",", std::to_string(pose.target.y));
  }

  struct flight_end {
    world_position at;
    double zoom;
    seconds time;
    std::string name;
  };

  game_driver& game_;
  std::vector<named_text> names_;
  std::vector<flight_end> flights_;
  bool flying_ = false;
  seconds took_off_{};
  bool hud_ = false;
  bool blinks_ = false;
  bool board_in_tutor_ = false;
  std::string speech_, bubble_;
  std::vector<std::pair<std::string, bool>> windows_{
      {"ui_name_your_farm", false}, {"ui_friends_panel", false}, {"ui_market", false},
      {"ui_orders", false},         {"ui_mailbox_dlg", false},   {"ui_person_order", false}};
};

}  // namespace brek::test
