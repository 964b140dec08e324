#pragma once

#include <set>
#include <string>
#include <vector>

#include "standin/server/people.h"

namespace brek::standin {

// The player's neighbours, from "neighbours.json": slots, requests, and suggestions, which are dealt a few at
// a time with a cool-down in between. Each rule answers whether it accepts the request.
class neighbourhood : public part {
 public:
  explicit neighbourhood(server& host);

  // Deals new suggestions when the last are used up and the cool-down is over or paid for.
  bool suggest(bool paid);
  bool pass(const std::string& user_id);
  bool invite(const std::string& user_id);
  bool accept(const std::string& user_id);
  bool decline(const std::string& user_id);
  bool remove(const std::string& user_id);
  bool buy_slot();
  bool invite_to_game(const std::string& user_id);

  bool is_neighbour(std::string_view user_id) const;
  milliseconds wait_time() const { return std::max(next_deal_ - server_.now(), 0ms); }
  std::vector<friend_record> records_of(const std::vector<std::string>& user_ids) const;

  int skip_price;
  int slot_price;
  milliseconds cool_down;
  int free_slots;
  std::vector<std::string> requests;
  std::vector<std::string> suggestions;
  std::set<std::string> invited;

 private:
  neighbourhood(server& host, const data_node& file);

  std::vector<std::string> read_ids(const data_node& file, std::string_view key) const;
  bool is_candidate(const person& someone) const;
  void deal();

  server& server_;
  people& people_;
  int deal_size_;
  std::vector<std::string> without_room_;  // Their own slots are all taken.
  std::set<std::string> strangers_;        // They are friends only as long as they are neighbours.
  std::size_t next_candidate_ = 0;
  milliseconds next_deal_{};
};

}  // namespace brek::standin
