/*
 * Decides on each tick whether a visitor is shown, requested or let go, so that the field follows
 * the server's orders. An order without a visitor is restored first, and only when there is none
 * may a new visitor be requested. Accepting or removing an order sends a command, and its reply
 * moves the visitor from `present_` to `leaving_`, where it stays until it has walked off.
 * Visitors report their removal through a flag, and the next tick frees them. The crossing is
 * shared with the train: its state stops visitors, and they mark it as occupied.
 */
#include "field/visitors/npc_logic.h"

#include <algorithm>

#include "core/reward_hold.h"
#include "core/server_commands.h"
#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/quests.h"
#include "engine/random.h"
#include "engine/social_feed.h"
#include "engine/statistics.h"
#include "engine/visitors.h"
#include "field/visitors/ui_person_order.h"

namespace brek {
namespace {

constexpr std::string_view country_girl = "country_girl";
// How long no new visitor is requested after a failed request.
constexpr milliseconds back_off = 60s;

template <class Command>
void run_npc_command(services& services, const std::string& kind, command_callbacks callbacks) {
  run_server_command(services, Command{{kind, services.native().room_id()}}, std::move(callbacks));
}

// An order without a reward is reported as 0 coins, and one without experience as 0 experience.
void report_fulfilled(services& services, const std::string& kind, const reward_list& list) {
  const visitor_order order = read_order(list);
  services.quests_processor().fire_quest_event(":npc_order_complete", 1);
  services.statistics().send_statistics_coins_obtaining(
      "order_npc", order.reward ? order.reward->min_quantity : 0, "gold_cost");
  services.statistics().send_statistics_exp_obtaining("order_npc", "", order.exp.value_or(0));
  services.social().fire_brek_social_action("order:fulfill", "og_order", {{"npc", kind}});
}

}  // namespace

// Removed visitors are freed first, so they take up no room in the checks below. The crossing is
// handled before the early return, because visitors must heed the train even while a request is
// pending.
void visitor_manager::process() {
  if (any_removed_) free_removed();
  follow_network();
  // Away from the own farm both lists are emptied at once. The crossing mark is cleared by hand,
  // since `control_crossing` is not reached and the mark would otherwise stay set.
  if (!services_.native().is_user_xml()) {
    present_.clear();
    leaving_.clear();
    crossing_.npc_crossing = false;
    return;
  }
  control_crossing();

  // `restore_npc` has an effect and comes last: it runs only when there is room, and having shown
  // a visitor it ends the tick. So a tick brings in one visitor at most.
  if (processing_locked_ || !has_room() || restore_npc()) return;
  if (may_request() && services_.visitors().allow_start_new_npc()) create_new_npc(select_new_npc_type());
}

bool visitor_manager::may_request() const {
  if (processing_locked_) return false;
  // The comparison is strict: after a failure at 100000 ms the lock stands at 160000 ms, and the
  // first tick later than that may ask again.
  return !processing_locked_by_time_ ||
         *processing_locked_by_time_ < services_.clock().tick_count_msec_frame();
}

void visitor_manager::reset() {
  // `destroy` only raises the removal flag through its callback and leaves the list alone, so the
  // loop may run over it. The entries go at the next `process`.
  for (const auto& visitor : present_) visitor->destroy();
}

ref<visitor_visual> visitor_manager::find(const visitors& among, std::string_view kind) {
  // The search starts from the back, because a kind can be walking out twice when a new visitor of
  // it came and left before the earlier one was gone.
  const auto newest = std::find_if(among.rbegin(), among.rend(),
                                   [&](const auto& each) { return each->is_live() && each->kind() == kind; });
  return newest == among.rend() ? nullptr : ref<visitor_visual>(**newest);
}

// Not at once, because a visitor removes itself from inside its own work.
void visitor_manager::free_removed() {
  any_removed_ = false;
  for (visitors* list : {&present_, &leaving_})
    std::erase_if(*list, [](const auto& each) { return !each->is_live(); });
}

void visitor_manager::follow_network() {
  const network_id current = services_.networks().current_network();
  // Those walking out are dropped when the network has changed since the last tick or the last
  // departure.
  if (std::exchange(network_, current) != current) leaving_.clear();
}

void visitor_manager::control_crossing() {
  bool occupied = false;
  for (const visitors* list : {&leaving_, &present_}) {
    for (const auto& visitor : *list) {
      // Resuming comes before the question, because a visitor that was held may set out right here
      // and must count as crossing in the same tick.
      crossing_.is_running ? visitor->stop_at_cross() : visitor->resume_from_cross();
      occupied = occupied || visitor->is_crossing();
    }
  }
  crossing_.npc_crossing = occupied;
}

bool visitor_manager::has_room() const {
  // With two places, a second visitor may come only when the first is active. An empty list passes
  // the second test.
  return present_.size() < configs.final_positions.size() &&
         std::ranges::all_of(present_, &visitor_visual::is_active);
}

// Brings back the visitor of an order that the server holds, the country girl before any other.
bool visitor_manager::restore_npc() {
  std::string_view chosen;
  for (const auto& [kind, order] : services_.visitors().get_type_to_npc_info()) {
    // Kinds already present and kinds that are not supported are passed over, so an unknown order
    // does not block the others.
    if (npc_visual(kind) || std::ranges::count(npc_configs::supported_npc, kind) == 0) continue;
    if (chosen.empty() || kind == country_girl) chosen = kind;
  }
  if (chosen.empty()) return false;
  show_npc(chosen, true);
  return true;
}

// A visitor that is walking out does not make its kind taken, but an order still held by the
// server does.
bool visitor_manager::is_free(std::string_view kind) const {
  return !npc_visual(kind) && !services_.visitors().get_type_to_npc_info().contains(kind);
}

std::string_view visitor_manager::select_new_npc_type() const {
  std::vector<std::string_view> kinds;
  for (const std::string_view kind : npc_configs::supported_npc) {
    if (is_free(kind)) kinds.push_back(kind);
  }
  // `process` does not get here without a free kind: at most one visitor is present and every
  // supported order has its visitor, which leaves at least four of the five kinds.
  if (kinds.empty()) throw std::logic_error("not found new npc name(");
  return services_.random().pick(kinds);
}

void visitor_manager::create_new_npc(std::string_view kind) {
  // Checked again because the method is public and can be called with any kind.
  if (!is_free(kind)) return;
  const std::string name(kind);
  const auto arrive = [this, name] {
    // The lock is lifted whether or not a visitor is shown, or no further request would ever go
    // out.
    processing_locked_ = false;
    if (!npc_visual(name)) show_npc(name, false);
  };
  const auto give_up = [this, name] {
    processing_locked_ = false;
    processing_locked_by_time_ = services_.clock().tick_count_msec_frame() + back_off;
    services_.devlog().print("create_npc_with_order_command failed " + name);
  };
  services_.devlog().print("create new npc " + name);
  // Locked before the command is run, so that a reply arriving at once finds the lock set and can
  // lift it.
  processing_locked_ = true;
  run_npc_command<brek_create_npc_with_order_command>(
      services_, name, {.success = guard(*this, arrive), .error = guard(*this, give_up)});
}

// Takes the lowest place that no live visitor holds: with place 1 taken it is 2. A destroyed
// visitor frees its place even before it leaves the list. When all are taken the answer is 1.
int visitor_manager::select_place() const {
  for (int place = 1; place <= static_cast<int>(configs.final_positions.size()); ++place) {
    if (std::ranges::none_of(present_,
                             [&](const auto& each) { return each->is_live() && each->place == place; }))
      return place;
  }
  return 1;
}

void visitor_manager::show_npc(std::string_view kind, bool immediate) {
  const object_info* info = services_.object_factory().get_object_info_by_type_name(kind);
  if (!info) throw std::runtime_error(concat("not found object info for npc ", kind));

  const int place = select_place();
  // Places count from 1 and the configuration lists from 0.
  const auto index = static_cast<std::size_t>(place - 1);
  const int orders = services_.visitors().orders_counter();
  // While the order counter is 1 or 2, the country girl comes by her own single route, which skips
  // the crossing, and then stands still instead of strolling.
  const bool is_first = kind == country_girl && (orders == 1 || orders == 2);
  visitor_config config{.npc = {info->model_path, std::string(kind), place, info->sex},
                        .sequence = configs.sequences[index],
                        .position = configs.final_positions[index],
                        .accept = std::string(npc_configs::accept),
                        .single_spline_in = is_first,
                        .is_first = is_first};
  if (is_first) config.sequence.move_in = config.sequence.country_girl_move_in;

  // The kind is copied into a string, because the callback outlives the view passed in.
  // `on_removed` must not erase anything, as it is called from inside the visitor.
  visitor_delegate delegate{.on_click = [this, kind = std::string(kind)] { show_dialog(kind); },
                            .on_removed = [this] { any_removed_ = true; }};
  present_.push_back(std::make_unique<visitor_visual>(services_, std::move(config), std::move(delegate)));
  present_.back()->move_in(immediate);
}

reward_list visitor_manager::get_active_order_rewards(std::string_view kind) const {
  const npc_order_map& orders = services_.visitors().get_type_to_npc_info();
  const auto order = orders.find(kind);
  // A kind without an order gives an empty list.
  return order == orders.end() ? reward_list() : order->second;
}

void visitor_manager::show_dialog(std::string_view kind) {
  const std::string name(kind);
  ui_.show_dialog(
      "ui_person_order.mod",
      person_order_params{
          .dlg_data = describe_order(services_, *npc_visual(kind), get_active_order_rewards(kind)),
          .delegate = {.on_btn1_action = guard(*this, [this, name] { accept_current_order(name); }),
                       .on_btn2_action = guard(*this, [this, name] { remove_current_order(name); })}});
}

void visitor_manager::accept_current_order(const std::string& kind) {
  // Made inactive before the command goes out, so the visitor cannot be clicked again while the
  // reply is pending.
  if (const auto visitor = npc_visual(kind)) visitor->set_active(false);
  // The rewards are taken now and travel with the callbacks, so the reply does not depend on the
  // order still being listed.
  const reward_hold hold(services_, get_active_order_rewards(kind));
  const auto fulfilled = [this, kind, hold] {
    const auto visitor = npc_visual(kind);
    // This must come before `move_out_npc`, after which `npc_visual` no longer finds the visitor
    // or its position. Without a visitor the hold is simply released.
    visitor ? hold.drop_at(visitor->get_world_position()) : hold.release();
    move_out_npc(kind, true);
    report_fulfilled(services_, kind, hold.rewards());
  };
  const auto failed = [this, kind, hold] {
    move_out_npc(kind, true);
    hold.release();
  };
  run_npc_command<brek_to_deal_with_npc_command>(
      services_, kind, {.success = guard(*this, fulfilled), .error = guard(*this, failed)});
}

void visitor_manager::remove_current_order(const std::string& kind) {
  if (const auto visitor = npc_visual(kind)) visitor->set_active(false);
  const callback leave = guard(*this, [this, kind] { move_out_npc(kind, false); });
  // Success and failure share one callback, so the visitor leaves even when the command fails.
  run_npc_command<brek_remove_npc_with_order_command>(services_, kind, {.success = leave, .error = leave});
}

void visitor_manager::move_out_npc(std::string_view kind, bool success) {
  if (const auto visitor = npc_visual(kind)) {
    visitor->move_out(success, 0ms);
    const auto entry = std::ranges::find(present_, &*visitor, &visitors::value_type::get);
    // The pointer is moved out before its slot is erased, so the visitor itself stays where it is
    // in memory and its pending callbacks remain valid.
    leaving_.push_back(std::move(*entry));
    present_.erase(entry);
  }
  // Noted here so that the next `follow_network` does not take an earlier change of network for a
  // new one and cut this walk short.
  network_ = services_.networks().current_network();
}

}  // namespace brek
