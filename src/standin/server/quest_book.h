#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/quests.h"
#include "standin/server/server.h"

namespace brek::standin {

// The player's quests. A farm whose file names a chain of quests gets them one after another;
// docs/bundle.md describes the chain's file.
class quest_book : public part {
 public:
  explicit quest_book(server& host);

  std::optional<quest_record> find(int id) const;
  bool any_active() const;
  bool meets_requirements(int id) const;

  void activate(int id);
  // Also starts the chain's next quest unless that one waits for a breather.
  void complete(int id);
  // Completes all that the chain has before this quest, and starts it.
  void skip_to(int id);

  void count_event(std::string_view name, int count);
  // The player has been left to themselves for this long.
  void rest(milliseconds elapsed);
  void update(milliseconds elapsed) override;

 private:
  struct quest {
    int id = 0;
    std::string event;
    const object_type* owns = nullptr;  // Counts such objects in place of events.
    std::optional<qvn_object_state> state;
    int goal = 1;
    int level = 0;
    milliseconds breather{};
  };

  quest read_quest(const data_node& source) const;
  const quest* in_chain(int id) const;
  // The first of the chain that is not completed.
  const quest* current() const;
  void set_progress(const quest& rule, int progress);

  server& server_;
  std::vector<quest> chain_;
  std::map<int, quest_record> records_;
  milliseconds rested_{};
};

}  // namespace brek::standin
