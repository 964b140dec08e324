#pragma once

#include <vector>

#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/list_view.h"
#include "engine/networks.h"
#include "engine/quests.h"
#include "standin/server/people.h"
#include "standin/tutorial_gate.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

// The HUD's "button_friends", shown on the own farm, and the panel "ui_friends_panel" of the neighbours that
// it opens. A neighbour's entry has the tap area "touch_rect" and the portrait "avatar_widget", each followed
// by their id. During a lesson, an entry that it does not allow only shows the unavailable tooltip.
class friends_panel : public part {
 public:
  friends_panel(screen& windows, layout_factory& layouts, game_state& state, network_service& networks,
                quest_service& quests, const people& known, const tutorial_gate& gate,
                dialog_service& dialogs, callback open_hub);

  void update(milliseconds elapsed) override;

 private:
  void open();
  void close();
  void on_tap(std::string_view tag, callback then);
  std::vector<person> neighbours() const;
  ref<widget> create_entry(const person& someone, list_view& list, rectangle rect);

  widget& desktop_;
  layout_factory& layouts_;
  game_state& state_;
  network_service& networks_;
  const people& people_;
  const tutorial_gate& gate_;
  dialog_service& dialogs_;
  callback open_hub_;
  widget& corner_;  // Holds the button, whose own visibility is left to the lessons.
  ref<widget> panel_;
  bool was_guiding_ = false;
  bool was_guiding_at_press_ = false;
};

}  // namespace brek::standin
