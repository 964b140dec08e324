#pragma once

#include <string>
#include <vector>

#include "standin/resources/localization.h"
#include "standin/server/order_book.h"
#include "standin/windows/node.h"
#include "support/game_driver.h"

namespace brek::test {

// What a player sees of a lesson, one line for each change: "speech KEY" and "bubble KEY" for what is said,
// "open TAG" and "close TAG" for the windows, "hud hidden" and "hud shown", "friends blink" and "friends
// still". A text is named by its key where it is one of `keys`, otherwise quoted.
class lesson_trace {
 public:
  lesson_trace(game_driver& game, const std::vector<std::string>& keys) : game_(game) {
    auto& strings = game.get<standin::localization>();
    for (const auto& key : keys) names_.push_back({strings.load(key), key});
  }

  // Once a frame.
  void look() {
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

  game_driver& game_;
  std::vector<named_text> names_;
  bool hud_ = false;
  bool blinks_ = false;
  bool board_in_tutor_ = false;
  std::string speech_, bubble_;
  std::vector<std::pair<std::string, bool>> windows_{
      {"ui_name_your_farm", false}, {"ui_friends_panel", false}, {"ui_market", false}, {"ui_orders", false}};
};

}  // namespace brek::test
