#pragma once

#include <functional>
#include <string_view>

#include "engine/widget.h"

namespace brek {

enum class qvn_shop_category { farm, animals, productions };

// Through it the shop asks what is allowed and tells what the player does. An item is named by its object
// type.
struct shop_delegate {
  callback on_category_updated;
  std::function<bool(qvn_shop_category category)> is_category_allowed;
  std::function<bool(std::string_view object_type)> is_allow_buy_item;
  std::function<void(std::string_view object_type)> on_item_activated;
  std::function<void(std::string_view object_type)> on_item_deactivated;
  std::function<void(std::string_view object_type)> on_buy_item;
  callback on_closed;
};

// The widget "ui_shop" on the desktop, which is there while the shop is closed too. An item's cell is tagged
// "shop_item_" and its object type.
class brek_ui_shop : public virtual widget {
 public:
  virtual bool is_shop_visible() const = 0;
  virtual qvn_shop_category get_current_category() const = 0;
  virtual ref<widget> get_category_tab(qvn_shop_category category) const = 0;
  // An empty delegate allows everything.
  virtual void set_delegate(shop_delegate delegate) = 0;
  virtual void close() = 0;
};

// The HUD, whose widget is "ui_main".
class hud_service {
 public:
  virtual ~hud_service() = default;

  virtual void set_shop_button_blinking(bool blinking) = 0;
  virtual void set_friends_button_blinking(bool blinking) = 0;
  // While it is set, the HUD's buttons are out of the player's reach.
  virtual void set_lock_ui_out(bool locked) = 0;
  // The category on which the shop opens next.
  virtual void setup_last_open_category(qvn_shop_category category) = 0;
};

}  // namespace brek
