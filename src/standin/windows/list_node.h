#pragma once

#include <vector>

#include "engine/list_view.h"
#include "standin/windows/node.h"

namespace brek::standin {

// A table scrolls from the top down, a spinboard from left to right. Layout properties: "cell", the size of
// one cell; as many as fit stand side by side across the direction of scrolling.
class list_node : public node, public list_view {
 public:
  list_node(screen& owner, bool vertical);

  void set_delegate(list_delegate delegate) override { delegate_ = std::move(delegate); }
  list_callbacks& callbacks() override { return callbacks_; }
  void on_create() override;
  void update_content() override;
  ref<widget> create_child(rectangle rect) override;

  void set_cell_size(screen_size size) override { cell_size_ = size; }
  void set_vertical_margins(double margin) override { margin_ = margin; }
  void set_scroll_enabled(bool enabled) override { scroll_enabled_ = enabled; }
  rectangle scroll_area() const override { return area_; }
  void set_scroll_area(rectangle area) override;
  screen_point scroll_position() const override { return scroll_; }
  void set_scroll_position(screen_point position) override;
  int pages_count() const override { return line_count_; }
  void set_active_page(int page) override;

  bool is_built() const { return built_; }
  void set_rect(rectangle rect) override;
  bool configure(std::string_view key, const data_node& value) override;

  bool takes_drag(screen_point movement) override;
  bool on_wheel(screen_point point, int notches) override;
  void on_press(screen_point point) override;
  void on_move(screen_point point) override;
  void on_release(screen_point) override {}
  void on_touch_ended() override;

 private:
  struct cell {
    ref<widget> view;
    bool made_by_delegate;  // Otherwise it belongs to the layout, and survives a rebuild.
  };

  screen_size cell_size() const;
  int cells_per_line() const;
  rectangle place_of(int index) const;
  void build_cells(int count);

  bool vertical_;
  list_delegate delegate_;
  list_callbacks callbacks_;
  std::optional<screen_size> cell_size_;
  double margin_ = 0;
  bool scroll_enabled_ = true;
  bool built_ = false;
  int line_count_ = 0;
  std::vector<cell> cells_;
  rectangle area_;
  screen_point scroll_;
  screen_point finger_;
  bool scrolling_ = false;
};

}  // namespace brek::standin
