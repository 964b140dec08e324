// The boatman's taps and commands.

#include "core/server_commands.h"
#include "core/text.h"
#include "engine/country_view.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/random.h"
#include "engine/scene_view.h"
#include "engine/strings.h"
#include "engine/windows.h"
#include "field/boatman/npc_fisher.h"

namespace brek {
namespace {

// The order of the tests decides the text: a ready reward wins over a search, and whatever is left
// counts as being on the way. A missing record gives product id 0, so it ends in that last text
// too.
std::string whereabouts(const boatman_service& boatman, string_table& strings) {
  if (boatman.reward_ready()) return strings.load("*BrekHunterInDeliveryState", "Boatman sailed item ...");
  if (search_product_id(boatman) > 0)
    return strings.load("*BrekHunterInSearchState", "Boatman sailed in search of ...");
  return strings.load("*BrekHunterInWayState", "Boatman on the way, will soon be ...");
}

}  // namespace

// The flag is_stay_ alone decides. Only the moored branch uses object_, and it does so without a
// check, so the flag must not be set while there is no object.
void boatman_actor::on_clicked() { is_stay_ ? on_moored_boat_clicked() : tell_where_he_is(); }

void boatman_actor::on_moored_boat_clicked() {
  const auto& boatman = services_.brek_boatman();
  // His own level is enough. If he needs 10, a player of level 9 gets the tooltip and one of level
  // 10 goes on.
  if (services_.native().level() < boatman.level()) {
    const auto text = services_.strings().load("*BrekRequiredLevel", "Need %d level");
    services_.country_view().show_field_tooltip(format_text(text, boatman.level()),
                                                object_->get_screen_rect().origin(), {0, 0, 0, 1});
    return;
  }

  object_->play_sound(concat("boat_sleep_", services_.random().between(1, 2)));
  boatman.reward_ready() ? collect_delivery() : show_dialog();
}

void boatman_actor::collect_delivery() {
  const auto& boatman = services_.brek_boatman();
  // Both checks come before the hold is made. A hold whose command was refused by booking_ would
  // have no callback to drop or release it.
  if (is_booking() || !boatman.check_empty_slot_for_reward()) return;

  const reward_hold goods(services_, boatman.get_product_obtained_rewards());
  // Both callbacks carry the hold, so either answer settles it: success drops the goods from the
  // boat, an error releases them.
  product_obtained_command({.success = guard(*this, [this, goods] { drop_rewards(goods); }),
                            .error = [goods] { goods.release(); }});
  // The cargo disappears at once, without waiting for the server's answer.
  hide_cargo();
}

void boatman_actor::tell_where_he_is() {
  const auto& boatman = services_.brek_boatman();
  // Unlike a tap on the moored boat, a tap on the berth below his level gets no reply at all.
  if (services_.native().level() < boatman.level()) return;

  const auto berths = services_.field().get_objects_by_type_name("berth");
  if (berths.empty())
    return services_.devlog().error("[npc_fisher:on_clicked] not found berth object on field!");
  services_.dialogs().show_tooltip(whereabouts(boatman, services_.strings()),
                                   services_.scene_view().get_screen_rect(berths.front()).center());
}

void boatman_actor::show_dialog() {
  // "ui_main_hunter" is the layout that the dialog loads, so finding it on the desktop means that
  // the dialog is already open and a second tap adds no copy.
  if (!services_.windows().desktop().find_child("ui_main_hunter")) ui_.open_dialog("ui_hunter.mod");
}

// The common path of the three server commands. While booking_ is taken, try_start yields nothing,
// the command is not sent and the result is false.
template <class Command>
bool boatman_actor::book(const Command& command, command_callbacks callbacks) {
  auto started = booking_.try_start(std::move(callbacks));
  if (started) run_server_command(services_, command, std::move(*started));
  return started.has_value();
}

bool boatman_actor::hire_command(int days, command_callbacks callbacks) {
  return book(brek_boatman_hire_command{days, services_.native().room_id()}, std::move(callbacks));
}

bool boatman_actor::buy_command(int box_number, command_callbacks callbacks) {
  return book(brek_boatman_buy_product_command{box_number, services_.native().room_id()},
              std::move(callbacks));
}

bool boatman_actor::product_obtained_command(command_callbacks callbacks) {
  return book(brek_boatman_product_obtained_command{services_.native().room_id()}, std::move(callbacks));
}

// This goes through the boatman's service and not through run_server_command, yet it takes the
// same booking_, so it cannot overlap a hire, a purchase or a collection.
bool boatman_actor::speed_up() {
  auto answered = booking_.try_start_any();
  if (answered) services_.brek_boatman().boatman_speed_up(std::move(*answered));
  return answered.has_value();
}

void boatman_actor::drop_rewards(const reward_hold& rewards) const {
  // The position is read when this runs, which for the commands is when the answer comes and not
  // when the player tapped.
  const auto boat = get_boat_camera_position();
  boat ? rewards.drop_at(*boat) : rewards.release();
}

}  // namespace brek
