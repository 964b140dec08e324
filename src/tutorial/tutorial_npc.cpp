/*
 * Directs one character by playing step lists from its config on its body. `do_action` marks it as
 * acting until the body reports the end, which is what `action_complete` and the waits look at.
 * The body can vanish at any time, so the methods here check it before use.
 */
#include "tutorial/tutorial_npc.h"

#include <stdexcept>

#include "tutorial/scoped.h"

namespace brek {
namespace {

const npc_steps& steps_of(const tutorial_npc_config& config, npc_action action) {
  switch (action) {
    case npc_action::show:
      return config.show;
    case npc_action::idle:
      return config.idle;
    case npc_action::move_out:
      return config.move_out;
    case npc_action::go_out:
      break;
  }
  return config.go_out;
}

}  // namespace

void tutorial_npc::do_action(npc_action action, callback on_complete) {
  const npc_steps& steps = steps_of(data, action);
  // Checked before the body, so a missing list raises the error even when the character is already
  // gone.
  if (steps.empty()) throw std::logic_error("the lesson has no such action for " + data.type);
  if (!body) return;
  acting_ = true;
  // The steps may end after this object is gone, hence the checked `self`; `on_complete` is
  // dispatched either way.
  body->do_animation_sequency(steps, [self = ref<tutorial_npc>(*this), on_complete = std::move(on_complete)] {
    if (self) self->acting_ = false;
    dispatch(on_complete);
  });
}

task<> tutorial_npc::wait_action_complete() const {
  while (!action_complete()) co_await next_frame("an NPC's walk");
}

void tutorial_npc::force(seconds time) {
  if (body) body->object->force(time);
}

task<> tutorial_npc::wait_click(tutorial_gating& gating) {
  if (!body) co_return;
  const auto object = body->object;
  bool clicked = false;
  // The click handler below refers to the local `clicked`, so the old handler must return however
  // the wait ends.
  const scoped give_back([&, type = object->npc_type(), own_handler = object->get_click_callback()] {
    if (object) object->set_click_callback(own_handler);
    gating.allowed_npc.erase(type);
  });
  gating.allowed_npc.insert(object->npc_type());
  object->set_click_callback([&clicked] { clicked = true; });
  while (!clicked && object) co_await next_frame("a tap on an NPC");
}

void tutorial_npc::destroy() {
  if (body) body->destroy();
}

}  // namespace brek
