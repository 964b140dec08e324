#include "social/farm/ui_comfirm_build.h"

#include "core/server_commands.h"
#include "engine/country_view.h"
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

void ui_comfirm_build::process_confirm_action(const field_object& site) {
  auto answers = puts_[site.id].try_start(
      {.success = [&services = services_, id = site.id] { show_build_fx(services, id); }});
  if (!answers) return dialog_.end_dialog();
  // The rewards drop at the press, without waiting for the server.
  if (const auto button = dialog_.find_child("upgrade_button"); button && site.info) {
    services_.country_view().show_artifacts_drop_on_screen(site.info->put_rewards,
                                                           button->screen_rect().center());
    button->touch().action = {};
  }
  run_server_command(services_, brek_put_command{site.id, services_.native().room_id()}, std::move(*answers));
  dialog_.end_dialog();
}

}  // namespace brek
