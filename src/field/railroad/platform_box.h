#pragma once

#include "core/ui_utils.h"
#include "field/railroad/box_animations.h"
#include "field/railroad/cargo_grid.h"

namespace brek {

// One box place of the platform dialog. Its widget's callbacks point to it, so it stays where it was made.
class platform_box {
 public:
  // Builds the box into `place`. A press on it runs `select`.
  platform_box(ui_utils& ui, widget& place, bool is_own_field, callback select);
  platform_box(const platform_box&) = delete;
  platform_box& operator=(const platform_box&) = delete;

  const ref<widget>& place() const { return place_; }

  // Without a box the place is hidden.
  void draw(const cargo_box* box);
  void set_helper_avater(const picture_source& avatar, bool visible);

  void play_closing(box_type type, closing_events events);
  void play_help_request(callback finish);
  void stop_animations();

 private:
  void draw_plain_parts();
  void draw_sheet(const cargo_box& box);
  void set_image(std::string_view tag, std::string_view picture);
  void set_sheet_rotat(std::string_view tag);
  // Starts the time in which the box shows an action. The result ends it and then runs `finish`.
  callback begin_action(callback finish);

  ui_utils& ui_;
  ref<widget> place_;
  bool is_own_field_;
  bool shows_action_ = false;
};

}  // namespace brek
