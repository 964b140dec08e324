/*
 * Declares the hub dialog, whose way to the secondary network depends on one optional value that
 * on_init_dialog fills in.
 */
#pragma once

#include <optional>

#include "core/script_dialog.h"
#include "engine/add_friends_params.h"
#include "engine/networks.h"

namespace brek {

// The friends hub: neighbours, Facebook friends, or friends on the device's secondary network.
class ui_add_friends : public script_dialog, public dialog_params<add_friends_params> {
 public:
  // Binds the close button only; the layout and the three ways follow in on_init_dialog.
  explicit ui_add_friends(dialog_context context);

  void on_init_dialog() override;

 private:
  void add_way(std::string_view tag, void (ui_add_friends::*open)());
  void show_google_look();

  void open_invite_friends_dialog();
  void open_invite_facebook_dialog();
  void open_invite_gc_dialog();

  void connect_to_gamecenter_message();
  void switch_network_message();
  void switch_network();

  bool is_on_facebook() const { return params.current_network == "facebook"; }
  // An empty optional compares unequal to a network, so this is false both before on_init_dialog
  // and on a device without a secondary network.
  bool has_google() const { return secondary_network_ == network_id::google_play_services; }

  // Empty when neither Game Center nor Google Play Services is offered; the third way then does
  // nothing.
  std::optional<network_id> secondary_network_;
};

}  // namespace brek
