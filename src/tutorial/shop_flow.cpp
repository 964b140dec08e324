/*
 * Leads the player through opening the shop, finding the category, taking an item and placing it,
 * pass after pass until the config's check is satisfied. One coroutine walks through these steps
 * while the shop reports back through delegate callbacks. The two meet in the shop handle, the
 * field focus flag and the pending hole move: callbacks change them, and the coroutine looks at
 * them between frames.
 */
#include "tutorial/shop_flow.h"

#include "engine/devlog.h"
#include "engine/field_tools.h"
#include "engine/windows.h"
#include "tutorial/steps.h"

namespace brek {
namespace {

// Queues the drag and ends without waiting, so it also suits the call made when the player lets go
// of an item.
task<> show_drag(demo_cursor& cursor, screen_point item, screen_point place) {
  cursor.animate_tap_and_put(item, place);
  co_return;
}

// One run of the flow. However it ends, the shop and the HUD are left as they were found.
class purchase : public tracked {
 public:
  purchase(tutorial& ctx, buy_objects_config config) : ctx_(ctx), config_(std::move(config)) {
    ctx_.gating.set_hold_widget(true);
    ctx_.engine.hud().setup_last_open_category(config_.shop_category);
  }

  // Also runs when the lesson is cancelled. The delayed move uses this object and has to stop
  // first, and the delegate comes off before the shop closes, so that closing calls nothing back
  // into this object.
  ~purchase() override {
    forget_grab();
    if (const auto shop = find_shop()) {
      shop->set_delegate({});
      shop->close();
    }
    ctx_.gating.set_hold_widget(false);
  }

  task<> run() {
    while (config_.is_not_complete_func()) {
      co_await open_shop();
      co_await open_category();
      if (is_shop_open()) co_await mark_item();
      // Ends on a purchase or a closed shop, both of which drop shop_, or once the quest has
      // counted enough.
      while (shop_ && ctx_.get_tutorial_quest_progress() < config_.need_objects_count) {
        co_await next_frame("a purchase");
      }
      // A purchase has set focus_on_field_, which leads to placing. A shop closed with no item
      // taken leaves it false, and the next pass asks the player to open the shop again.
      co_await (focus_on_field_ ? place_item() : skip_frame());
    }
    ctx_.cursor.stop_and_hide_cursor();
    ctx_.fader.reset_focus_widget();
    ctx_.fader.set_hole_all();
  }

 private:
  // A pass in which nothing had to be waited for would otherwise repeat for ever within one frame.
  static task<> skip_frame() { co_await next_frame("the purchases to count"); }

  ref<brek_ui_shop> find_shop() const {
    return ctx_.engine.windows().desktop().find<brek_ui_shop>("ui_shop");
  }
  bool is_shop_open() const { return shop_ && shop_->is_shop_visible(); }
  bool is_on_other_category() const {
    return is_shop_open() && shop_->get_current_category() != config_.shop_category;
  }
  bool is_placing() const { return ctx_.engine.tools().active_tool() == qvn_tool_type::buy; }

  task<> open_shop() {
    shop_ = find_shop();
    ctx_.engine.hud().set_shop_button_blinking(true);
    while (!is_shop_open()) {
      bubble_ = ctx_.show_npc_bubble(config_.npc, {config_.pre_action_text, config_.left, config_.side});
      if (const auto button = ctx_.fader.find({"ui_main", "button_shop"})) {
        ctx_.fader.focus_on_widget(button, false, true);
        point_at(ctx_, *button, cursor_side::top_left);
      }
      co_await ctx_.events.wait_single_event("button_shop:click");
      ctx_.fader.reset_focus_widget();
      co_await wait_for(0.1s);
      // If the shop is still not visible after the short wait, the loop shows the bubble and
      // points at the button again.
      shop_ = find_shop();
    }
    ctx_.engine.hud().set_shop_button_blinking(false);
    // The flag may still be set from the last pass, where it would send run to place_item without
    // a new purchase.
    focus_on_field_ = false;
    shop_->set_delegate(make_delegate());
    ctx_.fader.focus_on_widget(ref<widget>(shop_), false, false);
  }

  task<> open_category() {
    // A closed shop does not count as being on another category, so closing it ends this step too.
    // That is why run tests is_shop_open again before marking the item.
    if (!is_on_other_category()) co_return;
    if (const auto tab = shop_->get_category_tab(config_.shop_category)) {
      ctx_.fader.set_hole(*tab);
      point_at(ctx_, *tab);
    }
    while (is_on_other_category()) co_await next_frame("the shop's category");
  }

  task<> mark_item() {
    aim_at_item();
    // The player may take the item during this wait, so focus_on_field_ is tested afterwards.
    if (config_.tap_and_put_animation) co_await config_.tap_and_put_animation(item_point_, true);
    // Else what the lesson queued after its wait would play over the player's own drag.
    if (focus_on_field_) ctx_.cursor.stop_and_hide_cursor();
    const auto text = config_.on_buy_text_generator ? config_.on_buy_text_generator() : std::nullopt;
    // Assigning an empty bubble destroys the one that asked to open the shop.
    bubble_ = text ? ctx_.show_npc_bubble(config_.npc, {*text, config_.left}) : npc_bubble();
    ctx_.cursor.raise();
  }

