/*
 * Keeps rewards registered with the field view until they are dropped or cancelled. The copies of
 * a hold share one `state`, and each way of ending it first takes the view out through `settle`,
 * so only the first has an effect.
 */
#include "core/reward_hold.h"

#include "engine/country_view.h"

namespace brek {

class reward_hold::state {
 public:
  state(field_view& view, reward_list list) : rewards(std::move(list)), view_(view) {
    view.register_artifacs_list(rewards);
  }
  // A copied state would cancel the same rewards a second time in its destructor.
  state(const state&) = delete;
  state& operator=(const state&) = delete;
  ~state() { release(); }

  // The view for the one call that ends the hold; none after that.
  ref<field_view> settle() { return std::exchange(view_, {}); }

  void release() {
    // The view is cleared before the call, so a further release during it finds nothing to cancel.
    if (const auto view = settle()) view->cancel_artifacs_list(rewards);
  }

  const reward_list rewards;

 private:
  ref<field_view> view_;
};

reward_hold::reward_hold(services& services, reward_list rewards)
    : state_(std::make_shared<state>(services.country_view(), std::move(rewards))) {}

reward_hold::reward_hold(services& services, const simple_reward_map& rewards)
    : reward_hold(services, services.country_view().convert_rewards(rewards)) {}

const reward_list& reward_hold::rewards() const { return state_->rewards; }

void reward_hold::drop_at(world_position position) const {
  if (const auto view = state_->settle()) view->show_artifacts_drop(rewards(), position);
}

void reward_hold::drop_on_screen(screen_point point) const {
  if (const auto view = state_->settle()) view->show_artifacts_drop_on_screen(rewards(), point);
}

void reward_hold::drop_from(const ref<widget>& origin) const {
  origin ? drop_on_screen(origin->screen_rect().center()) : release();
}

void reward_hold::release() const { state_->release(); }

}  // namespace brek
