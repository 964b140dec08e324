#pragma once

#include "standin/tools/object_bubble.h"

namespace brek::standin {

// A factory's bubble "ui_factory": recipes to drag into the slots of its queue.
class crafting_bubble : public object_bubble {
 public:
  // Without `open_level` there is no level button.
  crafting_bubble(screen& owner, const tool_kit& kit, const field_object& factory,
                  const field_input::object_action& open_level);

 private:
  void refresh() override;
  void on_take(const bubble_tool& tool) override;
  void on_drop(const bubble_tool& tool, screen_point at) override;
  void speed_up();
  bool allows(qvn_action action, const recipe& queued) const;
  void set_title(std::string_view title) { panel_.find_child("bubble_title")->set_caption(title); }
};

}  // namespace brek::standin
