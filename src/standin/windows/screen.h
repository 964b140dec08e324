#pragma once

#include <memory>
#include <vector>

#include "engine/windows.h"
#include "standin/device_profile.h"
#include "standin/log_book.h"
#include "standin/parts.h"
#include "standin/resources/content.h"
#include "standin/windows/animation_player.h"
#include "standin/windows/node.h"
#include "standin/windows/touch_router.h"

namespace brek::standin {

class dialog_node;
class edit_node;

// The window system: the two desktops, what runs on them, and the input that reaches them.
class screen : public part, public window_system {
 public:
  screen(const content& data, const device_profile& device, const text_measurer& metrics, log_book& log);
  ~screen() override;

  node& desktop() override { return *desktop_; }
  node& top_desktop() override { return *top_desktop_; }
  animation_manager& animation() override { return animations_; }
  ref<widget> capture_widget() const override { return touch_.captured(); }
  ref<widget> widget_at(screen_point point) const override;
  void close_all_modals() override;

  void update(milliseconds elapsed) override;
  // Frees what was destroyed during the frame.
  void end_frame();
  // Frees every dialog without calling its hooks, before the game layer goes.
  void discard_dialogs();
  void paint(canvas& target) const;

  node* hit_test(screen_point point) const;
  // The mouse wheel goes to the list or book that a finger at the point would swipe, or to the field that it
  // reaches, which zooms about the point; false when there is none.
  bool turn_wheel(screen_point point, int notches) const;
  touch_router& touch() { return touch_; }
  bool is_pressed(const node& target) const { return touch_.captured() && &*touch_.captured() == &target; }

  // The dialogs that have not ended, oldest first.
  std::vector<ref<dialog_node>> dialogs() const;
  void add_dialog(dialog_node& dialog);
  // Has `target.update` called every frame while it lives.
  void keep_updated(node& target);
  void free_later(std::unique_ptr<node> closed) { closed_.push_back(std::move(closed)); }

  screen_size measure(std::string_view text, const node& label) const;
  const text_measurer& metrics() const { return metrics_; }
  const content& data() const { return content_; }
  const device_profile& device() const { return device_; }
  // The size of a phone point.
  double unit() const { return device_.layout_scale; }
  milliseconds time() const { return time_; }
  log_book& log() const { return log_; }

  // The edit box that has the keyboard.
  ref<edit_node> focus;

 private:
  node& add_desktop(std::string_view tag);

  const content& content_;
  const device_profile& device_;
  const text_measurer& metrics_;
  log_book& log_;
  milliseconds time_{};
  std::vector<ref<dialog_node>> dialogs_;
  std::vector<ref<node>> updated_;
  std::vector<std::unique_ptr<node>> closed_;
  node root_;
  node* desktop_;
  node* top_desktop_;
  animation_player animations_;
  touch_router touch_;
};

}  // namespace brek::standin
