/*
 * Keeps lists of user ids for requests, suggestions and invitations, while the records in people
 * tell who is a neighbour or a friend. accept() and remove() change those records and the number
 * of free slots together. suggest() first drops suggestions that no longer apply and deals new
 * ones only when none are left; deal() then walks round all people and starts the cool-down.
 */
#include "standin/server/neighbourhood.h"

#include <algorithm>

#include "engine/neighbours.h"

namespace brek::standin {
namespace {

constexpr int largest_setting = 1000;

bool lists(const std::vector<std::string>& ids, std::string_view id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

neighbourhood::neighbourhood(server& host)
    : neighbourhood(host, host.data().bundle().read_json("neighbours.json")) {}

neighbourhood::neighbourhood(server& host, const data_node& file)
    : skip_price(file["skip_price"].integer_in(0, largest_setting)),
      slot_price(file["slot_price"].integer_in(0, largest_setting)),
      cool_down(file["cool_down"].duration()),
      free_slots(file["free_slots"].integer_in(0, largest_setting)),
      server_(host),
      people_(host.get<people>()),
      deal_size_(file["suggestions"].integer_in(1, largest_setting)),
      without_room_(read_ids(file, "without_room")) {
  // Read here and not in the initialiser list, because requests is declared before people_, which
  // read_ids() uses.
  requests = read_ids(file, "requests");
  for (const auto& asker : file.items("requests")) {
    if (is_neighbour(asker.text())) asker.fail("a neighbour asks to be one");
  }
}

bool neighbourhood::suggest(bool paid) {
  if (free_slots == 0) return false;
  std::erase_if(suggestions, [this](const auto& id) { return is_neighbour(id) || invited.contains(id); });
  if (!suggestions.empty()) return true;
  if (wait_time() > 0ms) {
    // Without payment the request is accepted during the cool-down, but the list stays empty. Gold
    // is taken only while there is time to skip.
    if (!paid) return true;
    if (!server_.home().settle({{"gold", -skip_price}})) return false;
  }
  deal();
  return true;
}

bool neighbourhood::pass(const std::string& user_id) { return std::erase(suggestions, user_id) > 0; }

bool neighbourhood::invite(const std::string& user_id) {
  // The id stays among the suggestions until suggest() drops it. The insertion fails for a second
  // invitation, which is refused.
  return lists(suggestions, user_id) && !is_neighbour(user_id) && invited.insert(user_id).second;
}

bool neighbourhood::accept(const std::string& user_id) {
  if (free_slots == 0 || std::erase(requests, user_id) == 0) return false;
  person& asker = *people_.find(user_id);
  // The request is used up in both cases, but no slot is taken.
  if (asker.is_neighbor || lists(without_room_, user_id)) return true;
  asker.is_neighbor = true;
  // Remembers who became a friend only through this, so that remove() ends that friendship and
  // leaves older ones alone.
  if (!std::exchange(asker.is_friend, true)) strangers_.insert(user_id);
  --free_slots;
  return true;
}

bool neighbourhood::decline(const std::string& user_id) { return std::erase(requests, user_id) > 0; }

bool neighbourhood::remove(const std::string& user_id) {
  if (!is_neighbour(user_id)) return false;
  person& leaver = *people_.find(user_id);
  leaver.is_neighbor = false;
  if (strangers_.erase(user_id) > 0) leaver.is_friend = false;
  ++free_slots;
  return true;
}

bool neighbourhood::buy_slot() {
  if (!server_.home().settle({{"gold", -slot_price}})) return false;
  ++free_slots;
  return true;
}

bool neighbourhood::invite_to_game(const std::string& user_id) {
  person* guest = people_.find(user_id);
  if (!guest || !guest->is_friend || guest->is_in_game) return false;
  guest->flags |= friend_flag_not_invitable;
  return true;
}

bool neighbourhood::is_neighbour(std::string_view user_id) const {
  const person* someone = people_.find(user_id);
  return someone && someone->is_neighbor;
}

std::vector<friend_record> neighbourhood::records_of(const std::vector<std::string>& user_ids) const {
  std::vector<friend_record> records;
  records.reserve(user_ids.size());
  // Each id must be known to people_, as the result of the search is used without a check.
  for (const auto& id : user_ids) records.push_back(*people_.find(id));
  return records;
}

std::vector<std::string> neighbourhood::read_ids(const data_node& file, std::string_view key) const {
  std::vector<std::string> ids;
  for (const auto& id : file.items(key)) {
    if (!people_.find(id.text())) id.fail("unknown user");
    ids.push_back(id.text());
  }
  return ids;
}

bool neighbourhood::is_candidate(const person& someone) const {
  return someone.is_in_game && !someone.is_bot && !someone.is_neighbor &&
         !invited.contains(someone.user_id) && !lists(requests, someone.user_id);
}

// Goes round all people, so that someone who was passed comes up again only after the others.
void neighbourhood::deal() {
  const auto& everyone = people_.all();
  // One round at most: with 5 people and the next at index 4, it looks at 4, 0, 1, 2 and 3, so
  // nobody is dealt twice.
  for (std::size_t seen = 0; seen < everyone.size() && std::ssize(suggestions) < deal_size_; ++seen) {
    const person& someone = everyone[next_candidate_++ % everyone.size()];
    if (is_candidate(someone)) suggestions.push_back(someone.user_id);
  }
  // The cool-down starts even when the round has found nobody.
  next_deal_ = server_.now() + cool_down;
}

}  // namespace brek::standin
