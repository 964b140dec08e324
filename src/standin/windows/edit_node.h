#pragma once

#include <limits>

#include "engine/controls.h"
#include "standin/windows/node.h"

namespace brek::standin {

class edit_node : public node, public edit_box {
 public:
  explicit edit_node(screen& owner) : node(owner) { takes_touches = true; }

  void set_max_length(int characters) override { max_length_ = characters; }
  void set_focused(bool focused) override;
  edit_callbacks& callbacks() override { return callbacks_; }

  // The keyboard.
  void type(std::string_view text);
  void erase_last();
  void hide_keyboard();

  void on_release(screen_point) override { set_focused(true); }

  // While the keyboard is up and the text is as long as it may be, the frame says so, since the keys that
  // follow do nothing.
  bool shows_full() const;

 private:
  bool is_focused() const;
  void change_text(std::string_view text);
  void paint_self(canvas& target) const override;
  void paint_full_frame(canvas& target) const;

  int max_length_ = std::numeric_limits<int>::max();
  edit_callbacks callbacks_;
};

}  // namespace brek::standin
