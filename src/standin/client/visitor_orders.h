/*
 * Passes the visitor desk's orders and counters on to the game layer, and turns a visitor's kind
 * into caption text in two steps, from kind to string key to string.
 */
#pragma once

#include "engine/strings.h"
#include "standin/server/visitor_desk.h"

namespace brek::standin {

class visitor_orders : public part, public visitor_service {
 public:
  visitor_orders(const visitor_desk& desk, string_table& strings) : desk_(desk), strings_(strings) {}

  const npc_order_map& get_type_to_npc_info() const override { return desk_.orders; }
  bool allow_start_new_npc() const override { return desk_.expects_visitor(); }
  int orders_counter() const override { return desk_.orders_counter; }
  std::string get_npc_dlg_caption(std::string_view kind) const override {
    const auto key = desk_.line_keys.find(kind);
    // A kind without a key gives an empty caption, and the string table is not asked.
    return key == desk_.line_keys.end() ? "" : strings_.load(key->second);
  }

 private:
  const visitor_desk& desk_;
  string_table& strings_;
};

}  // namespace brek::standin
