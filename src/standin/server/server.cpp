#include "standin/server/server.h"

#include "engine/concat.h"
#include "standin/server/people.h"

namespace brek::standin {

server::server(const content& data, data_node farm_file, std::uint64_t seed)
    : content_(data), random_(seed), home_(data, std::string(player_id), std::move(farm_file)) {
  add_departments(*this, departments_);
}

void server::advance(milliseconds elapsed) {
  now_ += elapsed;
  for (const auto& department : departments_.all()) department->update(elapsed);
}

// A friend without a farm file of their own gets a copy of the common one. Each farm has the name that its
// owner gave it.
farm& server::farm_of(std::string_view user_id) {
  if (user_id == player_id) return home_;
  if (const auto known = other_farms_.find(user_id); known != other_farms_.end()) return known->second;

  const auto& bundle = content_.bundle();
  const auto own_file = concat("farms/friends/", user_id, ".json");
  auto file =
      bundle.read_json(bundle.open_file_from_bundle(own_file) ? own_file : "farms/friends/common.json");
  farm& made = other_farms_.try_emplace(std::string(user_id), content_, std::string(user_id), std::move(file))
                   .first->second;
  if (const person* owner = get<people>().find(user_id); owner && !owner->farm_name.empty())
    made.name = owner->farm_name;
  return made;
}

int server::speed_up_price(milliseconds time_left) {
  constexpr milliseconds time_per_gold = 1min;
  return time_left > 0ms ? static_cast<int>((time_left + time_per_gold - 1ms) / time_per_gold) : 0;
}

}  // namespace brek::standin
