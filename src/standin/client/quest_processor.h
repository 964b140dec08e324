#pragma once

#include "engine/game_state.h"
#include "engine/quests.h"
#include "standin/journal.h"
#include "standin/server/quest_book.h"
#include "standin/tutorial_gate.h"
#include "standin/windows/screen.h"

namespace brek::standin {

// Counts the events that the game fires and those that the server reports, and hands all to the tutorial.
class quest_processor : public part, public quest_service {
 public:
  quest_processor(server& host, journal& events, tutorial_gate& gate, const game_state& state,
                  screen& windows);
  ~quest_processor() override;

  std::optional<quest_record> get_quest_by(int id) const override { return book_.find(id); }
  bool check_requires(int id) const override { return book_.meets_requirements(id); }
  void force_complete(int id) override { book_.complete(id); }
  void fire_quest_event(std::string_view name, int count) override;
  bool is_tutorial_mode() const override { return book_.any_active(); }

  void update(milliseconds elapsed) override;

 private:
  server& server_;
  quest_book& book_;
  journal& journal_;
  tutorial_gate& gate_;
  const game_state& state_;
  screen& screen_;
};

}  // namespace brek::standin
