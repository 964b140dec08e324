/*
 * Declares the dialog that shows one farm's market and follows the player to the next. The
 * engine's calls to update_dialog and on_timer lead to update_form, while taps on boxes go to the
 * handlers for free, sold, on sale and control boxes. The flags at the end carry requests from
 * taps and farm changes over to the next rebuild.
 */
#pragma once

#include <map>
#include <string>

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "engine/market.h"
#include "trade/market/box_grid.h"
#include "trade/market/market_friends.h"
#include "trade/market/market_navigation.h"

namespace brek {

// The market of the farm on view, as a row of boxes. It stays open while the player moves between farms.
class ui_market : public script_dialog {
 public:
  explicit ui_market(dialog_context context);

  void on_init_dialog() override;
  void update_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  // Tells draw_slot whether a box comes from a rebuild or is redrawn after a purchase, which
  // decides if a visitor's tap scrolls to it.
  enum class drawing { first, after_purchase };

  void on_close_button_action();
  void update_form();
  bool is_list_touched() const;
  void rebuild_list();
  void scroll_to_first();
  void scroll_to_box(int number);

  box_grid grid() const;
  ref<widget> create_cell(list_view& list, int index, rectangle rect);
  void create_box_item(int number, box_role role, widget& box);
  void draw_control_box(int number, box_role role, widget& box);
  void draw_slot(int slot, widget& box, drawing which);

  // The taps, in ui_market_actions.cpp.
  void set_need_update_form() { need_update_form_ = true; }
  // Handed to the navigation as its hook, so it decides on taps on the two market buttons.
  bool allows_tap(widget& button);
  void on_free_box_tap(int slot);
  void on_sale_box_tap(int slot, int product_id, widget& box);
  void on_sold_box_tap(int slot, widget& box);
  void on_control_box_tap(int number, box_role role, widget& button);
  void open_slot_dialog(std::string_view module_name, int slot);
  void buy(int slot, int product_id, widget& box);
  void try_to_add_slot();
  void open_invite_friends_dialog();

  bool is_own_farm() const;
  // Relies on the friends being cached, and falls to 0 or below once there are enough of them.
  int need_count_friend_to_unlock() const { return market_.count_friends_to_unlock() - friends_.count(); }

  market_service& market_;
  // Must stay declared before navigation_, which is built with a reference to it.
  market_friends friends_;
  market_navigation navigation_;
  ref<list_view> list_;
  std::string last_owner_id_;
  // Starts true, so the first update_dialog builds the form without waiting for a second call.
  bool need_update_form_ = true;
  // Starts true, so the first rebuild shows the first box.
  bool farm_changed_ = true;
  bool slot_added_ = false;
  bool rebuild_held_ = false;  // Until the finger has left the list.
  bool is_tutorial_mode_ = false;
  single_request adding_slot_;
  // One request per slot, so purchases from different boxes are tracked apart.
  std::map<int, single_request> buying_;  // By slot.
};

}  // namespace brek
