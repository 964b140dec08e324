#pragma once

#include "standin/tools/object_bubble.h"

namespace brek::standin {

// The sickle, the seeds, the feed or the pail. A tool works on every object of the same type and state that
// it is dragged over.
class sweep_bubble : public object_bubble {
 public:
  sweep_bubble(screen& owner, const tool_kit& kit, const field_object& object);

 private:
  std::vector<bubble_tool> tools_for(bool plot, bool ready) const;
  void on_carry(const bubble_tool& tool, screen_point from, screen_point to) override;
  void on_drop(const bubble_tool& tool, screen_point at) override;
  void work_at(const bubble_tool& tool, screen_point point);

  qvn_action action_{};
  std::set<int> swept_;
};

// What a tap on a plot or an animal, and the tool that it brings up, count as.
qvn_action action_on(producer_kind kind, work_stage stage);

}  // namespace brek::standin
