#pragma once

#include <string_view>

#include "engine/field.h"
#include "engine/services.h"
#include "engine/widget.h"
#include "tutorial/demo_cursor.h"

namespace brek {

// An element of the bubble that opens over a tapped object. The tags are literals.
struct bubble_item {
  std::string_view bubble_tag;
  std::string_view item_tag = "ui_fan_item_0";
};

// The item itself, or its centre; none, or the screen's origin, when there is no such item.
ref<widget> get_item(services& services, bubble_item item);
screen_point get_item_point(services& services, bubble_item item);

// These swap the real tool for the picture that the cursor carries, and back.
void catch_tool(services& services, const ref<widget>& picture, bubble_item item);
void release_tool(services& services, const ref<widget>& picture, bubble_item item);

// Opens the object's bubble, beneath the cursor.
void tap_on_object(services& services, const field_object* object, demo_cursor& cursor);
inline constexpr auto& tap_on_cow = tap_on_object;
void hide_bubble(services& services);

}  // namespace brek
