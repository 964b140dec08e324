#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "standin/server/experience.h"
#include "standin/windows/layout_factory.h"
#include "standin/windows/progress_node.h"

namespace brek::standin {

// The HUD "ui_main": level and the experience toward the next, coins and gold, the home button, and a row of
// buttons that other parts add. A button that goes leaves a gap, and one that comes waits, until a while has
// passed since the change, since the last touch and since the mouse left the row, so that no button moves
// under a hand that is reaching for it.
class main_hud : public part {
 public:
  main_hud(screen& windows, layout_factory& layouts, game_state& state, const experience& exp);

  // The button is shown on the own farm, while `is_offered` holds.
  void add_button(std::string_view tag, std::string_view picture, callback action,
                  std::function<bool()> is_offered = {});

  void update(milliseconds elapsed) override;

 private:
  struct counter {
    widget& label;
    int (game_state::*value)() const;
    int shown = -1;
  };
  struct side_button {
    widget& view;
    std::function<bool()> is_offered;
    bool placed = false;
  };

  void show_experience();
  static bool is_wanted(const side_button& button);
  bool is_aimed_at() const;
  void arrange_row();

  screen& screen_;
  layout_factory& layouts_;
  game_state& state_;
  const experience& exp_;
  widget& root_;
  progress_node& exp_bar_;
  widget& exp_figures_;
  widget& home_button_;
  widget& row_;
  std::vector<counter> counters_;
  std::vector<side_button> buttons_;
  std::pair<int, int> exp_shown_{-1, -1};  // Gained and needed.
  milliseconds unsettled_{};
  milliseconds unaimed_{};
  bool is_new_ = true;
};

}  // namespace brek::standin
