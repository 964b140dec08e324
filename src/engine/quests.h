#pragma once

#include <optional>
#include <string_view>

namespace brek {

struct quest_record {
  bool active = false;
  bool completed = false;
  int total_progress = 0;
};

class quest_service {
 public:
  virtual ~quest_service() = default;

  // None for a quest that the engine does not know.
  virtual std::optional<quest_record> get_quest_by(int id) const = 0;
  virtual bool check_requires(int id) const = 0;
  virtual void force_complete(int id) = 0;

  // Counts the event toward the quests and hands it to the tutorial.
  virtual void fire_quest_event(std::string_view name, int count) = 0;
  virtual bool is_tutorial_mode() const = 0;

  bool is_quest_active(int id) const { return get_quest_by(id).value_or(quest_record{}).active; }
};

}  // namespace brek
