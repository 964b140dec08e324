#pragma once

#include <string>

#include "field/visitors/npc_visual.h"
#include "tutorial/tutorial.h"

namespace brek {

// A visitor whom a lesson has taken off its own way. Empty when there was none, or when it has gone since.
struct visitor_loan {
  explicit operator bool() const { return static_cast<bool>(visitor); }

  // A tap opens its order again, where it stands.
  void give_back() const;
  // It also returns to its strolling.
  void give_back_and_resume() const;

  ref<visitor_visual> visitor;
  callback on_click;
};

// Hurries the visitor of this kind to its parking place, if it has an order, and stops it there. The next
// NPC of that kind that the lesson shows is this visitor.
task<visitor_loan> borrow_visitor(tutorial& ctx, std::string kind);

}  // namespace brek
