#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <string>

#include "engine/commands.h"
#include "standin/parts.h"
#include "standin/seeded_random.h"
#include "standin/server/farm.h"

namespace brek::standin {

// The game server. It keeps the books of all farms and outlives a restart of the engine. Its rules are in
// departments, which `add_departments` lists.
class server {
 public:
  static constexpr std::string_view player_id = "1001";
  static constexpr int room_id = 1;

  server(const content& data, data_node farm_file, std::uint64_t seed);

  const content& data() const { return content_; }
  random_source& random() { return random_; }
  milliseconds now() const { return now_; }
  void advance(milliseconds elapsed);

  farm& home() { return home_; }
  const farm& home() const { return home_; }
  farm& farm_of(std::string_view user_id);

  // A department calls this when it changes the books by itself; an answered request counts as a change
  // anyway.
  void changed() { ++revision_; }
  unsigned revision() const { return revision_; }

  // Tells the quests of something that has happened on the player's farm, such as "corn:harvest".
  void report(std::string_view event, int count = 1) const { dispatch(on_report, event, count); }
  std::function<void(std::string_view event, int count)> on_report;

  // The price in gold of skipping so much waiting.
  static int speed_up_price(milliseconds time_left);

  // `rule` checks a command and books it, or answers false and changes nothing.
  template <class Command>
  void handle(std::function<bool(const Command&)> rule) {
    rules_[std::string(Command::class_name)] = [rule = std::move(rule)](const server_command& command) {
      return rule(dynamic_cast<const command_of<Command>&>(command).arguments());
    };
  }
  // The same, for a rule that may take gold or coins from the player.
  template <class Command>
  void handle_paid(std::function<bool(const Command&)> rule) {
    handle(std::move(rule));
    list_as_paid({Command::class_name});
  }
  bool knows(std::string_view class_name) const { return rules_.contains(class_name); }

  // Names the requests whose rules may take gold or coins from the player; each department names its own
  // beside the rules. The link checks every answer against the list, so it cannot fall behind the rules.
  void list_as_paid(std::initializer_list<std::string_view> requests) {
    paid_.insert(requests.begin(), requests.end());
  }
  bool is_paid(std::string_view request) const { return paid_.contains(request); }
  const std::set<std::string, std::less<>>& paid_requests() const { return paid_; }
  bool execute(const server_command& command) { return rules_.find(command.class_name())->second(command); }

  template <class Department>
  Department& get() const {
    return departments_.get<Department>();
  }

 private:
  const content& content_;
  seeded_random random_;
  milliseconds now_ = 1'800'000'000s;
  unsigned revision_ = 0;
  farm home_;
  by_name<farm> other_farms_;
  by_name<std::function<bool(const server_command&)>> rules_;
  std::set<std::string, std::less<>> paid_;
  part_list departments_;
};

void add_departments(server& host, part_list& departments);

}  // namespace brek::standin
