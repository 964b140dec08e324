#pragma once

#include <functional>

#include "engine/widget.h"

namespace brek {

class book_view;

struct book_delegate {
  std::function<int()> get_page_count;
  // Makes the page of an index from 0 as a child of `book`.
  std::function<ref<widget>(book_view& book, int index, rectangle rect)> create_page;
};

// Pages that the player turns. Page 0 is the cover; after it the book lies open at pages 1 and 2, 3 and 4 and
// so on, and the even one of the two counts as the page it is at.
class book_view : public virtual widget {
 public:
  virtual void set_delegate(book_delegate delegate) = 0;
  // Rebuilds all pages; the first form shuts the book, the second leaves it as it lies.
  virtual void on_create() = 0;
  virtual void update_content() = 0;

  virtual int get_current_page() const = 0;
  virtual void set_current_page(int page, bool animated) = 0;
  virtual void set_current_page_changed_action(callback action) = 0;

  // No page is being turned.
  virtual bool is_slight_angel() const = 0;
  // For a touch's callbacks: the page at which the book lay when that touch began.
  virtual int get_last_touch_page() const = 0;
};

}  // namespace brek
