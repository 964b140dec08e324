#pragma once

#include <vector>

#include "engine/interactive_object.h"

namespace brek::standin {

// Straight lines through the points of `<spline><point pos='x;y;z'/>...</spline>` documents.
class route : public qvn_3d_spline {
 public:
  bool append_data_stream(std::string_view xml) override;
  void reverse() override;
  bool bake() override;

  // Of a baked route.
  double length() const { return distances_.back(); }
  world_position point_at(double distance) const;

 private:
  std::vector<world_position> points_;
  std::vector<double> distances_;  // From the start to each point.
};

}  // namespace brek::standin
