/*
 * Offers three ways to find friends and opens the dialog for the chosen one. on_init_dialog wires
 * the buttons and looks up the secondary network, which then decides the look, the texts and the
 * callbacks of the third way. The costs and the connect callbacks come in with params and are
 * passed on. The neighbours and Facebook ways end this dialog at once, while the third ends it
 * only after the next dialog has opened or the player has agreed to switch.
 */
#include "social/friends/ui_add_friends.h"

#include "core/set_scale_on_press.h"
#include "engine/dialogs.h"
#include "social/friends/friends_params.h"

namespace brek {
namespace {

constexpr std::string_view invite_facebook_file = "ui_invite_facebook.mod";

// Takes the first of the two known networks in the service's order; the result is empty when
// neither is there.
std::optional<network_id> find_secondary_network(const network_service& networks) {
  for (const network_id network : networks.get_secondary_networks()) {
    if (network == network_id::game_center || network == network_id::google_play_services) return network;
  }
  return {};
}

}  // namespace

ui_add_friends::ui_add_friends(dialog_context context) : script_dialog(context) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
}

void ui_add_friends::on_init_dialog() {
  dialog_.load_content("ui_add_friends_dlg");
  add_way("invite_neighbors", &ui_add_friends::open_invite_friends_dialog);
  add_way("invite_facebook", &ui_add_friends::open_invite_facebook_dialog);
  add_way("invite_gc", &ui_add_friends::open_invite_gc_dialog);

  secondary_network_ = find_secondary_network(services_.networks());
  // The network must be stored before this, since has_google reads it.
  if (has_google()) show_google_look();
}

// Ties a button to a member function of this dialog, so the three ways differ only in tag and
// target.
void ui_add_friends::add_way(std::string_view tag, void (ui_add_friends::*open)()) {
  set_scales_on_press(services_, dialog_.find_child(tag), {}, std::bind_front(open, this));
}

void ui_add_friends::show_google_look() {
  // The picture and the label are optional in the layout; a missing one is skipped.
  if (const auto image = dialog_.find_child("image_gc")) {
    image->set_texture_name(ui_.device_picture("invite_google_plus"));
  }
  if (const auto label = dialog_.find_child("label_gc"))
    label->set_caption(text("*BrekGooglePlus", "Google+"));
}

void ui_add_friends::open_invite_friends_dialog() {
  ui_.show_dialog("ui_invite_friends.mod",
                  invite_friends_params{.buddies_limit_increase_cost = params.buddies_limit_increase_cost,
                                        .buddies_suggestion_cost = params.buddies_suggestion_cost,
                                        .buddies_suggestion_timeout = params.buddies_suggestion_timeout});
  dialog_.end_dialog();
}

void ui_add_friends::open_invite_facebook_dialog() {
  if (is_on_facebook()) {
    ui_.show_dialog(invite_facebook_file, invite_facebook_params{.need_GC_friends = false});
  } else {
    // This dialog ends right after the box is shown, so the button gets the callback from params
    // and nothing that refers to this dialog.
    services_.dialogs().show_message_box({.dlg_text = text("*BrekFBConnect", "Facebook connect"),
                                          .button_text = text("*BrekOk", "Ok"),
                                          .on_ok_callback = params.connect_to_facebook});
  }
  dialog_.end_dialog();
}

// Goes through the obstacles in order: no network, not logged in, disabled. The friends list opens
// only past all three.
void ui_add_friends::open_invite_gc_dialog() {
  if (!secondary_network_) return;
  const auto& networks = services_.networks();
  if (!networks.is_secondary_network_logged(*secondary_network_)) {
    connect_to_gamecenter_message();
  } else if (networks.is_secondary_network_disabled(*secondary_network_)) {
    // The network is logged in but disabled, which the player is told as another game having been
    // found.
    switch_network_message();
  } else if (ui_.show_dialog(invite_facebook_file, invite_facebook_params{.need_GC_friends = true})) {
    dialog_.end_dialog();
  }
}

void ui_add_friends::connect_to_gamecenter_message() {
  ui_.show_message_box_ext(
      {.dlg_title = "",
       .dlg_text = has_google() ? text("*BrekGSconnect", "Google+ connect")
                                : text("*BrekGCconnect", "GameCenter connect"),
       .btn1_text = text("*BrekYes", "Yes"),
       .btn2_text = text("*BrekNo", "No"),
       .btn1_callback = has_google() ? params.connect_to_google_service : params.connect_to_gamecenter});
}

// Only Game Center can be switched to; on Google Play Services both buttons just close the prompt.
void ui_add_friends::switch_network_message() {
  ui_.show_message_box_ext(
      {.dlg_title = "",
       .dlg_text = has_google() ? text("*BrekGSGameFound", "Another game was found for Google+")
                                : text("*BrekGCGameFound", "Another game was found for Game Center"),
       .btn1_text = text("*BrekGoToGC", "Go to Game Center"),
       .btn2_text = text("*BrekStayHere", "Stay here"),
       .btn1_callback = has_google() ? callback() : guard([this] { switch_network(); })});
}

void ui_add_friends::switch_network() {
  // The callback lives in this dialog's params, so it is dispatched before the dialog is ended.
  dispatch(is_on_facebook() ? params.connect_to_guest : params.connect_to_facebook);
  dialog_.end_dialog();
}

}  // namespace brek
