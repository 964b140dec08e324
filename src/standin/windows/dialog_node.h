#pragma once

#include <memory>

#include "engine/dialog.h"
#include "standin/journal.h"
#include "standin/windows/node.h"

namespace brek::standin {

class layout_factory;

// A dialog's window, which owns its module and calls its hooks. Once it is modal it takes every touch that
// its widgets do not, even while it is hidden. Layout properties: "dim", false to leave the screen behind it
// bright.
class dialog_node : public node, public dialog_window {
 public:
  dialog_node(screen& owner, layout_factory& layouts, journal& sounds);

  void set_script(std::unique_ptr<dialog_hooks> script) { script_ = std::move(script); }
  dialog_hooks& scripting_object() override;

  void do_modal() override;
  void end_dialog() override;
  void delay_destroy_dialog() override { ends_after_hook_ = true; }
  void destroy() override { end_dialog(); }
  bool is_modal() const { return modal_; }

  void load_content(std::string_view layout) override;
  // The flag of value 2 says that the layout draws the frame; without it the engine draws its panel.
  void set_theme_flags(int flags) override { has_own_frame_ = (flags & 2) != 0; }
  void set_center_dialog(bool center) override { centered_ = center; }
  void set_rect(rectangle rect) override;
  void play_sound(std::string_view name) override { journal_.play_sound(name); }

  // The layout provides the widgets "tab_bar" and "tab_page"; the buttons get the tags "tab_0", "tab_1" and
  // so on.
  void add_tab(std::string_view caption, std::string_view page_name) override;
  void activate_tab(int index) override;

  // Calls a hook of a dialog that is open. An error is logged; answers whether there was none.
  bool call_hook(const std::function<void(dialog_hooks&)>& hook);

  bool configure(std::string_view key, const data_node& value) override;
  void update(milliseconds elapsed) override;
  node* hit_test(screen_point point) override;
  void on_release(screen_point) override {}
  void on_unhandled_tap(node& tapped) override;

 private:
  struct tab {
    ref<widget> button;
    std::string page_name;
  };

  // A widget that the dialog's layout has to provide.
  node& layout_part(std::string_view tag) const;
  void bind_lists(node& parent);
  void build_bound_lists();
  void paint_self(canvas& target) const override;

  layout_factory& layouts_;
  journal& journal_;
  std::unique_ptr<dialog_hooks> script_;
  std::vector<ref<list_view>> bound_lists_;
  std::vector<tab> tabs_;
  milliseconds since_timer_{};
  bool modal_ = false;
  bool ending_ = false;
  bool ends_after_hook_ = false;
  bool centered_ = true;
  bool has_own_frame_ = false;
  bool dims_ = true;
};

}  // namespace brek::standin
