/*
 * Holds the table of dialogs that the benchmarks open, and the steps that get a game ready for
 * them. Each entry pairs a name with a function that opens the dialog in whatever game it is
 * given, so one table serves many games. A caller fills the market with `make_busy` once for each
 * game, then opens entries either directly or through `open_fully`, which also checks that
 * something opened.
 */
#include "dialog_openers.h"

#include "core/dialog_params.h"
#include "engine/building_boxes.h"
#include "engine/building_levels.h"
#include "engine/daily_gift.h"
#include "engine/field.h"
#include "engine/languages.h"
#include "engine/locomotive.h"
#include "engine/market.h"
#include "engine/store.h"
#include "field/visitors/ui_person_order.h"
#include "social/friends/friends_params.h"
#include "standin/windows/engine_dialogs.h"
#include "tutorial/ui_tutorial_npc_dialog.h"

namespace brek::bench {
namespace {

constexpr auto sentence = "Good morning! Could you spare a little corn for my hens?";

// Keeps copies of the name and the parameters inside the function, so an entry can be opened any
// number of times and does not depend on the locals it was made from.
template <class... Params>
dialog_opener dialog(std::string name, Params... params) {
  return {name, [=](game_driver& game) { game.get<standin::engine_dialogs>().open(name, params...); }};
}

// The id belongs to one farm's object, so it is looked up at each opening instead of being stored
// in the table. The farm needs at least one milk factory, as `front` may not be called on an empty
// list.
void open_building_level(game_driver& game) {
  const int id = game.engine().field().get_objects_by_type_name("milk_factory").front().id;
  game.get<standin::engine_dialogs>().open("ui_upgrade_factory", upgrade_factory_params{id});
}

}  // namespace

const std::vector<dialog_opener>& dialog_openers() {
  const building_box_content barn{"barn", "Barn", sentence};
  const person_order_data order{"jill_1",        "chatter", "female", "corn",  2,
                                "(In the silo:", 9,         "coins",  sentence};
  // Built at the first call, so the table is ready even when another source file's static
  // initializer asks for it.
  static const std::vector<dialog_opener> all{
      dialog("orders_in_process_dialog"),
      dialog("ui_add_friends"),
      dialog("ui_comfirm_build", confirm_build_params{barn}),
      dialog("ui_daily_gift_dlg", daily_gift_params{4, "gold", 6}),
      dialog("ui_hunter"),
      dialog("ui_hunter_search"),
      dialog("ui_invite_facebook"),
      dialog("ui_invite_friends", invite_friends_params{.active_tab = neighbours_tab::list}),
      dialog("ui_languages_dlg", languages_params{.localizations = {"en", "ru"}}),
      dialog("ui_mailbox_dlg"),
      dialog("ui_market"),
      dialog("ui_market_sale"),
      dialog("ui_market_sale_edit", open_dialog_params{0}),
      dialog("ui_message_box",
             message_box_params{.dlg_title = "Barn", .dlg_text = sentence, .btn1_text = "Ok"}),
      dialog("ui_name_your_farm"),
      dialog("ui_orders"),
      dialog("ui_packs_sale_dlg", store_offer_params{.OFFER_DURATION = 300s}),
      dialog("ui_person_order", person_order_params{order}),
      dialog("ui_platform_arrival_dlg", platform_arrival_params{300s}),
      dialog("ui_platform_dlg", platform_params{300s}),
      dialog("ui_shed_overfill", shed_overfill_params{barn}),
      dialog("ui_special_offer_dlg"),
      dialog("ui_statistics"),
      dialog("ui_tutorial_npc_dialog", npc_dialog_config{.model = "sheriff_1", .text = sentence}),
      {"ui_upgrade_factory", open_building_level},
  };
  return all;
}

void make_busy(game_driver& game) {
  market_service& market = game.engine().market();
  for (int slot = 0; slot < market.slot_count(); ++slot)
    market.add_product_to_slot(slot, game.type_id("corn"), 1, 1, false);
  game.settle();
}

void open_fully(game_driver& game, const dialog_opener& dialog) {
  dialog.open(game);
  // Checked before settling: the dialog has to be there as soon as `open` returns. Without the
  // error, a dialog that never came up would be timed as a very fast one.
  if (game.open_dialog_count() == 0) throw std::runtime_error(dialog.name + " did not open");
  game.settle();
}

}  // namespace brek::bench
