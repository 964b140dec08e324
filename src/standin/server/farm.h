#pragma once

#include <string>
#include <vector>

#include "engine/field.h"
#include "standin/resources/content.h"

namespace brek::standin {

struct farm_object {
  int id = 0;
  const object_type* type = nullptr;
  qvn_object_state state{};
  cell_position position;
  const object_type* product = nullptr;  // What grows on a plot, or what an animal is giving.
  std::optional<milliseconds> ready_at;  // When its running work ends, in server time.
  // A factory's goods: those in production, of which the first is being made, and those that are finished.
  std::vector<const object_type*> queue;
  std::vector<const object_type*> made;
};

// A farm's name under `key` of a record, with the rule that the farm name dialog keeps: a longer one is
// refused, since a sign or a card has no room for it. Empty when it is absent.
std::string read_farm_name(const data_node& record, std::string_view key);

// One player's books.
struct farm {
  // `source` is a farm file; docs/bundle.md describes it.
  farm(const content& data, std::string owner, data_node source);

  // Of an item, or of "coins", "gold" or "exp".
  int count(std::string_view type_name) const;
  bool can_pay(const reward_list& changes) const;
  // Books the gains and the costs, or nothing when a cost cannot be met.
  bool settle(const reward_list& changes);

  int stored_in(shed_kind shed) const;
  int capacity_of(shed_kind shed) const;
  bool has_room_for(const object_info& item, int units) const;

  farm_object& add_object(const object_type& type, cell_position position);
  farm_object* find_object(int id);
  farm_object* first_of_type(std::string_view type_name);

  const content& data;
  data_node file;  // Each department reads its own section of it.
  std::string owner_id;
  std::string name;
  int level;
  int barn_capacity;
  int silo_capacity;
  by_name<int> stock;
  std::vector<farm_object> objects;
  int next_object_id = 1;
};

}  // namespace brek::standin
