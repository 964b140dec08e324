/*
 * Mixin that puts visitor helpers on top of any test fixture with a game: orders are written
 * straight to the server's desk, and the scene shows when the visitor has come and parked.
 */
#pragma once

#include "standin/server/visitor_desk.h"
#include "support/field_actors.h"
#include "support/game_test.h"

namespace brek::test {

// Nobody comes unasked: a test brings the visitors that it needs.
template <class Test>
class with_visitors : public Test {
 protected:
  using Test::game;

  // desk is bound by its initialiser before this body runs.
  with_visitors() { desk.next_visit += 24h; }

  bool is_parked(std::string_view kind) {
    const auto visitor = find_actor(game, kind);
    return visitor && visitor->get_click_callback();
  }

  void wait_until_parked(const std::string& kind) {
    game.run_until([&] { return is_parked(kind); }, kind + " parks");
  }

  void bring(const std::string& kind, const std::string& item = "milk", int units = 2) {
    // What the visitor asks for is negative, so units is negated: by default milk -2.
    desk.orders[kind] = {{"exp", 3}, {item, -units}, {"coins", 40}};
    wait_until_parked(kind);
  }

  void answer(std::string_view kind, std::string_view button) {
    tap_actor(game, kind);
    game.tap(concat("ui_person_order/", button));
  }

  int on_field(std::string_view kind) {
    return static_cast<int>(game.template get<standin::scene_stage>().find_all(kind).size());
  }

  standin::visitor_desk& desk = game.server().template get<standin::visitor_desk>();
};

}  // namespace brek::test
