/*
 * Gives tests of the orders board a way to put an order straight into the server's book and then
 * open, choose and follow it through the screen as a player would. The base class must supply game
 * and journal(), whose counts of sounds and quest events tell what came of it. place comes before
 * open_and_select, which taps a slot by its number.
 */
#pragma once

#include "standin/server/order_book.h"
#include "standin/server/quest_book.h"
#include "standin/windows/engine_dialogs.h"
#include "support/field_actors.h"
#include "support/game_test.h"
#include "trade/message_box_text.h"

namespace brek::test {

// What the tests of the orders board and of its wagon share.
template <class Base>
class orders_fixture : public Base {
 protected:
  using Base::Base;
  using Base::game;
  using goods = std::initializer_list<std::pair<std::string_view, int>>;

  standin::order_book& book() { return game.server().template get<standin::order_book>(); }

  // The order is on the board, and has been announced, when this returns.
  int place(int slot, goods wanted, std::string customer = "ranch") {
    standin::board_order order{.name = {"Test Ranch", "Ранчо"}, .customer = std::move(customer)};
    for (const auto& [type_name, count] : wanted) order.goods.push_back({game.type_id(type_name), count});
    book().place(slot, std::move(order));
    game.run_for(0.1s);
    return book().id_in(slot);
  }

  void select(int slot) { game.tap(concat("ui_orders/contract_cell_", slot)); }
  void open_and_select(int slot) {
    game.tap_object("orders_board");
    select(slot);
  }

  void activate_quest(int id) {
    game.template get<standin::engine_dialogs>().intro_movie_playing = true;
    game.server().template get<standin::quest_book>().activate(id);
    game.step();
  }

  void wait_for_wagon() {
    auto& sounds = this->journal().sounds;
    // Stops heard earlier are forgotten first, so the wait ends on the next arrival.
    sounds.clear();
    game.run_until([&] { return sounds.count("carriage_stop") > 0; }, "the wagon to arrive");
  }

  std::string message_box() { return message_box_text(game); }

  // The journal is asked for the name with " 1" added: "wagon:clicked" counts the entries
  // "wagon:clicked 1".
  int events(std::string_view name) { return this->journal().quest_events.count(concat(name, " 1")); }
};

}  // namespace brek::test
