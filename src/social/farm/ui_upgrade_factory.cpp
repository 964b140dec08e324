/*
 * Shows how far a production building is from its next level, by the last parsed server record or
 * by a running estimate. fetch_factory copies the record into factory_ and info_,
 * show_server_state draws from them, and on_timer carries the figures on through show_reckoning.
 * Stars, panels and cells follow shown_level_, which may run ahead of level(). Fetching and
 * show_server_state have to come before the cells are built, since create_cell reads info_ and
 * shown_level_.
 */
#include "social/farm/ui_upgrade_factory.h"

#include "core/server_commands.h"
#include "core/text.h"
#include "engine/controls.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/windows.h"
#include "social/farm/level_bonuses.h"

namespace brek {
namespace {

constexpr std::string_view spinboard_tag = "upgrade_factory_spinboard";
constexpr int text_popup = 4;

}  // namespace

ui_upgrade_factory::ui_upgrade_factory(dialog_context context)
    : script_dialog(context), parse_time_(services_.levels().last_parse_time()) {
  bind_action("close_button", [this] { dialog_.end_dialog(); });
  bind_action("donate_button", [this] { on_donate_button_action(); });
  bind_delegate(spinboard_tag,
                {[] { return max_building_level; }, std::bind_front(&ui_upgrade_factory::create_cell, this)});
}

void ui_upgrade_factory::on_init_dialog() {
  load_layout("ui_upgrade_factory");
  if (!fetch_factory()) return;
  ui_.set_texture("object_image", info_.icon_path, dialog_);
  ui_.set_caption("title", info_.description, dialog_);
  show_server_state();
  cells().on_create();
  cells().callbacks().touch_up = [this] { services_.dialogs().hide_popup(); };
}

void ui_upgrade_factory::update_dialog() {
  if (!fetch_factory()) return;
  show_server_state();
  cells().update_content();
}

void ui_upgrade_factory::on_timer(milliseconds /*tick*/) {
  if (level() >= max_building_level) return;
  const milliseconds timeout = factory_.next_upgrade_level_timeout;
  if (factory_.crafting_items_count == 0) {
    // One redraw after production stops puts the record's own remaining time back in place of the
    // estimate. The exchange lowers the flag, so later idle ticks draw nothing.
    if (std::exchange(need_last_tick_, false)) show_progress(timeout, info_.next_level_time);
    return;
  }
  if (const milliseconds parsed = services_.levels().last_parse_time(); parsed > parse_time_) {
    // A newer parse renews the starting time and the record together, and the estimate resumes
    // from them on the next tick.
    parse_time_ = parsed;
    fetch_factory();
    return;
  }
  need_last_tick_ = true;
  // The timeout is counted from parse_time_: 60 s, with the clock 20 s past the parse, leaves 40
  // s.
  show_reckoning(timeout - (services_.clock().tick_count_msec() - parse_time_));
}

bool ui_upgrade_factory::fetch_factory() {
  auto found = services_.levels().get_object_level_progress(params.factory_object_id);
  if (!found) {
    services_.devlog().error("[ui_upgrade_factory] no factory_object");
    dialog_.end_dialog();
    return false;
  }
  factory_ = std::move(*found);
  if (!factory_.object_info) services_.devlog().error("[ui_upgrade_factory] no object_info");
  // Without object info the dialog stays open and works with an empty factory_info.
  info_ = factory_.object_info.value_or(factory_info{});
  return true;
}

void ui_upgrade_factory::show_server_state() {
  shown_level_ = level();
  show_max_level_panels();
  show_level_stars();
  ui_.set_caption("message",
                  level() >= max_building_level
                      ? text("*BrekUpgradeFactoryMessageMaxLevel", "Maximum level")
                      : text("*BrekUpgradeFactoryMessageUpLevel",
                             "Produced goods and increases the level of the building"),
                  dialog_);
  show_progress(factory_.next_upgrade_level_timeout, info_.next_level_time);
}

// This can run on tick after tick past the end of a level, so the cells are rebuilt only when
// shown_level_ changes.
void ui_upgrade_factory::show_reckoning(milliseconds time_left) {
  if (time_left > 0ms) return show_progress(time_left, info_.next_level_time);

  // The level is complete, although the server has not said so yet.
  if (std::exchange(shown_level_, level() + 1) != level() + 1) cells().update_content();
  // Time past the end already counts towards the following level: with time_left at -10 s and a
  // total of 300 s, 290 s remain and the bar stands at 10. With a total of zero no time is left to
  // show, and the panels are set from shown_level_ instead.
  const milliseconds total = info_.produce_next_level_time;
  if (total > 0ms) show_level_stars();
  time_left += total;
  time_left > 0ms ? show_progress(time_left, total) : show_max_level_panels();
}

void ui_upgrade_factory::show_progress(milliseconds time_left, milliseconds total) {
  // With 40 s left of 100 s, 60 s are done: the bar spans 0 to 100 and stands at 60.
  const milliseconds done = total - time_left;
  if (const auto bar = dialog_.find<progress_bar>("progress_bar")) {
    bar->set_range(0, seconds(total).count());
    bar->set_pos(seconds(done).count());
  }
  ui_.set_caption("progress_label",
                  concat(ui_.str_time(rounded_up(done), true), " / ", ui_.str_time(rounded_up(total))),
                  dialog_);
  // The price follows the time on show, and on_donate_button_action checks the player's gold
  // against this same figure.
  cost_accelerate_ = services_.native().get_cost_accelerate(time_left);
  ui_.set_caption("send_bucks_label", cost_accelerate_, dialog_);
}

void ui_upgrade_factory::show_level_stars() const {
  light_stars(dialog_, "star", "_now_level", shown_level_);
}

void ui_upgrade_factory::show_max_level_panels() const {
  ui_.show("three_stars", shown_level_ >= max_building_level, dialog_);
  ui_.show("bg_progress", shown_level_ < max_building_level, dialog_);
}

void ui_upgrade_factory::light_stars(const ref<widget>& parent, std::string_view prefix,
                                     std::string_view suffix, int lit) const {
  // Widget names count from 1: the second star is star2_now_level in the dialog and small_star2 in
  // a cell.
  for (int star = 1; star <= max_building_level; ++star)
    ui_.set_texture(concat(prefix, star, suffix), star <= lit ? "icon_star_48" : "icon_star_48_in", parent);
}

list_view& ui_upgrade_factory::cells() const { return part<list_view>(spinboard_tag); }

ref<widget> ui_upgrade_factory::create_cell(list_view& spinboard, int index, rectangle rect) {
  auto cell = services_.json_ui_manager().create_widget(spinboard, "pell_widget", rect);
  ui_.load_content("ui_upgrade_factory_cell", *cell);
  cell->set_rect(rect);

  const auto [kind, percent] = level_bonuses(info_.crafting_group).at(static_cast<std::size_t>(index));
  if (const auto area = cell->find_child("popup_widget")) {
    const qvn_brek_popup_params popup{
        .alert_text = format_text(text(kind.alert_key, kind.default_alert), percent), .type = text_popup};
    area->touch().press_action = [this, area, popup] { services_.dialogs().show_popup(*area, popup); };
  }
  light_stars(cell, "small_star", "", index + 1);
  ui_.set_texture("bonus_image", kind.image, cell);
  ui_.set_texture("small_object_image", kind.object_image.empty() ? info_.icon_path : kind.object_image,
                  cell);
  ui_.set_caption("percent", concat("+", percent, "%"), cell);
  // Cell 0 stands for level 1. With shown_level_ at 1 it keeps its colours, while the cells from
  // index 1 on are greyed.
  if (shown_level_ <= index) grey_out(*cell);
  return cell;
}

void ui_upgrade_factory::grey_out(widget& cell) const {
  const auto face = cell.find_child("back_button");
  if (!face) return services_.devlog().error("not found back_button");
  // The grey widget is a child of the cell and as large as the cell, and the cell's face is moved
  // under it.
  const rectangle whole_cell{0, 0, cell.rect().w, cell.rect().h};
  face->set_parent(*services_.json_ui_manager().create_widget(cell, "pell_grayscaled", whole_cell));
}

// Until the server has answered, the price on show is that of the level being bought, so a second tap would
// pay for the next level unseen.
void ui_upgrade_factory::on_donate_button_action() {
  auto answers = speed_up_.try_start();
  if (!answers) return;
  // A player short of gold loses the dialog and no command is sent. The command itself carries the
  // building and the room, but not the price.
  if (!ui_.check_enough_money(cost_accelerate_, currency::gold)) return dialog_.end_dialog();
  run_server_command(
      services_,
      brek_crafting_level_accelerate_command{params.factory_object_id, services_.native().room_id()},
      std::move(*answers));
}

}  // namespace brek
