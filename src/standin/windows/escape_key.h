#pragma once

#include "standin/windows/screen.h"

namespace brek::standin {

// The desktop's Escape key. It hides the keyboard that is up, or else taps the close button of the window in
// front where a finger would reach it: the window's own close action decides, as it does for the tap, and a
// window without a close button on show stays.
void press_escape(screen& windows);

}  // namespace brek::standin
