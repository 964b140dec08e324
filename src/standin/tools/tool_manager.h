/*
 * Passes the game layer's calls on to the three tools and tells it which one is active. It keeps
 * no state of its own: the answers come from the tools, which it holds by reference.
 */
#pragma once

#include "engine/field_tools.h"
#include "standin/tools/buy_tool.h"
#include "standin/tools/move_tool.h"
#include "standin/tools/multi_tool.h"
#include "standin/tools/work_marks.h"

namespace brek::standin {

// The three tools as the game layer sees them.
class tool_manager : public part, public field_tools {
 public:
  tool_manager(const camera& view, multi_tool& multi, buy_tool& buy, move_tool& move)
      : camera_(view), multi_(multi), buy_(buy), move_(move) {}

  qvn_tool_type active_tool() const override {
    if (buy_.is_active()) return qvn_tool_type::buy;
    // Multi is what remains when neither of the others is active.
    return move_.is_active() ? qvn_tool_type::move : qvn_tool_type::multi;
  }

  void show_object_bubble(const field_object& object) override { multi_.show_bubble(object); }
  void close_bubble() override { multi_.close_bubble(); }
  const field_object* get_selected_object() const override { return multi_.selected(); }
  void clear_object_selection() override { multi_.clear_selection(); }
  void cancel_edit_tool() override { move_.cancel(); }

  void hide_active_tool() override {
    // Nothing is asked first, so cancel() also reaches tools that are idle.
    multi_.close_bubble();
    buy_.cancel();
    move_.cancel();
  }

  screen_point get_first_placeholder_screen_pos(const field_object& factory) const override {
    // This is the same rectangle that the first finished item is drawn in.
    return placeholder_rect(camera_, factory, 0).center();
  }

 private:
  const camera& camera_;
  multi_tool& multi_;
  buy_tool& buy_;
  move_tool& move_;
};

}  // namespace brek::standin
