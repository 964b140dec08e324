#pragma once

#include <vector>

#include "engine/country_view.h"
#include "engine/dialogs.h"
#include "standin/scene/camera.h"
#include "standin/server/farm.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

// Keeps the held rewards and lets the dropped ones float up. Cancelling what is not held is an error.
class farm_view : public part, public field_view {
 public:
  farm_view(const farm& home, screen& windows, layout_factory& layouts, dialog_service& dialogs,
            const camera& view)
      : home_(home), screen_(windows), layouts_(layouts), dialogs_(dialogs), camera_(view) {}

  reward_list convert_rewards(const simple_reward_map& rewards) const override;
  void register_artifacs_list(const reward_list& rewards) override { held_.push_back(rewards); }
  void show_artifacts_drop(const reward_list& rewards, world_position from) override;
  void show_artifacts_drop_on_screen(const reward_list& rewards, screen_point from) override;
  void cancel_artifacs_list(const reward_list& rewards) override { end_hold(rewards); }

  int get_value_reward(std::string_view type_name) const override;
  void show_field_tooltip(std::string_view text, screen_point at, rgba color) override;

  // The animation alone, for what the engine itself hands out.
  void float_up(const reward_list& rewards, screen_point from);
  const std::vector<reward_list>& held() const { return held_; }

  // One line for each dropped list: "coins=25 exp=3".
  recent_lines drops;

 private:
  void end_hold(const reward_list& rewards);

  const farm& home_;
  screen& screen_;
  layout_factory& layouts_;
  dialog_service& dialogs_;
  const camera& camera_;
  std::vector<reward_list> held_;
};

}  // namespace brek::standin
