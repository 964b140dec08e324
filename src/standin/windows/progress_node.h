#pragma once

#include "engine/controls.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Its picture is the track. Layout properties: "bar", the picture of the filled part.
class progress_node : public node, public progress_bar {
 public:
  explicit progress_node(screen& owner);

  void set_range(double low, double high) override;
  double pos() const override { return pos_; }
  void set_pos(double pos) override { pos_ = pos; }
  // The filled share, from 0 to 1.
  double fraction() const;

  bool configure(std::string_view key, const data_node& value) override;

 private:
  void paint_self(canvas& target) const override;

  const look* bar_;
  double low_ = 0;
  double high_ = 100;
  double pos_ = 0;
};

}  // namespace brek::standin
