#pragma once

#include "core/generic_animators.h"

namespace brek {

// The animations of a box of the platform dialog.

// The two things that happen while a box closes.
struct closing_events {
  callback drop_rewards;
  callback finish;
};

animation_table get_box_spring_animation();
// The goods fall in, the cap comes down and the sheet fades.
animation_table get_box_close_animation(closing_events events);
// The same, once the help mark has dropped off.
animation_table get_box_close_help_animation(closing_events events, bool with_avatar);
animation_table get_close_box_help_to_regular();
animation_table get_box_help_request_gradient(callback finish);

}  // namespace brek
