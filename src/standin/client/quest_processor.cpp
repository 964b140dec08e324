/*
 * Brings quest events from the game and the server together in fire_quest_event, and lets the
 * quest book's rest time pass with the frames.
 */
#include "standin/client/quest_processor.h"

#include "engine/concat.h"
#include "standin/windows/dialog_node.h"

namespace brek::standin {

quest_processor::quest_processor(server& host, journal& events, tutorial_gate& gate, const game_state& state,
                                 screen& windows)
    : server_(host),
      book_(host.get<quest_book>()),
      journal_(events),
      gate_(gate),
      state_(state),
      screen_(windows) {
  // The server now holds a callback bound to this object, so the destructor has to clear it.
  server_.on_report = std::bind_front(&quest_processor::fire_quest_event, this);
}

quest_processor::~quest_processor() { server_.on_report = {}; }

void quest_processor::fire_quest_event(std::string_view name, int count) {
  journal_.quest_events.add(concat(name, " ", count));
  book_.count_event(name, count);
  // The tutorial comes after the book, so the event is already counted when it reacts.
  if (gate_.tutorial) screen_.log().attempt([&] { gate_.tutorial->on_quest_event(name, count); });
}

// A breather passes only at home, and not while the player is busy in a dialog.
void quest_processor::update(milliseconds elapsed) {
  if (state_.is_user_xml() && !state_.loader_active() && screen_.dialogs().empty()) book_.rest(elapsed);
}

}  // namespace brek::standin
