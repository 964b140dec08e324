/*
 * Adds the store front and three HUD buttons, for the daily gift and two kinds of sale. Each
 * button has an action and a condition, and in tutorial mode none of the conditions holds.
 */
#include "standin/wiring/offers.h"

#include "engine/quests.h"
#include "standin/client/store_front.h"
#include "standin/hud/main_hud.h"
#include "standin/server/gift_calendar.h"
#include "standin/windows/engine_dialogs.h"

namespace brek::standin {
namespace {

// The dialog only shows a gift, so the server grants it first.
void open_daily_gift(gift_calendar& calendar, server_link& link, engine_dialogs& dialogs) {
  // The gift is read before the request goes out, so the dialog shows the one of that moment even
  // if granting it changes what the calendar returns.
  link.send("daily_gift", [&calendar] { return calendar.grant(); },
            {.success = [&dialogs, gift = calendar.today()] { dialogs.open("ui_daily_gift_dlg", gift); }});
}

}  // namespace

void add_offers(const assembly& with) {
  auto& book = with.host.get<promotion_book>();
  auto& calendar = with.host.get<gift_calendar>();
  auto& link = with.get<server_link>();
  auto& dialogs = with.get<engine_dialogs>();
  auto& quests = with.get<quest_service>();
  auto& hud = with.get<main_hud>();
  with.parts.add<store_front, promotion_service, store_catalogue, purchase_manager>(
      book, with.host.get<store_shelf>(), link);

  // The lambdas capture with [&] and outlive this function, so each local they use must be a
  // reference to a part; a plain value would dangle.
  hud.add_button(
      "button_daily_gift", "gift_icon", [&] { open_daily_gift(calendar, link, dialogs); },
      [&] { return calendar.is_due() && !quests.is_tutorial_mode(); });
  hud.add_button(
      "button_packs_sale", "packs_sale_icon",
      [&] {
        dialogs.open("ui_packs_sale_dlg", store_offer_params{.OFFER_DURATION = book.packs_sale_duration()});
      },
      [&] { return book.current.packs_sale && !quests.is_tutorial_mode(); });
  hud.add_button(
      "button_flash_sale", "flash_sale_icon", [&] { dialogs.open("ui_special_offer_dlg"); },
      [&] { return book.current.flash_sales && !quests.is_tutorial_mode(); });
}

}  // namespace brek::standin
