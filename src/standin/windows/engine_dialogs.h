/*
 * Declares the service through which the game and the engine put up dialogs, notices, popups and
 * tooltips. Requests for a module go through open_prepared, notices end in show_box, and two
 * dialogs are handed to openers that other parts set. The service keeps references to its popup,
 * the popup's owner and its tooltip, so update has to be called regularly to clear them away.
 */
#pragma once

#include <functional>

#include "engine/dialogs.h"
#include "engine/strings.h"
#include "standin/game_host.h"
#include "standin/windows/dialog_node.h"

namespace brek::standin {

// Opens the game's dialog modules, and shows the engine's own boxes, its item popup and its tooltips.
class engine_dialogs : public part, public dialog_service {
 public:
  engine_dialogs(screen& windows, layout_factory& layouts, string_table& strings, journal& sounds,
                 game_host& game)
      : screen_(windows), layouts_(layouts), strings_(strings), journal_(sounds), game_(game) {}

  // A window on the desktop that still needs its script.
  dialog_node& create_window();
  // Makes the window and its module but does not open it; the caller does that with do_modal. The
  // result is empty if the module cannot be loaded.
  ref<dialog_window> create_script_dialog(std::string_view file_name) override;

  // Opens a dialog module by its name, as the engine does on a tap.
  ref<dialog_window> open(std::string_view module_name);
  template <class Params>
  ref<dialog_window> open(std::string_view module_name, Params params) {
    // The parameters are moved out here, which is sound because open_prepared calls this at most
    // once, before the dialog opens. If the module does not load, they are dropped.
    return open_prepared(module_name, [&](dialog_window& dialog) { dialog.set_params(std::move(params)); });
  }

  void show_message_box(native_message_box_params params) override;
  void show_not_enought_gold_dialog() override { show_notice("ui_not_enough_gold", "*EngineNotEnoughGold"); }
  void show_add_bucks_dialog() override { show_notice("ui_add_bucks", "*EngineAddBucks"); }
  void show_add_coins_dialog() override { show_notice("ui_add_coins", "*EngineAddCoins"); }
  void show_buy_coins_for_gold(int coins) override;

  void show_orders_dialog() override { open("ui_orders"); }
  // This dialog and the shed one need parameters that this class does not know, so the call is
  // passed to the opener.
  void show_platform_dialog() override { dispatch(platform_opener); }
  void show_shed_overfill_dialog(shed_kind shed) override { dispatch(shed_overfill_opener, shed); }

  void show_popup(widget& over, const qvn_brek_popup_params& popup) override;
  void hide_popup() override;
  void show_tooltip(std::string_view text, screen_point at) override;
  void show_unavailable_tooltip(screen_point at) override {
    show_tooltip(strings_.load("*EngineUnavailable"), at);
  }
  void button_blinking(widget& button, bool blinking) override { node_of(button).blinks = blinking; }

  screen_size calc_text_size(std::string_view text, widget& label) override;
  int get_price_in_gold(const object_info& item) const override { return item.price_in_gold; }
  bool is_intro_movie_playing() const override { return intro_movie_playing; }

  void update(milliseconds elapsed) override;

  // Set by the parts that know those dialogs' parameters.
  callback platform_opener;
  std::function<void(shed_kind)> shed_overfill_opener;
  // Set from outside; this class just reports it.
  bool intro_movie_playing = false;

 private:
  ref<dialog_window> open_prepared(std::string_view module_name,
                                   const std::function<void(dialog_window&)>& prepare);
  void show_box(std::string_view tag, native_message_box_params params);
  // Looks up the title and the text by the key and adds the detail to the text, so an empty detail
  // leaves the text as it is.
  void show_notice(std::string_view tag, std::string_view key, std::string_view detail = {});
  ref<widget> show_note(std::string_view tag, std::string_view text, screen_point above);

  // These five are borrowed and have to outlive the service.
  screen& screen_;
  layout_factory& layouts_;
  string_table& strings_;
  journal& journal_;
  game_host& game_;
  ref<widget> popup_;
  // Once this is empty, update takes the popup down.
  ref<widget> popup_owner_;
  ref<widget> tooltip_;
  // Starts again with every new tooltip.
  milliseconds tooltip_left_{};
};

}  // namespace brek::standin
