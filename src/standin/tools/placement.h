#pragma once

#include "standin/tools/tool_kit.h"

namespace brek::standin {

// The search for a place for a bought or a lifted object.
class placement {
 public:
  // `moved_id` is 0 for an object that is not on the field yet.
  placement(const tool_kit& kit, const object_type& type, cell_position at = {}, int moved_id = 0)
      : kit_(kit), type_(type), position_(at), moved_id_(moved_id) {}

  // Centres the object under the finger. An animal slips into a gap of its yard, anything else into the cells
  // that a lesson has enabled, when the finger is near enough.
  void follow(screen_point finger);

  cell_position position() const { return position_; }
  cell_rect cells() const;
  bool is_possible() const;

  // The enabled cells, and a green or red frame under the object.
  void paint(canvas& target) const;

 private:
  bool has_home() const;
  cell_position nearest_gap(world_position ground) const;

  const tool_kit& kit_;
  const object_type& type_;
  cell_position position_;
  int moved_id_;
};

}  // namespace brek::standin
