#pragma once

#include <string>
#include <vector>

#include "engine/interactive_object.h"
#include "standin/resources/content.h"

namespace brek::standin {

// Straight lines through the points of `<spline><point pos='x;y;z'/>...</spline>` documents.
// It is known by the route files of the bundle whose documents it reads.
class route : public qvn_3d_spline {
 public:
  route() = default;
  explicit route(const content& data) : data_(&data) {}

  bool append_data_stream(std::string_view xml) override;
  void reverse() override;
  bool bake() override;

  // Of a baked route.
  double length() const { return distances_.back(); }
  world_position point_at(double distance) const;

  const std::string& name() const { return name_; }
  bool is_reversed() const { return reversed_; }

 private:
  const content* data_ = nullptr;
  std::string name_;
  bool reversed_ = false;
  std::vector<world_position> points_;
  std::vector<double> distances_;  // From the start to each point.
};

}  // namespace brek::standin
