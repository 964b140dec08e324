#pragma once

#include <string>

#include "standin/sightings.h"
#include "standin/windows/node.h"

namespace brek::standin {

// The pointer arrow. Its tip is the middle of its bottom edge, and the player sees where it bounces.
class arrow_node : public node {
 public:
  arrow_node(screen& owner, sightings& seen);

  void animates_translation(screen_point from, screen_point to) override;
  void update(milliseconds elapsed) override;
  void destroy() override;

 private:
  screen_point tip_at(screen_point translation) const;
  void report(bool shown);

  sightings& seen_;
  std::string bounce_;  // The line of the bounce that it shows or last showed.
  bool shown_ = false;
};

}  // namespace brek::standin
