/*
 * Keeps the HUD's figures, its home button and its row of side buttons in step with the game. Each
 * update rewrites only the captions whose value has changed, then compares where the buttons were
 * placed with what is wanted now. Two timers hold back arrange_row until both the row and the hand
 * have been quiet long enough.
 */
#include "standin/hud/main_hud.h"

#include <algorithm>

#include "engine/concat.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

constexpr milliseconds settling_time = 1500ms;

}  // namespace

main_hud::main_hud(screen& windows, layout_factory& layouts, game_state& state, const experience& exp)
    : screen_(windows),
      layouts_(layouts),
      state_(state),
      exp_(exp),
      root_(*layouts.create_from_resource("ui_main", windows.desktop())),
      exp_bar_(*root_.find<progress_node>("hud_exp")),
      exp_figures_(*root_.find_child("hud_exp_figures")),
      home_button_(*root_.find_child("button_home")),
      row_(*root_.find_child("hud_buttons")),
      counters_{{*root_.find_child("hud_level"), &game_state::level},
                {*root_.find_child("hud_coins"), &game_state::coins},
                {*root_.find_child("hud_gold"), &game_state::gold}} {
  home_button_.touch().action = [&state] { state.back_home(); };
}

void main_hud::add_button(std::string_view tag, std::string_view picture, callback action,
                          std::function<bool()> is_offered) {
  // The new button starts with placed false, so it stays hidden until arrange_row has given it a
  // place.
  widget& button = *layouts_.create_from_resource("ui_hud_button", row_);
  button.set_tag(tag);
  button.find_child("hud_button_icon")->set_texture_name(picture);
  button.touch().action = std::move(action);
  buttons_.push_back({button, std::move(is_offered)});
}

void main_hud::update(milliseconds elapsed) {
  for (counter& each : counters_) {
    // shown starts at -1, so the first update writes any count from 0 up.
    const int value = (state_.*each.value)();
    if (std::exchange(each.shown, value) != value) each.label.set_caption(std::to_string(value));
  }
  show_experience();
  home_button_.set_visible(!state_.is_user_xml());

  const bool changed =
      std::ranges::any_of(buttons_, [](const auto& each) { return each.placed != is_wanted(each); });
  // Runs only while the row differs from what is wanted. If a button goes and comes back before
  // the row is arranged, the wait is over and nothing moves.
  unsettled_ = changed ? unsettled_ + elapsed : 0ms;
  unaimed_ = is_aimed_at() ? 0ms : unaimed_ + elapsed;
  // The smaller timer decides: a change 1600 ms old and a touch 400 ms ago still leave 1100 ms to
  // wait. The very first update arranges the row without any wait.
  if (std::exchange(is_new_, false) || std::min(unsettled_, unaimed_) >= settling_time) arrange_row();
  const bool at_home = state_.is_user_xml();
  // A button that is no longer wanted hides at once and leaves its gap; one that is newly wanted
  // waits for its place.
  for (const side_button& each : buttons_) each.view.set_visible(at_home && each.placed && is_wanted(each));
}

// So that every reward moves it, however far the next level is.
void main_hud::show_experience() {
  const int needed = exp_.needed();
  // The server may not yet have counted a level that the latest reward reached.
  const int gained = std::min(exp_.gained(), needed);
  // The old pair is returned by value and compared with the one just stored, so equal means
  // unchanged.
  if (std::exchange(exp_shown_, {gained, needed}) == exp_shown_) return;
  exp_bar_.set_range(0, needed);
  exp_bar_.set_pos(gained);
  exp_figures_.set_caption(concat(gained, "/", needed));
}

// The row keeps its places on another farm, where it is hidden.
bool main_hud::is_wanted(const side_button& button) { return !button.is_offered || button.is_offered(); }

// A finger is down anywhere, or the mouse is over the row.
bool main_hud::is_aimed_at() const {
  const auto& pointer = screen_.touch().pointer();
  return screen_.touch().captured() || (pointer && row_.screen_rect().contains(*pointer));
}

void main_hud::arrange_row() {
  double x = 0;
  for (side_button& each : buttons_) {
    each.placed = is_wanted(each);
    each.view.set_x(x);
    // A button that is not wanted takes no room. With a width of 100 the places are 0, 112 and
    // 224, and the next button shares the x of one left out, which is hidden.
    if (each.placed) x += each.view.rect().w * 1.12;
  }
}

}  // namespace brek::standin
