/*
 * Lays out a delegate's cells in lines, builds them all at once and scrolls by moving their views.
 * Content has its own coordinates, with y growing upwards, and a view stands at its content place
 * minus `scroll_`. `set_scroll_position` clamps the scroll and moves the views by the difference.
 * A drag runs through `takes_drag`, `on_press`, `on_move` and `on_touch_ended` in that order.
 */
#include "standin/windows/list_node.h"

#include <algorithm>
#include <cmath>

#include "standin/windows/screen.h"

namespace brek::standin {

list_node::list_node(screen& owner, bool vertical) : node(owner), vertical_(vertical) {
  takes_touches = true;
  clips = true;
}

bool list_node::configure(std::string_view key, const data_node& value) {
  if (key != "cell") return false;
  const auto size = value.numbers(2);
  if (size[0] < 1 || size[1] < 1) value.fail("a cell needs a size");
  cell_size_ = {size[0] * screen_.unit(), size[1] * screen_.unit()};
  return true;
}

void list_node::on_create() {
  built_ = false;
  scroll_.x = 0;
  update_content();
}

void list_node::update_content() {
  for (auto old = cells_.rbegin(); old != cells_.rend(); ++old) {
    if (old->view && old->made_by_delegate) old->view->destroy();
  }
  cells_.clear();

  const int count = delegate_.get_cell_count ? std::max(delegate_.get_cell_count(), 0) : 0;
  // The distance from the content's top survives a rebuild: at scroll 400 in content 1000 high it
  // is 600, so content grown to 1200 gets scroll 600. The first build starts at the top.
  const double from_top = std::exchange(built_, true) ? area_.top() - scroll_.y : rect().h;
  line_count_ = (count + cells_per_line() - 1) / cells_per_line();
  area_ = vertical_ ? rectangle{0, 0, rect().w, line_count_ * cell_size().h + 2 * margin_}
                    : rectangle{0, 0, line_count_ * cell_size().w, rect().h};
  // The scroll must be final before the cells are built, since each is placed by it; with `cells_`
  // empty, nothing moves here.
  set_scroll_position({scroll_.x, area_.top() - from_top});
  build_cells(count);
}

void list_node::build_cells(int count) {
  // A copy, so that the function outlives a callback that sets another delegate. The callback may
  // also destroy the list, hence `is_live()` in the loop.
  const auto create_cell = delegate_.create_cell;
  for (int index = 0; index < count && is_live(); ++index) {
    const auto children_before = children().size();
    const auto view = create_cell(*this, index, place_of(index).shifted(scroll_ * -1));
    // A view that came without a new child was there already, so a rebuild must not destroy it.
    if (view) cells_.push_back({view, children().size() > children_before});
  }
}

ref<widget> list_node::create_child(rectangle rect) {
  node& child = add();
  child.set_rect(rect);
  return child;
}

screen_size list_node::cell_size() const { return cell_size_.value_or(screen_size{rect().w, rect().h}); }

int list_node::cells_per_line() const {
  const double room = vertical_ ? rect().w : rect().h;
  const double cell = vertical_ ? cell_size().w : cell_size().h;
  // The 0.01 absorbs rounding: 299.5 / 100 still gives 3 cells. At least 1 is returned because
  // callers divide by it.
  return cell > 0 ? std::max(static_cast<int>(room / cell + 0.01), 1) : 1;
}

rectangle list_node::place_of(int index) const {
  const auto [w, h] = cell_size();
  const int line = index / cells_per_line();
  const int across = index % cells_per_line();
  const int column = vertical_ ? across : line;
  const int row = vertical_ ? line : across;
  return {column * w, area_.top() - margin_ - (row + 1) * h, w, h};
}

void list_node::set_rect(rectangle rect) {
  node::set_rect(rect);
  if (built_) set_scroll_position(scroll_);
}

void list_node::set_scroll_area(rectangle area) {
  area_ = area;
  set_scroll_position(scroll_);
}

// Content that is smaller than the list keeps to its top left.
void list_node::set_scroll_position(screen_point position) {
  // The outer bound wins when the content is too small: 80 high in a list of 200, y becomes -120,
  // which lifts the cells to the top edge.
  const screen_point kept{std::max(std::min(position.x, area_.right() - rect().w), area_.x),
                          std::min(std::max(position.y, area_.y), area_.top() - rect().h)};
  const screen_point shift = std::exchange(scroll_, kept) - kept;
  for (const cell& each : cells_) {
    if (each.view) each.view->move_by(shift);
  }
}

void list_node::set_active_page(int page) {
  // A page is one line of cells, not a screenful.
  const rectangle place = place_of(std::max(page, 0) * cells_per_line());
  set_scroll_position({place.x, place.top() + margin_ - rect().h});
}

bool list_node::takes_drag(screen_point movement) {
  const bool overflows = vertical_ ? area_.h > rect().h : area_.w > rect().w;
  if (!scroll_enabled_ || !overflows || vertical_ != (std::abs(movement.y) > std::abs(movement.x)))
    return false;
  scrolling_ = true;
  dispatch(callbacks_.cancel_popup);
  dispatch(callbacks_.scroll_begin);
  return true;
}

// A notch is a swipe of one cell.
bool list_node::on_wheel(screen_point /*point*/, int notches) {
  const screen_size cell = cell_size();
  const screen_point movement =
      vertical_ ? screen_point{0, -notches * cell.h} : screen_point{notches * cell.w, 0};
  if (!takes_drag(movement)) return false;
  // One notch away from the user with cells 40 high is a movement of -40, so the scroll rises by
  // 40 towards the top.
  set_scroll_position(scroll_ - movement);
  on_touch_ended();
  return true;
}

void list_node::on_press(screen_point point) { finger_ = point; }

void list_node::on_move(screen_point point) {
  if (!scrolling_) return;
  const screen_point movement = point - std::exchange(finger_, point);
  set_scroll_position(scroll_ - (vertical_ ? screen_point{0, movement.y} : screen_point{movement.x, 0}));
}

void list_node::on_touch_ended() {
  scrolling_ = false;
  dispatch(callbacks_.touch_up);
}

}  // namespace brek::standin
