/*
 * Takes a dialog's window from hidden to open to ended, and passes what happens to it on to its
 * module. do_modal runs the init hooks, in which the module can load its layout; lists found there
 * are put aside and built once those hooks are done. Timer ticks, taps and tab pages then go
 * through call_hook, which logs errors and carries out a delayed end. The flags modal_ and ending_
 * decide whether a hook still runs.
 */
#include "standin/windows/dialog_node.h"

#include "engine/concat.h"
#include "standin/windows/layout_factory.h"
#include "standin/windows/list_node.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

constexpr milliseconds timer_interval = 100ms;

}  // namespace

dialog_node::dialog_node(screen& owner, layout_factory& layouts, journal& sounds)
    : node(owner), layouts_(layouts), journal_(sounds) {
  // Stays hidden until do_modal shows it.
  node::set_visible(false);
  owner.add_dialog(*this);
}

// A module that is still being made has no window to read yet.
dialog_hooks& dialog_node::scripting_object() {
  if (!script_) throw std::logic_error("the dialog's module is not made yet");
  return *script_;
}

void dialog_node::do_modal() {
  // A second call, or one after the end, does nothing. modal_ has to be set before the hooks,
  // because call_hook skips a dialog that is not modal.
  if (modal_ || ending_) return;
  modal_ = true;
  set_visible(true);
  raise();
  const bool opened = call_hook([](dialog_hooks& script) { script.on_init_dialog(); }) &&
                      call_hook([](dialog_hooks& script) { script.on_post_init_dialog(); });
  // Half a dialog would block the game for good.
  if (!opened) end_dialog();
  build_bound_lists();
}

void dialog_node::end_dialog() {
  // The flag goes up before the module is finished, so an end_dialog from within finish returns
  // here and the module is finished once.
  if (std::exchange(ending_, true)) return;
  if (script_) screen_.log().attempt([this] { script_->finish(); });
  // Named in full, since this class's own destroy leads back to end_dialog.
  node::destroy();
}

bool dialog_node::call_hook(const std::function<void(dialog_hooks&)>& hook) {
  // A skipped hook counts as a success, so do_modal does not take a dialog that ended in its first
  // hook for a failed one.
  if (!modal_ || ending_ || !is_live()) return true;
  const bool went_well = screen_.log().attempt([&] { hook(*script_); });
  // The delayed end waits for the hook to return, so the hook's remaining lines still work on a
  // live window.
  if (ends_after_hook_) end_dialog();
  return went_well;
}

void dialog_node::load_content(std::string_view layout) {
  // Its lists are bound to the module's delegates.
  if (!script_) throw std::logic_error("a dialog builds its layout once its module is made");
  layouts_.build_from_resource(layout, *this);
  bind_lists(*this);
}

// Walks the whole tree and matches lists to delegates by tag, so a list needs its tag from the
// layout before this runs.
void dialog_node::bind_lists(node& parent) {
  for (const auto& child : parent.children()) {
    auto* list = dynamic_cast<list_node*>(child.get());
    if (const list_delegate* delegate = list ? script_->find_delegate(list->tag()) : nullptr) {
      list->set_delegate(*delegate);
      bound_lists_.emplace_back(*list);
    }
    bind_lists(*child);
  }
}

// Only after the init hooks, when the module is ready to make cells.
void dialog_node::build_bound_lists() {
  // The member is emptied before the loop, so a list that loads more content while it is built
  // cannot change the vector being walked. call_hook is used here for its checks and its logging;
  // the module argument is not needed.
  for (const auto& list : std::exchange(bound_lists_, {})) {
    if (list && !list.as<list_node>()->is_built()) call_hook([&](dialog_hooks&) { list->on_create(); });
  }
}

void dialog_node::set_rect(rectangle rect) {
  const screen_size size = screen_.device().screen;
  // A centred dialog keeps the size it is given and ignores the position: 200 by 100 on a screen
  // of 400 by 300 lands at 100, 100.
  node::set_rect(centered_ ? rectangle{(size.w - rect.w) / 2, (size.h - rect.h) / 2, rect.w, rect.h} : rect);
}

