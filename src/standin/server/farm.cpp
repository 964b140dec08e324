/*
 * Loads one player's farm from its file and keeps its stock, sheds and objects. Coins, gold and
 * experience lie in the same stock as goods, so settle can book a mixed list of gains and costs in
 * one step. Shed capacity is a separate question that callers ask through has_room_for.
 */
#include "standin/server/farm.h"

#include <algorithm>

#include "engine/concat.h"
#include "engine/farm_statistics.h"
#include "standin/windows/utf8.h"

namespace brek::standin {
namespace {

constexpr int largest_count = 1'000'000;

void read_object(farm& target, const data_node& source) {
  const auto at = source["at"].numbers(2);
  // The position is cut to whole cells: 3.7 becomes 3.
  farm_object& object = target.add_object(target.data.type_named_by(source["type"]),
                                          {static_cast<int>(at[0]), static_cast<int>(at[1])});
  if (const auto state = source.find("state")) object.state = qvn_object_state{state->integer_in(0, 3)};
  if (const auto product = source.find("product")) object.product = &target.data.type_named_by(*product);
}

}  // namespace

std::string read_farm_name(const data_node& record, std::string_view key) {
  const auto name = record.find(key);
  if (!name) return "";
  constexpr int longest = brek_set_farm_name_command::max_length;
  if (character_count(name->text()) > longest)
    name->fail(concat("a farm's name has at most ", longest, " characters"));
  return name->text();
}

// Members are initialised in the order of their declaration. `file` takes over `source` first, and
// the later ones read from `file`, as `source` has been moved from; keep `file` declared ahead of
// them.
farm::farm(const content& data, std::string owner, data_node source)
    : data(data),
      file(std::move(source)),
      owner_id(std::move(owner)),
      name(read_farm_name(file, "name")),
      level(file["level"].integer_in(1, 1000)),
      barn_capacity(file["barn_capacity"].integer_in(0, largest_count)),
      silo_capacity(file["silo_capacity"].integer_in(0, largest_count)) {
  for (const auto& [type_name, units] : file.members("stock")) {
    if (!data.find_type(type_name)) units.fail("unknown object type");
    stock.emplace(type_name, units.integer_in(0, largest_count));
  }
  for (const auto& object : file.items("objects")) read_object(*this, object);
}

// Looks the name up without adding it, so a type that was never stocked counts as 0.
int farm::count(std::string_view type_name) const {
  const auto entry = stock.find(type_name);
  return entry == stock.end() ? 0 : entry->second;
}

bool farm::can_pay(const reward_list& changes) const {
  // Costs are added up by type before they are compared. With 5 in stock, two costs of 3 come to 6
  // and are refused, though each alone could be met. Gains in the same list do not help to pay: 10
  // gained and 3 spent from an empty stock is refused.
  by_name<int> costs;
  for (const auto& [type_name, quantity] : changes) costs[type_name] += std::max(-quantity, 0);
  return std::ranges::all_of(costs, [this](const auto& cost) { return count(cost.first) >= cost.second; });
}

bool farm::settle(const reward_list& changes) {
  if (!can_pay(changes)) return false;
  // Reached only when all costs can be met, so a refused list leaves no part of itself booked.
  for (const auto& [type_name, quantity] : changes) stock[type_name] += quantity;
  return true;
}

int farm::stored_in(shed_kind shed) const {
  int total = 0;
  for (const auto& [type_name, units] : stock) {
    const object_type* type = data.find_type(type_name);
    if (type && type->info.shed_department == shed) total += units;
  }
  return total;
}

int farm::capacity_of(shed_kind shed) const {
  if (shed == shed_kind::none) return 0;
  return shed == shed_kind::barn ? barn_capacity : silo_capacity;
}

bool farm::has_room_for(const object_info& item, int units) const {
  const shed_kind shed = item.shed_department;
  // A shed may be filled to the last unit: with 45 of 50 stored, 5 more fit and 6 do not. Goods
  // that belong to no shed always fit.
  return shed == shed_kind::none || stored_in(shed) + units <= capacity_of(shed);
}

// Ids start at 1 and are not reused, so 0 can mean no object, as in construction::has_place.
// Adding may move the whole vector, so references and pointers to objects obtained earlier must
// not be used afterwards.
farm_object& farm::add_object(const object_type& type, cell_position position) {
  return objects.emplace_back(farm_object{.id = next_object_id++, .type = &type, .position = position});
}

farm_object* farm::find_object(int id) {
  const auto found = std::ranges::find(objects, id, &farm_object::id);
  return found == objects.end() ? nullptr : &*found;
}

farm_object* farm::first_of_type(std::string_view type_name) {
  const auto found = std::ranges::find_if(
      objects, [&](const farm_object& each) { return each.type->info.type_name == type_name; });
  return found == objects.end() ? nullptr : &*found;
}

}  // namespace brek::standin
