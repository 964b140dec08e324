#pragma once

#include "standin/tools/tool_kit.h"

namespace brek::standin {

// Answers taps on the player's plots, animals, factories and build sites.
class multi_tool : public part {
 public:
  explicit multi_tool(const tool_kit& kit) : kit_(kit) {}

  // False when the object is none of those, or the tutorial does not allow what the tap would do.
  bool tap(const field_object& object);
  void show_bubble(const field_object& object);
  void close_bubble();

  // The object whose bubble was opened last.
  const field_object* selected() const { return kit_.field.get_object_by_id(selected_id_); }
  void clear_selection() { selected_id_ = 0; }

  // What the level button of a factory's bubble does. The button is there once this is set.
  field_input::object_action level_opener;

 private:
  bool tap_site(const field_object& site, const site_plan& plan);
  bool tap_producer(const field_object& object, producer_kind kind);
  bool show_bubble_for(const field_object& object, qvn_action action);
  ref<node> create_bubble(const field_object& object);

  const tool_kit& kit_;
  ref<node> bubble_;
  int selected_id_ = 0;
};

}  // namespace brek::standin
