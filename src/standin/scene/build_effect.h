#pragma once

#include <optional>

#include "standin/scene/field_painter.h"

namespace brek::standin {

// The cloud of dust over a construction that has just begun.
class build_effect : public part {
 public:
  explicit build_effect(field_painter& painter) {
    painter.add_sprite_source([this, &painter](std::vector<sprite>& sprites) {
      if (!site_) return;
      const double cells_across = 2 + 2 * seconds(age_) / duration;
      sprites.push_back(painter.standing("build_fx", center_of({site_->x, site_->y, 4, 4}), cells_across));
    });
  }

  void play(cell_position site) {
    site_ = site;
    age_ = 0ms;
  }
  // None when it is over.
  const std::optional<cell_position>& site() const { return site_; }

  void update(milliseconds elapsed) override {
    if (site_ && (age_ += elapsed) >= duration) site_.reset();
  }

 private:
  static constexpr milliseconds duration = 1s;

  std::optional<cell_position> site_;
  milliseconds age_{};
};

}  // namespace brek::standin
