/*
 * Builds a bubble from a layout, hangs it on an NPC and fits it around a text. The constructor
 * checks that the named parts exist before bubble_settings looks them up, so later calls test just
 * the widget handle. Fitting works by growth: label and background change by the same amount, and
 * a placing step then shifts the parts to meet the tail.
 */
#include "tutorial/npc_bubble.h"

#include "core/widget_part.h"
#include "engine/device.h"
#include "engine/dialogs.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr auto label_tag = "description_text_label";

// The origin stays fixed, so the change goes to the far edges; a negative growth shrinks the
// widget.
void grow(widget& target, screen_point growth) {
  const rectangle rect = target.rect();
  target.set_rect({rect.x, rect.y, rect.w + growth.x, rect.h + growth.y});
}

}  // namespace

npc_bubble::npc_bubble(services& services, brek_npc_interactive_object& npc, const npc_bubble_params& params)
    : services_(&services),
      widget_(services.json_ui_manager().create_from_resource("ui_tutorial_npc_bubble",
                                                              services.windows().top_desktop())) {
  if (!widget_) return;
  npc.attach_widget(*widget_, {0, 0, 3}, params.left);
  for (const auto* tag : {label_tag, "bg", "tr_right", "tr_left", "tr_bottom_left", "tr_bottom_right"}) {
    // The handle turns empty with its widget, so the next line leaves the constructor after a
    // missing part.
    if (!widget_->find_child(tag)) destroy();
    if (!widget_) return;
  }
  bubble_settings(params);
}

npc_bubble& npc_bubble::operator=(npc_bubble&& other) noexcept {
  destroy();
  services_ = other.services_;
  // Emptying the other handle keeps its destructor from destroying the widget that has just moved
  // here.
  widget_ = std::exchange(other.widget_, {});
  return *this;
}

void npc_bubble::destroy() {
  if (widget_) widget_->destroy();
}

void npc_bubble::set_text(std::string_view text) {
  if (widget_) part(*widget_, label_tag).set_caption(text);
}

void npc_bubble::bubble_settings(const npc_bubble_params& params) {
  if (!widget_) return;
  part(*widget_, "tr_right").set_visible(params.left && params.side);
  part(*widget_, "tr_left").set_visible(!params.left && params.side);
  part(*widget_, "tr_bottom_left").set_visible(params.left && !params.side);
  part(*widget_, "tr_bottom_right").set_visible(!params.left && !params.side);

  widget& label = part(*widget_, label_tag);
  const screen_size text = services_->dialogs().calc_text_size(params.text, label);
  const double margin = services_->device().is_tablet ? 32 : 10;
  // A text 180 wide with margin 10 in a label 150 wide gives a growth of 40. The same text again
  // gives 0, as the label is then 190 wide.
  const screen_point growth{text.w + margin - label.rect().w, text.h + margin - label.rect().h};
  grow(label, growth);
  grow(part(*widget_, "bg"), growth);
  params.side ? place_beside_tail(params.left, growth, margin)
              : place_above_tail(params.left, growth, margin);
  label.set_caption(params.text);
}

void npc_bubble::place_beside_tail(bool left, screen_point growth, double margin) {
  widget& body = part(*widget_, "bg");
  widget& tail = part(*widget_, left ? "tr_right" : "tr_left");
  const double overlap = margin / (services_->device().is_phone ? 2 : 3);
  tail.set_y(0);
  tail.set_x(left ? widget_->rect().w - tail.rect().w : 0);
  // The body has already grown by growth.y from its origin, so moving it back by as much keeps its
  // far edge in place.
  body.move_by({0, -growth.y});
  // With a tail at x 280, a body 200 wide and an overlap of 5, the body lands at 85 and ends at
  // 285, 5 inside the tail.
  body.set_x(left ? tail.rect().x - body.rect().w + overlap : tail.rect().w - overlap);
}

void npc_bubble::place_above_tail(bool left, screen_point growth, double margin) {
  // Acts when the height shrinks by more than the margin: a growth of -30 with margin 10 moves the
  // body by 20.
  if (growth.y < -margin) part(*widget_, "bg").move_by({0, -growth.y - margin});
  if (growth.x < 0) part(*widget_, left ? "tr_bottom_left" : "bg").move_by({growth.x, 0});
}

}  // namespace brek
