#pragma once

#include <vector>

#include "engine/book_view.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Two pages side by side, which a drag turns.
class book_node : public node, public book_view {
 public:
  explicit book_node(screen& owner);

  void set_delegate(book_delegate delegate) override { delegate_ = std::move(delegate); }
  void on_create() override;
  void update_content() override;

  int get_current_page() const override { return 2 * resting_at_; }
  void set_current_page(int page, bool animated) override;
  void set_current_page_changed_action(callback action) override { on_page_changed_ = std::move(action); }
  bool is_slight_angel() const override { return !dragging_ && turned_ == target_; }
  int get_last_touch_page() const override { return touch_page_; }

  void update(milliseconds elapsed) override;
  bool takes_drag(screen_point movement) override;
  // A notch turns a leaf.
  bool on_wheel(screen_point /*point*/, int notches) override {
    set_current_page(2 * (target_ - notches), true);
    return true;
  }
  void on_press(screen_point point) override { drag_start_ = point; }
  void on_move(screen_point point) override;
  void on_release(screen_point point) override;

 private:
  int leaf_count() const { return static_cast<int>(pages_.size()) / 2; }
  void come_to_rest();
  void arrange();
  void show_page(int index, double width_share);

  book_delegate delegate_;
  callback on_page_changed_;
  std::vector<ref<widget>> pages_;

  // All three count leaves that have been turned over, each of which is two pages.
  double turned_ = 0;
  int target_ = 0;
  int resting_at_ = 0;

  int touch_page_ = 0;
  bool dragging_ = false;
  screen_point drag_start_;
};

}  // namespace brek::standin
