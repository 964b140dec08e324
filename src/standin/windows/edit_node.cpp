/*
 * Holds a text box's contents and its focus. Typing and erasing both end in change_text, which
 * stores the caption and reports it, while the screen's single focus reference decides which box
 * has the keyboard, the caret and the warning frame.
 */
#include "standin/windows/edit_node.h"

#include <array>

#include "standin/windows/screen.h"
#include "standin/windows/utf8.h"

namespace brek::standin {

bool edit_node::is_focused() const { return screen_.focus && &*screen_.focus == this; }

void edit_node::set_focused(bool focused) {
  if (focused) {
    screen_.focus = *this;
  } else if (is_focused()) {
    // Reached only by the box that has the focus, so another box's keyboard stays up.
    screen_.focus = {};
  }
}

void edit_node::type(std::string_view text) {
  const std::string longer = caption() + std::string(text);
  // A caption already over the limit is not cut by typing. With a limit of 5, "abc" and "defg"
  // give "abcde", but a caption of 8 characters stays at 8.
  change_text(first_characters(longer, std::max(max_length_, character_count(caption()))));
}

void edit_node::erase_last() { change_text(first_characters(caption(), character_count(caption()) - 1)); }

void edit_node::hide_keyboard() {
  set_focused(false);
  screen_.log().attempt([this] { dispatch(callbacks_.keyboard_hide); });
}

void edit_node::change_text(std::string_view text) {
  if (text == caption()) return;
  // Copied first, because the text may be a view into the caption that is about to be replaced.
  const std::string changed(text);
  set_caption(changed);
  screen_.log().attempt([&] { dispatch(callbacks_.on_text_change, changed); });
}

bool edit_node::shows_full() const { return is_focused() && character_count(caption()) >= max_length_; }

void edit_node::paint_self(canvas& target) const {
  node::paint_self(target);
  if (shows_full()) paint_full_frame(target);
  // The caret shows for the first 600 ms of each second.
  if (!is_focused() || screen_.time() % 1s >= 600ms) return;
  // Places the caret after a centred text: a box 100 wide with a text 40 wide puts it at 70, plus
  // one unit. A wider text counts as the box's width.
  const double x = (rect().w + std::min(screen_.measure(caption(), *this).w, rect().w)) / 2 + screen_.unit();
  const std::array caret{screen_point{x, rect().h * 0.2}, screen_point{x, rect().h * 0.8}};
  target.stroke_path(caret, style.color, screen_.unit());
}

// The box's own frame, in the colour of a warning.
void edit_node::paint_full_frame(canvas& target) const {
  const look* own = screen_.data().find_look(texture_name());
  const look frame{.border = rgba{0.82, 0.2, 0.12}, .border_width = 2, .radius = own ? own->radius : 0};
  target.draw_look(frame, bounds(), screen_.unit());
}

}  // namespace brek::standin
