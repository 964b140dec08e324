#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/list_view.h"
#include "engine/time.h"
#include "engine/widget.h"

namespace brek {

// One opening of a dialog module, which its window owns. After `finish` no hook runs and its refs test false.
class dialog_hooks : public tracked {
 public:
  virtual void on_init_dialog() {}
  virtual void on_post_init_dialog() {}
  // Fills the page of a tab each time that tab is activated.
  virtual void create_page(std::string_view /*page_name*/, widget& /*container*/) {}
  // Several times a second.
  virtual void on_timer(milliseconds /*tick*/) {}
  // The game state has changed.
  virtual void update_dialog() {}
  virtual void notify_callback(std::string_view /*provider_id*/, std::string_view /*event_id*/) {}
  // A tap on a button that has no action of its own, or on an inactive one.
  virtual void on_action(std::string_view /*tag*/) {}
  virtual void on_unactive_action(std::string_view /*tag*/) {}
  // The delegate for a list that `load_content` has built.
  virtual const list_delegate* find_delegate(std::string_view /*tag*/) const { return nullptr; }

  // For the window, once, however the dialog ends. The widgets can still be read.
  void finish() {
    mark_closed();
    end_dialog();
  }

 protected:
  virtual void end_dialog() {}
};

// Base of a dialog module that takes parameters. The opener writes them between creation and `do_modal`.
template <class Params>
struct dialog_params {
  Params params;
};

class dialog_window : public virtual widget {
 public:
  // Shows the dialog over everything beneath it and runs its two init hooks; results come through callbacks.
  virtual void do_modal() = 0;
  // Closes the dialog; the calling function runs on. A second call does nothing.
  virtual void end_dialog() = 0;
  // Closes the dialog when the running hook has returned.
  virtual void delay_destroy_dialog() = 0;

  // The dialog takes the layout's size, and its name as tag.
  virtual void load_content(std::string_view layout) = 0;
  virtual void set_theme_flags(int flags) = 0;
  // False keeps the position that the module gives the dialog.
  virtual void set_center_dialog(bool center) = 0;
  virtual void play_sound(std::string_view name) = 0;

  virtual void add_tab(std::string_view caption, std::string_view page_name) = 0;
  virtual void activate_tab(int index) = 0;

  virtual dialog_hooks& scripting_object() = 0;

  // The module's parameters of this kind; none when it takes others.
  template <class Params>
  Params* find_params() {
    auto* holder = dynamic_cast<dialog_params<Params>*>(&scripting_object());
    return holder ? &holder->params : nullptr;
  }

  template <class Params>
  void set_params(Params params) {
    Params* target = find_params<Params>();
    if (!target) throw std::logic_error("the dialog does not take these parameters");
    *target = std::move(params);
  }
};

}  // namespace brek