  // The hole has to be set first, because the item's point is read from its centre.
  void aim_at_item() {
    ctx_.fader.set_hole_widget({"ui_shop", "shop_item_" + config_.object_type});
    ctx_.cursor.stop_and_hide_cursor();
    item_point_ = ctx_.fader.get_hole_center();
  }

  task<> place_item() {
    ctx_.cursor.stop_and_hide_cursor();
    co_await move_hole_to_field();
    ctx_.fader.grab_field();
    dispatch(config_.arrow_animation, ctx_.arrow, item_point_);
    while (is_placing()) {
      // Repeated for as long as the buy tool is active, to bring the container back into focus if
      // the player scrolls away. Without a container the hole is the whole screen, and setting it
      // once is enough.
      if (config_.container_object) co_await move_hole_to_field();
      co_await next_frame("the item to be placed");
    }
    if (config_.arrow_animation) ctx_.arrow.destroy();
    ctx_.gating.clear_enabled_cells();
    co_await wait_for(0.5s);
  }

  task<> move_hole_to_field() {
    if (!config_.container_object) co_return ctx_.fader.set_hole_all();
    co_await ctx_.camera.focus_on_object(*config_.container_object, {.hole = true});
  }

  // The delay leaves time for the player to let go: with 0.7 seconds, an item dropped after 0.3
  // cancels the task through forget_grab, and the hole stays on the item.
  task<> move_hole_later() {
    co_await wait_for(config_.move_to_field_delay);
    co_await move_hole_to_field();
  }

  void forget_grab() {
    if (pending_grab_) pending_grab_->cancel();
  }

  // The two filters hold copies of the wanted category and type and so do not need this object.
  // The other callbacks touch its members and are therefore guarded.
  shop_delegate make_delegate() {
    return {
        .on_category_updated = guard(*this, [this] { on_category_updated(); }),
        .is_category_allowed = [wanted = config_.shop_category](auto category) { return category == wanted; },
        .is_allow_buy_item = [wanted = config_.object_type](auto type) { return type == wanted; },
        .on_item_activated = guard(*this, [this](std::string_view type) { on_item_activated(type); }),
        .on_item_deactivated = guard(*this, [this](std::string_view) { on_item_deactivated(); }),
        .on_buy_item = guard(*this, [this](std::string_view type) { on_buy_item(type); }),
        .on_closed = guard(*this, [this] { shop_ = nullptr; })};
  }

  void on_category_updated() {
    if (is_shop_open() && !is_on_other_category()) ctx_.engine.devlog().print("updated category ");
  }

  void on_item_activated(std::string_view type) {
    ctx_.engine.devlog().print(concat("activate item ", type));
    ctx_.cursor.stop_and_hide_cursor();
    // Cancelled before the new one starts, so that at most one delayed move is pending.
    forget_grab();
    pending_grab_ = ctx_.threads.start_thread(move_hole_later());
    focus_on_field_ = true;
  }

  void on_item_deactivated() {
    // With the buy tool active the item has already reached the field, and there is nothing to
    // take back.
    if (!focus_on_field_ || is_placing()) return;
    aim_at_item();
    // A callback cannot wait, so the animation gets false and has to queue its work at once.
    if (config_.tap_and_put_animation) run_at_once(config_.tap_and_put_animation(item_point_, false));
    forget_grab();
    focus_on_field_ = false;
  }

  void on_buy_item(std::string_view type) {
    ctx_.engine.devlog().print(concat("buy item ", type));
    focus_on_field_ = true;
    forget_grab();
    // Ends the wait in run, which then finds focus_on_field_ set and goes on to place_item.
    shop_ = nullptr;
  }

  tutorial& ctx_;
  const buy_objects_config config_;
  ref<brek_ui_shop> shop_;  // Dropped when the shop reports a purchase or its closing.
  // Set when an item is taken or bought, cleared when it is let go or when a new pass has the shop
  // open.
  bool focus_on_field_ = false;
  screen_point item_point_;
  ref<script_thread> pending_grab_;
  npc_bubble bubble_;
};

}  // namespace

// The place is asked for at each call, before the drag's task is made, so a field that has
// scrolled since gives a fresh point. The result refers to the tutorial's cursor and must not
// outlive it.
std::function<task<>(screen_point, bool)> drag_item_to(tutorial& ctx, std::function<screen_point()> place) {
  return [&cursor = ctx.cursor, place = std::move(place)](screen_point item, bool) {
    return show_drag(cursor, item, place());
  };
}

cell_rect cells_taken_by(tutorial& ctx, std::string_view type_name, cell_position corner) {
  const object_info* info = ctx.engine.object_factory().get_object_info_by_type_name(type_name);
  // A 3 by 2 type at corner 10, 4 gives 10, 4, 3, 2.
  return {corner.x, corner.y, info ? info->width : 0, info ? info->height : 0};
}

task<> do_buy_objects(tutorial& ctx, buy_objects_config config) {
  // Calling an empty std::function throws, so this is tested before the purchase changes the
  // gating and the HUD.
  if (!config.is_not_complete_func) {
    co_return ctx.engine.devlog().error("tutorial [utils.do_buy_objects] no is_not_complete_func ");
  }
  purchase flow(ctx, std::move(config));
  co_await flow.run();
}

}  // namespace brek
