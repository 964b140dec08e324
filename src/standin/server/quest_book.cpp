/*
 * Leads the player through a chain of quests, with the rules in chain_ and the progress in
 * records_. The current quest gains progress from reported events or from a count of owned
 * objects, and both go through set_progress, which completes it at its goal. Completion starts the
 * next quest at once or leaves it to rest, which adds up the idle time until the breather is over.
 */
#include "standin/server/quest_book.h"

#include <algorithm>

namespace brek::standin {

quest_book::quest_book(server& host) : server_(host) {
  const auto file = host.home().file.find("quests");
  if (!file) return;
  for (const auto& source : host.data().bundle().read_json_named_by(*file).items()) {
    const quest& added = chain_.emplace_back(read_quest(source));
    // Each quest of the chain gets a record here, and current() relies on that: its at() would
    // throw for a missing one.
    if (!records_.try_emplace(added.id).second) source.fail("the quest is defined twice");
  }
  rest(0ms);
}

quest_book::quest quest_book::read_quest(const data_node& source) const {
  quest result{.id = source["id"].integer(),
               .goal = source.integer_or("count", 1),
               .level = source.integer_or("level", 0)};
  if (const auto type = source.find("owns")) {
    result.owns = &server_.data().type_named_by(*type);
  } else {
    result.event = source["event"].text();
  }
  if (const auto state = source.find("state")) result.state = qvn_object_state{state->integer()};
  if (const auto breather = source.find("breather")) result.breather = breather->duration();
  return result;
}

std::optional<quest_record> quest_book::find(int id) const {
  const auto entry = records_.find(id);
  return entry == records_.end() ? std::nullopt : std::optional(entry->second);
}

bool quest_book::any_active() const {
  return std::ranges::any_of(records_, [](const auto& entry) { return entry.second.active; });
}

bool quest_book::meets_requirements(int id) const {
  const quest* rule = in_chain(id);
  // A quest outside the chain has no known level, so having a record is enough.
  return rule ? server_.home().level >= rule->level : records_.contains(id);
}

const quest_book::quest* quest_book::in_chain(int id) const {
  const auto rule = std::ranges::find(chain_, id, &quest::id);
  return rule == chain_.end() ? nullptr : &*rule;
}

const quest_book::quest* quest_book::current() const {
  const auto rule =
      std::ranges::find_if(chain_, [&](const quest& each) { return !records_.at(each.id).completed; });
  return rule == chain_.end() ? nullptr : &*rule;
}

void quest_book::activate(int id) {
  records_[id] = {.active = true};
  server_.changed();
}

void quest_book::complete(int id) {
  // Completing a quest again must not set the breather's count back to zero.
  if (records_[id].completed) return;
  const quest* rule = in_chain(id);
  records_[id] = {.completed = true, .total_progress = rule ? rule->goal : 1};
  server_.changed();
  rested_ = 0ms;
  rest(0ms);
}

void quest_book::skip_to(int id) {
  // Each completion moves current() forward, which ends the loop. If the id is not among the
  // quests still open, the whole chain is completed first.
  for (const quest* rule = current(); rule && rule->id != id; rule = current()) complete(rule->id);
  activate(id);
}

void quest_book::rest(milliseconds elapsed) {
  const quest* next = current();
  // Time counts only while the next quest waits; an active one needs no breather.
  if (!next || records_[next->id].active) return;
  rested_ += elapsed;
  if (rested_ >= next->breather) activate(next->id);
}

void quest_book::count_event(std::string_view name, int count) {
  const quest* rule = current();
  if (rule && !rule->owns && rule->event == name)
    set_progress(*rule, records_[rule->id].total_progress + count);
}

void quest_book::update(milliseconds) {
  const quest* rule = current();
  if (!rule || !rule->owns) return;
  // The count is made anew each time, so objects owned before the quest began count too. Without a
  // required state, each object is compared with its own state and passes.
  const auto owned = std::ranges::count_if(server_.home().objects, [&](const farm_object& object) {
    return object.type == rule->owns && object.state == rule->state.value_or(object.state);
  });
  set_progress(*rule, static_cast<int>(owned));
}

void quest_book::set_progress(const quest& rule, int progress) {
  quest_record& record = records_[rule.id];
  // Progress never falls: with 3 counted and one object gone, the record stays at 3. A quest that
  // still waits for its breather gains nothing.
  if (!record.active || progress <= record.total_progress) return;
  record.total_progress = progress;
  progress >= rule.goal ? complete(rule.id) : server_.changed();
}

}  // namespace brek::standin
