#pragma once

#include <functional>

#include "engine/widget.h"

namespace brek {

class list_view;

struct list_delegate {
  std::function<int()> get_cell_count;
  // Makes the cell of an index from 0 as a child of `table`, or gives none to leave its place empty.
  std::function<ref<widget>(list_view& table, int index, rectangle rect)> create_cell;
};

struct list_callbacks {
  callback scroll_begin;
  callback touch_up;      // A touch on the list or on one of its cells has ended.
  callback cancel_popup;  // The list has taken a touch away from a cell.
};

// A table or a spinboard: cells that scroll along one axis. A cell's `rect` is its place in the visible area,
// which is its place in the scroll area less the scroll position.
class list_view : public virtual widget {
 public:
  virtual void set_delegate(list_delegate delegate) = 0;
  virtual list_callbacks& callbacks() = 0;

  // Rebuilds all cells and the scroll area; the first form starts from the first cell, the second stays.
  virtual void on_create() = 0;
  virtual void update_content() = 0;
  virtual ref<widget> create_child(rectangle rect) = 0;

  virtual void set_cell_size(screen_size size) = 0;
  virtual void set_vertical_margins(double margin) = 0;
  virtual void set_scroll_enabled(bool enabled) = 0;

  virtual rectangle scroll_area() const = 0;
  virtual void set_scroll_area(rectangle area) = 0;
  // The bottom left of the visible area within the scroll area; it is kept inside that area.
  virtual screen_point scroll_position() const = 0;
  virtual void set_scroll_position(screen_point position) = 0;

  // A page is one row or column of cells; the active page is the first in view.
  virtual int pages_count() const = 0;
  virtual void set_active_page(int page) = 0;
};

}  // namespace brek
