/*
 * Runs the confirmation of a construction, from the button press to the server's answer. A press
 * resolves the site and the price, then either offers to buy coins or sends the put command. The
 * dialog closes on each of these paths without waiting for the server. What happens on the answer
 * therefore lives in callbacks that carry their own data, and `puts_` remembers the running put
 * beyond the dialog's life.
 */
#include "social/farm/ui_comfirm_build.h"

#include "core/reward_hold.h"
#include "core/server_commands.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/put_command.h"
#include "engine/scene_view.h"
#include "social/numeric_text.h"

namespace brek {
namespace {

std::optional<int> to_number(const number_or_text& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  return parse_number<int>(std::get<std::string>(value));
}

void show_build_fx(services& services, int site_id) {
  if (const field_object* site = services.field().get_object_by_id(site_id))
    services.scene_view().show_build_fx(site->position);
}

}  // namespace

void ui_comfirm_build::on_init_dialog() {
  show_content(params.content, missing_widget::skipped);
  if (const auto button = ui_.find_el("upgrade_button", dialog_))
    button->touch().action = [this] { on_confirm_pressed(); };
  set(prop::caption, "button_label", text("*BrekBuild", "Build"), missing_widget::skipped);
}

void ui_comfirm_build::on_confirm_pressed() {
  const auto id = to_number(params.dlg_object_id);
  const auto price = to_number(params.dlg_price_coins);
  const field_object* site = id ? services_.field().get_object_by_id(*id) : nullptr;
  if (!site || !price) {
    services_.devlog().error(site ? "[ui_comfirm_build] no price" : "[ui_comfirm_build] no build site");
    return dialog_.end_dialog();
  }
  *price > services_.native().coins() ? propose_process_by_gold(*price) : process_confirm_action(*site);
}

void ui_comfirm_build::propose_process_by_gold(int price) {
  dialog_.end_dialog();
  services_.dialogs().show_buy_coins_for_gold(price);
}

// The rewards drop from the button once the server has put the building, so a refusal shows none.
void ui_comfirm_build::process_confirm_action(const field_object& site) {
  // A put already running for this site only closes the dialog, so no second command is sent.
  if (puts_[site.id].under_way()) return dialog_.end_dialog();
  const auto button = dialog_.find_child("upgrade_button");
  std::optional<reward_hold> rewards;
  if (button && site.info) rewards.emplace(services_, site.info->put_rewards);
  const screen_point from = button ? button->screen_rect().center() : screen_point{};
  // Captures the id and not the site or the dialog, as either may be gone when the answer comes;
  // `show_build_fx` looks the site up again.
  const auto built = [&services = services_, id = site.id, rewards, from] {
    if (rewards) rewards->drop_on_screen(from);
    show_build_fx(services, id);
  };
  const auto refused = [rewards] {
    if (rewards) rewards->release();
  };
  auto answers = puts_[site.id].try_start({.success = built, .error = refused});
  if (!answers) return dialog_.end_dialog();
  if (button) button->touch().action = {};
  run_server_command(services_, brek_put_command{site.id, services_.native().room_id()}, std::move(*answers));
  dialog_.end_dialog();
}

}  // namespace brek
