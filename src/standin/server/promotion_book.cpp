/*
 * Reads three schedules and lets each start and end its rounds by the server's clock, with the
 * running ones in current. The constructor and every update go through follow, which does one step
 * per schedule. A sale reported by the shelf can end a flash round early, outside that path.
 */
#include "standin/server/promotion_book.h"

namespace brek::standin {
namespace {

const shelf_product& product_named_by(const store_shelf& shelf, const data_node& key) {
  const auto entry = shelf.products.find(key.text());
  if (entry == shelf.products.end()) key.fail("unknown offer key");
  return entry->second;
}

}  // namespace

promotion_book::promotion_book(server& host, store_shelf& shelf) : server_(host), shelf_(shelf) {
  const auto file = host.data().bundle().read_json("promotions.json");
  pause_ = file["pause"].duration();
  materials_ = read_schedule<materials_promotion>(file["materials"], [&](const data_node& deal) {
    return materials_promotion{
        .offers = {{host.data().type_named_by(deal["item"]).info.type_id, deal["count"].integer_in(1, 1000),
                    deal["sale"].integer_in(0, 100)}}};
  });
  packs_ = read_schedule<packs_promotion>(file["packs_sale"], [&](const data_node& round) {
    return packs_promotion{.pay_group = static_cast<double>(shelf.pay_group),
                           .offers = round.texts("offers")};
  });
  flash_ = read_schedule<flash_promotion>(file["flash_sales"], [&](const data_node& key) {
    const shelf_product& product = product_named_by(shelf, key);
    return flash_promotion{.offers = {{key.text(), product.type, product.sale}}};
  });
  // The callback holds this book's address, so the book must not move or go away while the shelf
  // can still report sales.
  shelf.on_sold = [this](std::string_view product_id) { end_flash_sale_of(product_id); };
  follow_schedules();
}

template <class Promotion, class Read>
promotion_book::schedule<Promotion> promotion_book::read_schedule(const data_node& source, Read read_round) {
  schedule<Promotion> plan{.level = source["level"].integer(), .duration = source["duration"].duration()};
  for (const auto& round : source.items("rounds")) plan.rounds.push_back(read_round(round));
  return plan;
}

template <class Promotion>
void promotion_book::follow(schedule<Promotion>& plan, std::optional<Promotion>& running) {
  const milliseconds now = server_.now();
  if (running) {
    // One call either ends a round or starts one, so even without a pause the next round waits for
    // another call.
    if (now < running->offer_time_end) return;
    running.reset();
  } else {
    if (now < plan.next_start || server_.home().level < plan.level || plan.rounds.empty()) return;
    // The rounds repeat: with three of them, the fourth start takes 3 % 3 = 0, the first again.
    running = plan.rounds[plan.started++ % plan.rounds.size()];
    running->offer_time_end = now + plan.duration;
    // The next start is fixed now, not at the end: a round begun at 100 s that lasts 60 s, with a
    // pause of 30 s, allows the next from 190 s.
    plan.next_start = now + plan.duration + pause_;
  }
  server_.changed();
}

void promotion_book::follow_schedules() {
  follow(materials_, current.materials);
  follow(packs_, current.packs_sale);
  follow(flash_, current.flash_sales);
}

// The next round starts when it would have anyway.
void promotion_book::end_flash_sale_of(std::string_view product_id) {
  if (!current.flash_sales || current.flash_sales->offers.empty()) return;
  // The offer knows only its key while a sale reports a product id, so the shelf has to translate
  // one to the other.
  const auto offered = shelf_.products.find(current.flash_sales->offers.front().offer_key);
  if (offered == shelf_.products.end() || offered->second.product_id != product_id) return;
  current.flash_sales.reset();
  server_.changed();
}

}  // namespace brek::standin
