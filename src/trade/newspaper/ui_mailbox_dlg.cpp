/*
 * Runs the newspaper: it loads the ads, builds a book of pages from them and reacts to taps on the
 * cells. The book asks for its pages through a delegate, and each page maps its places to indexes
 * in ads_info_ and records the cells in cell_items_. Advertisers' profiles are queried once the
 * book stands, and their arrival refills the recorded cells. Closing may have to wait for a
 * running command, in which case the timer completes it.
 */
#include "trade/newspaper/ui_mailbox_dlg.h"

#include "core/generic_animators.h"
#include "core/server_commands.h"
#include "core/set_scale_on_press.h"
#include "core/text.h"
#include "engine/device.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/windows.h"
#include "trade/newspaper/ad_cell.h"

namespace brek {
namespace {

constexpr int available_level = 3;
constexpr int first_open_page = 2;

}  // namespace

// The set of visited ads belongs to the caller and must outlive the dialog; through it an ad stays
// marked the next time the newspaper is opened with the same set.
ui_mailbox_dlg::ui_mailbox_dlg(dialog_context context, visited_ads& selected_item_ids)
    : script_dialog(context),
      selected_item_ids_(selected_item_ids),
      format_(services_.device().is_tablet ? tablet_pages : phone_pages),
      friends_(ui_) {
  bind_action("close_button", [this] {
    dialog_.play_sound("button_click");
    close_dlg();
  });
}

void ui_mailbox_dlg::on_init_dialog() {
  friends_.cache_friends();
  if (services_.native().level() < available_level) {
    ui_.show_message_box(
        format_text(text("*BrekMailboxNotAvailable", "Mailbox is available on %d level"), available_level));
    return close_dlg();
  }
  dialog_.play_sound("mail_paper");
  // Read before any cell is built, because create_facebook_cell chooses its tap handler by it.
  is_tutorial_mode_ = services_.quests_processor().is_tutorial_mode();

  load_layout("ui_mailbox_dlg");
  // The layout must contain this widget, as it is used without a test from here on.
  paper_ = dialog_.find<book_view>("paper");
  paper_->set_visible(false);
  paper_->set_current_page_changed_action([this] { dialog_.play_sound("mail_paper"); });
  if (const auto spinner = dialog_.find_child("circle_progress")) {
    spinner->set_visible(true);
    spinner->set_ready_progress_as_indicator();
    // A picture that never arrives, so that the indicator turns until the book is shown.
    spinner->set_remote_texture("unknown_texture_name");
  }

  // The load ends before its callback runs, so that a book which fails to build cannot keep the newspaper
  // open for good.
  auto answers = loading_ads_.try_start(
      {.success = guard([this] { on_success_get_ads(); }), .error = guard([this] { on_error_get_ads(); })});
  // The command is sent only if the tracker has handed out callbacks, which also keeps a second
  // load from overlapping the first.
  if (answers) {
    run_server_command(services_, brek_newspaper_get_ads_command{services_.native().room_id()},
                       std::move(*answers));
  }
}

void ui_mailbox_dlg::on_success_get_ads() {
  ads_info_ = collect_entries(services_);
  global_item_count_ = static_cast<int>(ads_info_.size());
  create_book();

  auto user_ids = advertisers_to_query(ads_info_, format_);
  if (user_ids.empty()) return;
  // The action is registered before the query is sent, so that a quick answer finds it in place.
  services_.friends().set_action_on_query_users_complete(guard([this] { actualize_paper_adv(); }));
  services_.friends().query_users_by_id(std::move(user_ids));
}

void ui_mailbox_dlg::on_error_get_ads() {
  ui_.show_message_box("Газета недоступна");
  close_dlg();
}

void ui_mailbox_dlg::create_book() {
  paper_->set_visible(true);
  // The delegate comes before on_create, so that the book can already ask for its page count and
  // pages.
  paper_->set_delegate(
      {[this] { return format_.page_count(global_item_count_); },
       [this](book_view& book, int index, rectangle rect) { return create_book_page(book, index, rect); }});
  paper_->on_create();
  paper_->set_current_page(first_open_page, true);
  ui_.show("circle_progress", false, dialog_);
}

ref<widget> ui_mailbox_dlg::create_book_page(book_view& book, int index, rectangle rect) {
  auto page = services_.json_ui_manager().create_widget(book, "pell_widget", rect);
  ui_.load_content(index == 0 ? "newspaper_first_page" : "ui_mailbox_cell", *page);
  page->set_tag(concat("page_", index));
  // The cover has no cells, so entries start on page 1.
  if (index == 0) return page;

  for (int place = 0; place < format_.items_on_page; ++place) {
    // With 2 items on a page, page 3 starts at entry (3 - 1) * 2 = 4, and its second place,
    // cell_2, shows entry 5.
    const auto entry_index = static_cast<std::size_t>((index - 1) * format_.items_on_page + place);
    const auto cell = page->find_child(concat("cell_", place + 1));
    // An entry that already has a live cell ends the filling of this page. Once that cell is
    // destroyed its ref is empty, and a page built again can take the entry over.
    if (!cell || cell_items_[entry_index]) break;
    cell_items_[entry_index] = cell;
    create_cell(*cell, entry_index);
  }
  return page;
}

void ui_mailbox_dlg::create_cell(widget& cell, std::size_t entry_index) {
  // The even page count usually leaves more places than entries, and the spare cells are hidden.
  if (entry_index >= ads_info_.size()) return cell.set_visible(false);
  const newspaper_entry& entry = ads_info_[entry_index];
  if (const auto* offer = std::get_if<deal_offer>(&entry)) return create_material_promotion(cell, *offer);
  if (const auto* ad = std::get_if<newspaper_ad>(&entry)) return create_ad_cell(cell, *ad);
  // Whatever is neither a deal nor an ad lands here, so a new kind of entry needs its own test
  // above.
  create_facebook_cell(cell);
}

void ui_mailbox_dlg::create_ad_cell(widget& cell, const newspaper_ad& ad) {
  ui_.load_content("newspaper_news_container", cell);
  fill_ad_cell(ui_, friends_, cell, ad, selected_item_ids_.contains(ad.id));
  set_scales_on_press(services_, cell, {}, [this, &cell, ad] { on_ad_released(cell, ad); });
}

void ui_mailbox_dlg::create_facebook_cell(widget& cell) {
  ui_.load_content("newspaper_fb_container", cell);
  if (is_tutorial_mode_)
    return set_scales_on_press(services_, cell, [this, &cell] { show_unavailable(cell); });
  set_scales_on_press(services_, cell, {}, [this] { services_.newspaper().show_facebook_page(); });
}

void ui_mailbox_dlg::actualize_paper_adv() {
  for (const auto& [index, cell] : cell_items_) {
    // Hidden cells are recorded too, with indexes past the end of ads_info_, hence the bounds
    // test. Cells that are gone and entries that are not ads are passed over.
    const auto* ad = index < ads_info_.size() ? std::get_if<newspaper_ad>(&ads_info_[index]) : nullptr;
    if (ad && cell) fill_ad_cell(ui_, friends_, *cell, *ad, selected_item_ids_.contains(ad->id));
  }
}

void ui_mailbox_dlg::on_ad_released(const widget& cell, const newspaper_ad& ad) {
  if (is_tutorial_mode_) return show_unavailable(cell);
  if (!paper_->is_slight_angel() || paper_->get_last_touch_page() != paper_->get_current_page()) return;

  // Recorded only after the tests above, so a release that they reject does not mark the ad as
  // visited.
  selected_item_ids_.insert(ad.id);
  if (const auto market = services_.dialogs().create_script_dialog(module_file("ui_market")))
    market->do_modal();
  // The visit goes ahead even if the market dialog could not be created.
  services_.native().visit_friend(ad.user_id);
  close_dlg();
}

void ui_mailbox_dlg::show_unavailable(const widget& cell) const {
  services_.dialogs().show_unavailable_tooltip(cell.screen_rect().center());
}

void ui_mailbox_dlg::close_dlg() {
  // The request to close is only noted while a command is running; on_timer then ends the dialog
  // once the command is done.
  if (need_await_command_end()) {
    need_close_dialog_ = true;
    return;
  }
  // The animation on the book can still hold the delayed remove_deal, so it is stopped before the
  // dialog ends.
  stop_animate(services_, paper_);
  dialog_.end_dialog();
}

void ui_mailbox_dlg::on_timer(milliseconds /*tick*/) {
  if (need_await_command_end() || !need_close_dialog_) return;
  stop_animate(services_, paper_);
  dialog_.delay_destroy_dialog();
}

}  // namespace brek