void dialog_node::add_tab(std::string_view caption, std::string_view page_name) {
  node& bar = layout_part("tab_bar");
  const int index = static_cast<int>(tabs_.size());
  const auto button = layouts_.create_from_resource("tab_button", bar);
  button->set_tag(concat("tab_", index));
  button->set_caption(caption);
  button->touch().action = [this, index] { activate_tab(index); };
  tabs_.push_back({button, std::string(page_name)});

  // The tabs share the bar equally, so each new one lays them all out again. With a unit of 1, a
  // third tab on a bar 300 wide gives buttons 98 wide at 1, 101 and 201.
  const double width = bar.rect().w / static_cast<double>(tabs_.size());
  double x = 0;
  for (const tab& each : tabs_) {
    each.button->set_rect({x + screen_.unit(), 0, width - 2 * screen_.unit(), bar.rect().h});
    x += width;
  }
}

void dialog_node::activate_tab(int index) {
  if (!is_live() || index < 0 || index >= std::ssize(tabs_)) return;
  const tab& chosen = tabs_[static_cast<std::size_t>(index)];
  for (const tab& each : tabs_) each.button->set_texture_name(&each == &chosen ? "tab_active" : "tab_idle");

  node& holder = layout_part("tab_page");
  holder.clear_children();
  node& page = holder.add();
  page.set_rect({0, 0, holder.rect().w, holder.rect().h});
  // The page name is copied into the hook, because a module that adds a tab there can move the
  // entries of tabs_.
  call_hook([&, name = chosen.page_name](dialog_hooks& script) { script.create_page(name, page); });
}

node& dialog_node::layout_part(std::string_view tag) const {
  if (const auto found = find_child(tag)) return node_of(*found);
  const auto& layouts = screen_.data().layouts();
  const auto layout = layouts.find(this->tag());
  if (layout == layouts.end())
    throw data_error(concat("the dialog ", this->tag(), " has no widget \"", tag, "\" for the tabs"));
  layout->second.fail(concat("no widget \"", tag, "\" for the tabs"));
}

bool dialog_node::configure(std::string_view key, const data_node& value) {
  if (key == "dim") dims_ = value.flag();
  return key == "dim";
}

void dialog_node::update(milliseconds elapsed) {
  // Catches a delayed end that was asked for outside a hook.
  if (ends_after_hook_) end_dialog();
  if (!modal_) return;
  build_bound_lists();
  since_timer_ += elapsed;
  if (since_timer_ < timer_interval) return;
  // A late frame calls the timer once and keeps the remainder: after 350 ms there is one call, and
  // 50 ms count towards the next.
  since_timer_ %= timer_interval;
  call_hook([this](dialog_hooks& script) { script.on_timer(screen_.time()); });
}

node* dialog_node::hit_test(screen_point point) {
  if (!modal_) return nullptr;
  node* hit = node::hit_test(point);
  return hit ? hit : this;
}

void dialog_node::on_unhandled_tap(node& tapped) {
  call_hook([&, tag = tapped.tag()](dialog_hooks& script) {
    tapped.active() ? script.on_action(tag) : script.on_unactive_action(tag);
  });
}

void dialog_node::paint_self(canvas& target) const {
  const screen_size size = screen_.device().screen;
  // Painting is relative to the window, so the shade starts at minus its position to cover the
  // screen.
  if (dims_)
    target.draw_look({.fill = rgba{0.1, 0.06, 0.02, 0.45}}, {-rect().x, -rect().y, size.w, size.h}, 1);
  const look* frame = has_own_frame_ ? nullptr : screen_.data().find_look("panel");
  if (frame) target.draw_look(*frame, bounds(), screen_.unit());
  node::paint_self(target);
}

}  // namespace brek::standin
