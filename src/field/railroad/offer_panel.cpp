/*
 * Switches the panel between an empty state and a selected open box, and decides which of its two
 * buttons may be pressed. Both show methods end in update_offer_help_button, which gathers the
 * conditions for asking friends, and allow_help applies the answer to the button, its mark and its
 * label. The platform dialog sets what the buttons do.
 */
#include "field/railroad/offer_panel.h"

#include "engine/concat.h"
#include "engine/strings.h"
#include "field/railroad/item_popup.h"
#include "field/railroad/reward_slots.h"

namespace brek {
namespace {

constexpr reward_slots box_rewards{"offer_panel_reward_", "offer_panel_reward_image_", 2};
constexpr rgba enough_color{0, 0, 0, 1};
constexpr rgba shortage_color{0.62, 0.14, 0, 1};
// Its first letter is Cyrillic.
constexpr std::string_view counter_tag = "сounter";

}  // namespace

offer_panel::offer_panel(ui_utils& ui, widget& panel, bool is_own_field)
    : ui_(ui), panel_(panel), is_own_field_(is_own_field) {
  // The width is read once, before allow_help first changes it, and later widths are derived from
  // this value.
  if (const auto label = panel.find_child("help_label")) help_label_width_ = label->rect().w;
  ui.show("help_button", is_own_field, panel_);
  if (is_own_field) return;

  ui.set_caption("send_label", ui.engine().strings().load("*BrekHelpingNow", "Assist"), panel_);
  const auto fill = panel.find_child("send_button");
  const auto help = panel.find_child("help_button");
  // Without a help button the fill button moves to the middle between the two: with x at 100 and
  // 300 it lands at 200.
  if (fill && help) fill->set_x((fill->rect().x + help->rect().x) / 2);
}

void offer_panel::show_nothing(int remaining_requests) {
  show_goods(false);
  set_rewards(ui_, panel_, box_rewards, {});
  lock_fill_button();
  update_offer_help_button(false, remaining_requests);
}

void offer_panel::show_box(const cargo_box& box, int available, int remaining_requests) {
  show_goods(true);
  ui_.set_texture("goods_image", box.picture.image, panel_);
  show_popup_while_held(ui_, panel_->find_child("goods_touch"), panel_->find_child("goods_image"),
                        box.cargo_id);
  if (const auto label = panel_->find_child("goods_available_label")) {
    label->set_caption(to_text(available));
    // Having exactly the needed count is enough: 5 of 5 keeps the normal colour, 4 of 5 turns it.
    label->set_text_color(available < box.count ? shortage_color : enough_color);
  }
  ui_.set_caption("goods_need_label", concat("/", box.count), panel_);
  set_rewards(ui_, panel_, box_rewards, {.exp = box.rewards.exp, .coins = box.rewards.coins});

  // On a friend's field a box can be filled only where help was asked for.
  ui_.activate("send_button", is_own_field_ || box.type == box_type::help, panel_);
  update_offer_help_button(box.type == box_type::regular, remaining_requests);
}

void offer_panel::show_goods(bool shown) {
  ui_.show("info_label", !shown, panel_);
  ui_.show_all({"goods_touch", "goods_image", "goods_available_label", "goods_need_label"}, shown, panel_);
}

void offer_panel::update_offer_help_button(bool is_regular, int remaining_requests) {
  // At zero or below the old caption stays, and the next line locks the help button.
  if (remaining_requests > 0) ui_.set_caption("count_label", remaining_requests, panel_);
  allow_help(is_own_field_ && is_regular && remaining_requests > 0);
}

void offer_panel::allow_help(bool allowed) {
  ui_.activate("help_button", allowed, panel_);
  ui_.show_all({"exclamation", counter_tag}, allowed, panel_);

  // Without the mark, the label takes its room.
  const auto label = panel_->find_child("help_label");
  const auto mark = panel_->find_child("exclamation");
  // Starting from the stored width keeps repeated calls from widening the label further: with a
  // label of 100 and a mark of 20, the width is 124 without the mark and 100 with it.
  if (label && mark) label->set_width(help_label_width_ + (allowed ? 0 : 1.2 * mark->rect().w));
}

}  // namespace brek
