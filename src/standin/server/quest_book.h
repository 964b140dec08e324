#pragma once

#include <map>

#include "engine/quests.h"
#include "standin/server/server.h"

namespace brek::standin {

// The state of the player's quests.
class quest_book : public part {
 public:
  explicit quest_book(server& host) : server_(host) {}

  std::optional<quest_record> find(int id) const {
    const auto entry = quests_.find(id);
    return entry == quests_.end() ? std::nullopt : std::optional(entry->second);
  }

  bool any_active() const {
    return std::ranges::any_of(quests_, [](const auto& entry) { return entry.second.active; });
  }

  void activate(int id) { set(id, {.active = true}); }
  void complete(int id) { set(id, {.completed = true}); }

 private:
  void set(int id, quest_record state) {
    quests_[id] = state;
    server_.changed();
  }

  server& server_;
  std::map<int, quest_record> quests_;
};

}  // namespace brek::standin
