#include "standin/windows/screen.h"

#include <cmath>

#include "engine/guidance.h"
#include "standin/windows/dialog_node.h"

namespace brek::standin {

screen::screen(const content& data, const device_profile& device, const text_measurer& metrics, log_book& log)
    : content_(data),
      device_(device),
      metrics_(metrics),
      log_(log),
      root_(*this),
      desktop_(&add_desktop("desktop")),
      top_desktop_(&add_desktop("top_desktop")),
      animations_(log),
      touch_(*this) {}

// Closing first makes it safe for a dying callback to use its widgets.
screen::~screen() {
  root_.clear_children();
  end_frame();
}

node& screen::add_desktop(std::string_view tag) {
  node& added = root_.add();
  added.set_tag(tag);
  added.set_rect({0, 0, device_.screen.w, device_.screen.h});
  return added;
}

void screen::close_all_modals() {
  const auto open = dialogs();
  for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog) {
    if (*dialog && (*dialog)->is_modal()) (*dialog)->end_dialog();
  }
}

void screen::update(milliseconds elapsed) {
  time_ += elapsed;
  touch_.update(elapsed);
  animations_.update(elapsed);
  // By index, since an update may add to the list.
  for (std::size_t index = 0; index < updated_.size(); ++index) {
    if (const auto target = updated_[index]) log_.attempt([&] { target->update(elapsed); });
  }
}

void screen::end_frame() {
  // Freeing a dialog may destroy further widgets.
  while (!closed_.empty()) std::exchange(closed_, {}).clear();
  std::erase_if(updated_, [](const auto& each) { return !each; });
  std::erase_if(dialogs_, [](const auto& each) { return !each; });
}

void screen::discard_dialogs() {
  for (const auto& dialog : dialogs()) {
    if (dialog) dialog->node::destroy();
  }
  end_frame();
}

void screen::paint(canvas& target) const { root_.paint(target); }

node* screen::hit_test(screen_point point) const {
  node* hit = top_desktop_->hit_test(point);
  return hit ? hit : desktop_->hit_test(point);
}

ref<widget> screen::widget_at(screen_point point) const {
  const auto& overlays = top_desktop_->children();
  for (auto overlay = overlays.rbegin(); overlay != overlays.rend(); ++overlay) {
    if (dynamic_cast<const brek_tutorial_fader*>(overlay->get())) continue;
    if (node* hit = (*overlay)->hit_test(point)) return *hit;
  }
  node* hit = desktop_->hit_test(point);
  return hit ? ref<widget>(*hit) : ref<widget>();
}

// The finger reaches a cell's button, a page, or the dialog between two cells: the wheel goes to the list
// or book around it, within the dialog or panel that was reached and never behind it.
bool screen::turn_wheel(screen_point point, int notches) const {
  for (node* each = hit_test(point); each; each = each->parent_node()) {
    if (each->turn_wheel(point, notches)) return true;
    if (each->parent_node() == desktop_ || each->parent_node() == top_desktop_) return false;
  }
  return false;
}

std::vector<ref<dialog_node>> screen::dialogs() const {
  auto open = dialogs_;
  std::erase_if(open, [](const auto& each) { return !each; });
  return open;
}

void screen::add_dialog(dialog_node& dialog) {
  dialogs_.emplace_back(dialog);
  keep_updated(dialog);
}

void screen::keep_updated(node& target) { updated_.emplace_back(target); }

screen_size screen::measure(std::string_view text, const node& label) const {
  const screen_size size = metrics_.measure(text, label.style, label.rect().w);
  // Rounded like the sizes of a layout, so that a line is exactly as high as a label made for it.
  return {std::ceil(size.w), std::round(size.h * 100) / 100};
}

}  // namespace brek::standin
