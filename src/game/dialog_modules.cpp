/*
 * Maps the name of each script dialog to the class that runs it. The game layer builds the table
 * once at start-up and later looks up a dialog by the file name the engine asks for, so the
 * strings here must match those names exactly. Most dialogs need nothing beyond their context; the
 * others are also given the modules from `actors` that they work with.
 */
#include "game/dialog_modules.h"

#include "core/ui_message_box.h"
#include "field/boatman/ui_hunter.h"
#include "field/boatman/ui_hunter_search.h"
#include "field/railroad/ui_platform_arrival_dlg.h"
#include "field/railroad/ui_platform_dlg.h"
#include "field/visitors/ui_person_order.h"
#include "game/actors.h"
#include "social/farm/ui_comfirm_build.h"
#include "social/farm/ui_languages_dlg.h"
#include "social/farm/ui_name_your_farm.h"
#include "social/farm/ui_shed_overfill.h"
#include "social/farm/ui_statistics.h"
#include "social/farm/ui_upgrade_factory.h"
#include "social/friends/ui_add_friends.h"
#include "social/friends/ui_invite_facebook.h"
#include "social/friends/ui_invite_friends.h"
#include "social/offers/ui_daily_gift_dlg.h"
#include "social/offers/ui_packs_sale_dlg.h"
#include "social/offers/ui_special_offer_dlg.h"
#include "trade/market/ui_market.h"
#include "trade/market/ui_market_sale.h"
#include "trade/market/ui_market_sale_edit.h"
#include "trade/newspaper/ui_mailbox_dlg.h"
#include "trade/orders/orders_in_process_dialog.h"
#include "trade/orders/ui_orders.h"
#include "tutorial/ui_tutorial_npc_dialog.h"

namespace brek {

// `game` has to outlive the returned table, because dialogs created later still work with its
// modules. A new dialog needs its header above and a row here.
dialog_table make_dialog_table(actors& game) {
  dialog_table table;
  add_dialog<ui_message_box>(table, "ui_message_box");
  add_dialog<ui_person_order>(table, "ui_person_order");
  add_dialog<ui_add_friends>(table, "ui_add_friends");
  add_dialog<ui_invite_friends>(table, "ui_invite_friends");
  add_dialog<ui_invite_facebook>(table, "ui_invite_facebook");
  add_dialog<ui_daily_gift_dlg>(table, "ui_daily_gift_dlg");
  add_dialog<ui_packs_sale_dlg>(table, "ui_packs_sale_dlg");
  add_dialog<ui_special_offer_dlg>(table, "ui_special_offer_dlg");
  // The running puts are kept in `actors` and not in the dialog, so a confirmation opened again
  // for the same site can tell that its put is still under way.
  add_dialog<ui_comfirm_build>(table, "ui_comfirm_build", game.site_puts);
  add_dialog<ui_shed_overfill>(table, "ui_shed_overfill");
  add_dialog<ui_upgrade_factory>(table, "ui_upgrade_factory");
  add_dialog<ui_orders>(table, "ui_orders", game.wagon, game.board_orders);
  add_dialog<orders_in_process_dialog>(table, "orders_in_process_dialog", game.wagon);
  add_dialog<ui_languages_dlg>(table, "ui_languages_dlg");
  add_dialog<ui_name_your_farm>(table, "ui_name_your_farm");
  add_dialog<ui_statistics>(table, "ui_statistics");
  add_dialog<ui_market>(table, "ui_market");
  add_dialog<ui_market_sale>(table, "ui_market_sale");
  add_dialog<ui_market_sale_edit>(table, "ui_market_sale_edit");
  // Both hunter dialogs share one boatman actor, just as the two platform dialogs below share one
  // train.
  add_dialog<ui_hunter>(table, "ui_hunter", game.npc_fisher);
  add_dialog<ui_hunter_search>(table, "ui_hunter_search", game.npc_fisher);
  add_dialog<ui_platform_dlg>(table, "ui_platform_dlg", game.train);
  add_dialog<ui_platform_arrival_dlg>(table, "ui_platform_arrival_dlg", game.train);
  add_dialog<ui_tutorial_npc_dialog>(table, "ui_tutorial_npc_dialog");
  add_dialog<ui_mailbox_dlg>(table, "ui_mailbox_dlg", game.selected_item_ids);
  return table;
}

}  // namespace brek
