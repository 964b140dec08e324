#pragma once

#include "engine/concat.h"
#include "standin/journal.h"
#include "standin/server/quest_book.h"

namespace brek::standin {

class quest_processor : public part, public quest_service {
 public:
  quest_processor(quest_book& book, journal& events) : book_(book), journal_(events) {}

  std::optional<quest_record> get_quest_by(int id) const override { return book_.find(id); }
  bool check_requires(int id) const override { return book_.find(id).has_value(); }
  void force_complete(int id) override { book_.complete(id); }

  void fire_quest_event(std::string_view name, int count) override {
    journal_.quest_events.add(concat(name, " ", count));
  }
  bool is_tutorial_mode() const override { return book_.any_active(); }

 private:
  quest_book& book_;
  journal& journal_;
};

}  // namespace brek::standin
