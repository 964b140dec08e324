/*
 * Takes a visitor over for a lesson and later hands it back. borrow_visitor looks again every
 * tenth of a second until the visitor has a click callback, then stops it and returns it together
 * with that callback, which give_back needs to restore the tap.
 */
#include "tutorial/visitor_loan.h"

#include "engine/devlog.h"
#include "engine/game_state.h"
#include "engine/visitors.h"
#include "field/visitors/npc_logic.h"

namespace brek {
namespace {

constexpr seconds look_interval = 0.1s;
constexpr seconds hurry = 2s;

// Visitors show on the own farm only.
bool is_expected(services& engine, std::string_view kind) {
  return engine.native().is_user_xml() && engine.visitors().get_type_to_npc_info().contains(kind);
}

}  // namespace

void visitor_loan::give_back() const {
  if (visitor) visitor->object->set_click_callback(on_click);
}

void visitor_loan::give_back_and_resume() const {
  give_back();
  if (visitor) visitor->start_idle_iteration();
}

task<visitor_loan> borrow_visitor(tutorial& ctx, std::string kind) {
  const visitor_manager& npc_logic = ctx.actors.npc_logic;
  const std::string not_shown = "waiting for showing npc " + kind;
  // Asked anew in each round, so the wait ends with an empty loan once the visitor is no longer
  // expected.
  while (is_expected(ctx.engine, kind)) {
    const auto visitor = npc_logic.npc_visual(kind);
    if (visitor) visitor->object->force(hurry);
    if (visitor && visitor->object->get_click_callback()) {
      visitor->object->show_bubble(false);
      visitor->object->reset();
      // A registered NPC of this kind would be found before the visitor when the lesson asks for
      // one.
      ctx.npcs.remove_npc(kind);
      co_return visitor_loan{visitor, visitor->object->get_click_callback()};
    }
    ctx.engine.devlog().print(visitor ? std::string_view("waiting for click_cb npc") : not_shown);
    co_await wait_for(look_interval, "a visitor to park");
  }
  // One on its way out would be adopted, and then never leave.
  if (const auto leaving = npc_logic.move_out_visual(kind)) leaving->destroy();
  co_return visitor_loan{};
}

}  // namespace brek
