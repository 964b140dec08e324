/*
 * Shows a book two pages at a time and turns its leaves by time or by finger. turned_ counts the
 * turned leaves, with a fraction for the one in motion; update() moves it toward target_, and a
 * drag sets it directly. arrange() draws that state, and come_to_rest() reports a new spread when
 * resting_at_ changes.
 */
#include "standin/windows/book_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

constexpr seconds turn_time = 0.6s;
// A leaf that is let go before this share of its way falls back.
constexpr double least_turn = 0.1;

}  // namespace

book_node::book_node(screen& owner) : node(owner) {
  takes_touches = true;
  owner.keep_updated(*this);
}

void book_node::on_create() {
  turned_ = target_ = resting_at_ = 0;
  update_content();
}

void book_node::update_content() {
  clear_children();
  pages_.clear();
  const book_delegate delegate = delegate_;
  const int count = delegate.get_page_count ? delegate.get_page_count() : 0;
  const double width = rect().w / 2;
  for (int index = 0; index < count; ++index) {
    pages_.push_back(delegate.create_page(*this, index, {index % 2 == 0 ? width : 0, 0, width, rect().h}));
  }
  target_ = std::min(target_, leaf_count());
  arrange();
}

void book_node::set_current_page(int page, bool animated) {
  // Pages 3 and 4 share a spread, and both give 2 turned leaves.
  target_ = std::clamp((page + 1) / 2, 0, leaf_count());
  if (!animated) come_to_rest();
}

void book_node::update(milliseconds elapsed) {
  // Without a touch this notes the page for the next one, and frees a leaf whose touch ended
  // without on_release().
  if (!screen_.capture_widget()) {
    touch_page_ = get_current_page();
    dragging_ = false;
  }
  if (dragging_ || turned_ == target_) return;
  const double step = elapsed / turn_time;
  if (std::abs(target_ - turned_) <= step) return come_to_rest();
  turned_ += target_ > turned_ ? step : -step;
  arrange();
}

void book_node::come_to_rest() {
  turned_ = target_;
  arrange();
  if (std::exchange(resting_at_, target_) != target_) dispatch(on_page_changed_);
}

bool book_node::takes_drag(screen_point) {
  // Ends a running turn, so that the drag starts from a whole leaf.
  come_to_rest();
  dragging_ = true;
  return true;
}

void book_node::on_move(screen_point point) {
  if (!dragging_) return;
  const double share = std::clamp((drag_start_.x - point.x) / rect().w, -1.0, 1.0);
  turned_ = std::clamp<double>(resting_at_ + share, 0, leaf_count());
  arrange();
}

void book_node::on_release(screen_point) {
  if (!std::exchange(dragging_, false)) return;
  const double share = turned_ - resting_at_;
  if (std::abs(share) >= least_turn) target_ = resting_at_ + (share > 0 ? 1 : -1);
  // update() does nothing once turned_ equals target_, so a leaf dragged all the way has to be
  // reported here.
  if (turned_ == target_) come_to_rest();
}

// A turning leaf narrows toward the spine, and then its other side widens.
void book_node::arrange() {
  for (const auto& page : pages_) {
    if (page) page->set_visible(false);
  }
  const int leaf = static_cast<int>(turned_);
  // At 1.25 page 2 has 0.71 of its width with page 4 under it; at 1.75 page 3 has 0.71 over page
  // 1. The turning leaf is shown last, since show_page() raises what it shows.
  const double width_share = std::cos((turned_ - leaf) * std::numbers::pi);
  show_page(2 * leaf - 1, 1);
  if (turned_ > leaf) show_page(2 * leaf + 2, 1);
  show_page(width_share > 0 ? 2 * leaf : 2 * leaf + 1, std::abs(width_share));
}

void book_node::show_page(int index, double width_share) {
  if (index < 0 || index >= std::ssize(pages_)) return;
  const auto& page = pages_[static_cast<std::size_t>(index)];
  if (!page) return;
  page->set_visible(true);
  // Even pages lie on the right, so their spine is the left edge.
  page->transform().anchor.x = index % 2 == 0 ? 0 : page->rect().w;
  page->transform().scale_width = width_share;
  page->raise();
}

}  // namespace brek::standin
