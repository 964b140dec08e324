#pragma once

#include "engine/services.h"
#include "engine/time.h"
#include "engine/widget.h"

namespace brek {

// Makes a widget shrink while it is pressed. An error in a callback is logged and goes no further. When a
// list takes the touch over to scroll, the widget grows back without its release callback.
void set_scales_on_press(services& services, const ref<widget>& target, callback callback_press = {},
                         callback callback_release = {}, double scale = 0.92, seconds speed = 0.05s);

}  // namespace brek
