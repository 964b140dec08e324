#pragma once

#include "standin/tools/tool_kit.h"

namespace brek::standin {

// Something to drag out of a bubble.
struct bubble_tool {
  std::string name;  // As the tutorial knows it.
  std::string picture;
  const recipe* makes = nullptr;
  std::string counted;  // The item whose stock is written on it, if any.
};

// The top desktop's "tool_bubble": a panel that hangs over an object until the object changes. Its tools are
// tagged "ui_fan_item_0" and so on.
class object_bubble : public node {
 public:
  void update(milliseconds elapsed) override;
  void destroy() override;

 protected:
  object_bubble(screen& owner, const tool_kit& kit, const field_object& object, std::string_view layout);

  // What the player's level has opened; those that a lesson allows come first.
  std::vector<const recipe*> known_recipes() const;
  // Fills the layout's row "tools", and widens the panel when they need it.
  void add_tools(std::string_view element_tag, std::vector<bubble_tool> tools);
  // The layout's "time_bar", "time_left" and "speed_up_price".
  void show_timer(milliseconds whole_time);

  virtual void refresh() {}
  virtual void on_take(const bubble_tool&) {}
  virtual void on_carry(const bubble_tool&, screen_point /*from*/, screen_point /*to*/) {}
  virtual void on_drop(const bubble_tool&, screen_point /*at*/) {}

  const tool_kit& kit_;
  field_object object_;
  widget& panel_;
  bool has_served_ = false;  // It closes when the tool has been let go.

 private:
  struct offered_tool {
    bubble_tool tool;
    widget& count;
  };

  void take(const bubble_tool& tool, screen_point at);
  void carry(const bubble_tool& tool, screen_point to);
  void drop(const bubble_tool& tool, screen_point at);
  bool is_outdated() const;
  void hang_over_object();

  std::vector<offered_tool> tools_;
  ref<widget> in_hand_;
  bool in_use_ = false;  // From taking a tool until the server has answered what was done with it.
};

}  // namespace brek::standin
