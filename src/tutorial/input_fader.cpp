/*
 * Keeps one overlay on the top desktop and decides what becomes of the taps that it reports. The
 * overlay's script calls on_click, which prefers a handler that serves once and otherwise falls
 * back on the lasting click action. The overlay exists only between activate and deactivate, and
 * the setters for holes and focus leave it alone outside that span.
 */
#include "tutorial/input_fader.h"

#include <utility>

#include "engine/concat.h"
#include "engine/devlog.h"
#include "engine/quests.h"
#include "engine/scene_view.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr bool global_draw_fade = false;

}  // namespace

// A second call reuses the overlay. Neither branch touches hole_, so get_hole_center still answers
// with the last hole set.
void input_fader::activate(bool fade) {
  if (!widget_) {
    widget_ = services_.guidance().create_fader(services_.windows().top_desktop());
    widget_->set_script([self = ref<input_fader>(*this)](bool in_hole) { return self->on_click(in_hole); });
  }
  fade ? widget_->set_hole(widget_->rect()) : switch_dim_off();
  widget_->set_visible(true);
}

void input_fader::deactivate() {
  // An empty lambda still counts as a handler: unless set_on_click replaces it, on_click uses it
  // up on the next tap and never reaches the click action.
  on_click_func_ = [] {};
  if (const auto overlay = std::exchange(widget_, {})) overlay->destroy();
}

void input_fader::set_hole_all() {
  // Has to come first, since the next line reads the overlay's rectangle.
  activate(false);
  set_hole(widget_->rect());
}

void input_fader::set_hole(rectangle hole) {
  if (!widget_) return;
  hole_ = hole;
  widget_->set_hole(hole);
  switch_dim_off();
}

void input_fader::set_hole_widget(widget_path path) {
  if (const auto target = find(path)) set_hole(*target);
  switch_dim_off();
}

bool input_fader::focus_on_widget(widget_path path, bool reparent, bool hole) {
  const auto target = find(path);
  return target && focus_on_widget(target, reparent, hole);
}

bool input_fader::focus_on_widget(const ref<widget>& target, bool reparent, bool hole) {
  if (!target) services_.devlog().error("not found widget ");
  if (!target || !widget_) return false;
  widget_->set_focus_widget(target, reparent, hole);
  switch_dim_off();
  // Without a hole, the centre stays that of the hole before.
  if (hole) hole_ = target->screen_rect();
  return true;
}

void input_fader::reset_focus_widget() {
  if (widget_) widget_->set_focus_widget({}, false, false);
  switch_dim_off();
}

void input_fader::grab_field() {
  if (widget_) widget_->set_focus_widget(services_.scene_view().view_widget(), false, false);
}

bool input_fader::on_click(bool in_hole) {
  // Taken out first, so that the handler may arm the next one.
  if (const callback handler = std::exchange(on_click_func_, {})) {
    dispatch(handler);
    return true;
  }
  // True keeps the tap. Under "bypass_hole" a tap in the hole gives false and one outside it true.
  // An empty action keeps the tap and fires nothing.
  if (on_click_event_ == "bypass_hole") return !in_hole;
  if (!on_click_event_.empty())
    services_.quests_processor().fire_quest_event(std::string(on_click_event_), 1);
  return true;
}

// An empty path gives the desktop itself. For {"a", "b"} with no "b" inside "a", the error names
// "/a/b", and the search stops there because the next step would go through an empty reference.
ref<widget> input_fader::find(widget_path path) const {
  ref<widget> found = services_.windows().desktop();
  std::string searched;
  for (const std::string_view tag : path) {
    searched += concat("/", tag);
    found = found->find_child(tag);
    if (found) continue;
    services_.devlog().error("not found widget " + searched);
    break;
  }
  return found;
}

void input_fader::switch_dim_off() {
  if (widget_) widget_->set_draw_fade(global_draw_fade);
}

}  // namespace brek
