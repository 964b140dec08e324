/*
 * Connects the buildings on the field with the dialogs about them. The handlers are set on the
 * multi tool, the field input, the camera and the engine dialogs, and run later, when one of these
 * calls them. They hold references to other parts, which must therefore outlive them. Those parts
 * are looked up while the handlers are being set, so they have to be in the assembly before this
 * step.
 */
#include "standin/wiring/buildings.h"

#include "engine/building_boxes.h"
#include "engine/concat.h"
#include "standin/client/level_mirror.h"
#include "standin/scene/build_effect.h"
#include "standin/tools/multi_tool.h"

namespace brek::standin {
namespace {

// A cost stands among the put rewards as a negative quantity, so the sign is turned: a "coins"
// entry of -50 gives a price of 50. Without such an entry the price is 0.
int coins_to_put(const object_info& site) {
  const auto cost = std::ranges::find(site.put_rewards, "coins", &reward_item::type_name);
  return cost == site.put_rewards.end() ? 0 : -cost->min_quantity;
}

void add_level_dialog(const assembly& with) {
  with.parts.add<level_mirror, building_levels>(with.host, with.get<localization>(), with.get<game_clock>());
  with.get<multi_tool>().level_opener = [&dialogs = with.get<engine_dialogs>(),
                                         &multi = with.get<multi_tool>()](const field_object& factory) {
    dialogs.open("ui_upgrade_factory", upgrade_factory_params{factory.id});
    multi.close_bubble();
  };
}

void add_build_confirmation(const assembly& with) {
  const auto confirm = [&dialogs = with.get<engine_dialogs>(), &texts = with.get<localization>(),
                        &field = with.get<field_mirror>()](const field_object& site) {
    // On another farm, or once the site no longer waits to be put, the tap opens nothing.
    if (!field.is_home() || site.state != qvn_object_state::state_wait_for_put) return;
    const int price = coins_to_put(*site.info);
    const building_box_content content{site.info->shop_image_path, site.info->description,
                                       concat(texts.load("*BuildConfirmText"), " ", price)};
    dialogs.open("ui_comfirm_build", confirm_build_params{content, site.id, price});
  };
  for (const auto& [name, type] : with.host.data().types()) {
    const site_plan* plan = with.host.get<farm_rules>().plan_of(type);
    // Ruins and types without a plan get no confirmation.
    if (plan && !plan->is_ruin) with.get<field_input>().set_object_action(name, confirm);
  }

  auto& effect = with.parts.add<build_effect>(with.get<field_painter>());
  // Bound by pointer, so the camera plays the part that was added and not a copy of it.
  with.get<camera>().build_fx_player = std::bind_front(&build_effect::play, &effect);
}

void add_full_shed_box(const assembly& with) {
  auto& dialogs = with.get<engine_dialogs>();
  auto& books = with.host.get<upgrades>();
  // Takes the shed as an argument, so that one handler serves both; the opener binds the kind when
  // it opens the box. If the request fails, the coins for the shed's price are offered for gold.
  const auto enlarge = [&dialogs, &books, &link = with.get<server_link>()](shed_kind shed) {
    link.send("enlarge_shed", [&books, shed] { return books.enlarge(shed); },
              {.error = [&] { dialogs.show_buy_coins_for_gold(books.shed_price()); }});
  };
  dialogs.shed_overfill_opener = [&dialogs, &books, &texts = with.get<localization>(),
                                  enlarge](shed_kind shed) {
    const bool is_barn = shed == shed_kind::barn;
    const building_box_content content{
        texts.get_object_info_by_type_name(is_barn ? "barn" : "silo")->shop_image_path,
        texts.load(is_barn ? "*ShedFullBarn" : "*ShedFullSilo"),
        concat(texts.load("*ShedFullText"), " ", books.shed_price())};
    // The price in the content is read at each opening, so a change since the last one shows.
    dialogs.open("ui_shed_overfill", shed_overfill_params{content, std::bind_front(enlarge, shed)});
  };
}

}  // namespace

void add_buildings(const assembly& with) {
  add_level_dialog(with);
  add_build_confirmation(with);
  add_full_shed_box(with);
}

}  // namespace brek::standin
