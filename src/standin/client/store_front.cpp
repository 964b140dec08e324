/*
 * Looks up products on the shelf, and turns a purchase into a request that the link answers later.
 */
#include "standin/client/store_front.h"

namespace brek::standin {

std::string store_front::get_product_id_by_key(std::string_view offer_key) const {
  const auto entry = shelf_.products.find(offer_key);
  // Offer keys index the shelf's map, while the other lookups go by product id; an unknown key
  // gives an empty string.
  return entry == shelf_.products.end() ? "" : entry->second.product_id;
}

std::optional<pack_item> store_front::get_pack_item(std::string_view product_id) const {
  const shelf_product* product = shelf_.find(product_id);
  return product ? std::optional(product->pack) : std::nullopt;
}

std::string store_front::get_price(std::string_view product_id) const {
  const shelf_product* product = shelf_.find(product_id);
  return product ? product->price_text : "";
}

void store_front::purchase(const store_product& product, callback success, callback error) {
  // The product is captured by value, because the delivery runs only when the request is due.
  // Success follows if deliver accepts it.
  link_.send("purchase", [this, product] { return shelf_.deliver(product.product_id); },
             {std::move(success), std::move(error)});
}

std::vector<store_product> store_front::listed_in(product_list list) const {
  std::vector<store_product> listed;
  for (const auto& [key, product] : shelf_.products) {
    if (product.list == list) listed.push_back({product.product_id});
  }
  return listed;
}

}  // namespace brek::standin
