/*
 * Reads the farming rules once, in the constructor, and answers lookups from them. Types are keyed
 * and compared by their address in `content`, so the content has to outlive the rules. A lookup
 * returns null for a type without such a rule, and callers use that to tell producers, sites and
 * other objects apart.
 */
#include "standin/server/farm_rules.h"

#include <algorithm>

#include "standin/server/cells.h"

namespace brek::standin {
namespace {

// The enumerator whose place in `names` the text has.
template <class Enum>
Enum read_choice(const data_node& source, std::initializer_list<std::string_view> names) {
  // The position in the list becomes the enumerator's value, so the names have to stand in the
  // enum's order, counted from 0: "animal" at position 1 gives producer_kind::animal.
  const auto found = std::ranges::find(names, source.text());
  if (found == names.end()) source.fail("unknown choice");
  return static_cast<Enum>(found - names.begin());
}

cell_rect read_cells(const data_node& source) {
  const auto numbers = source.numbers(4);
  const auto whole = [&](std::size_t index) { return static_cast<int>(numbers[index]); };
  return {whole(0), whole(1), whole(2), whole(3)};
}

recipe read_recipe(const content& data, const data_node& source) {
  recipe result{.product = &data.type_named_by(source["product"]),
                .count = source.integer_or("count", 1),
                .exp = source.integer_or("exp", 0),
                .time = source["time"].duration()};
  for (const auto& [name, units] : source["needs"].members()) {
    if (!data.find_type(name)) units.fail("unknown object type");
    // Needs are stored as negative quantities, the form in which farm::settle expects costs: a
    // need of 2 becomes -2.
    result.costs.push_back({std::string(name), -units.integer_in(1, 1000)});
  }
  if (result.costs.empty()) source.fail("a recipe has to need something");
  return result;
}

producer read_producer(const content& data, const data_node& source) {
  producer result{.kind = read_choice<producer_kind>(source["kind"], {"plot", "animal", "factory"})};
  for (const auto& each : source.items("recipes")) result.recipes.push_back(read_recipe(data, each));
  if (result.recipes.empty()) source.fail("expected recipes");
  // Plots and factories keep a null home, which construction::has_place takes to mean that they
  // stand on open land.
  if (result.kind == producer_kind::animal) result.home = &data.type_named_by(source["home"]);
  return result;
}

shop_item read_shop_item(const content& data, const data_node& source) {
  // Without a "site" both pointers name the same type, and the purchase places the finished object
  // itself.
  return {&data.type_named_by(source["type"]),
          &data.type_named_by(source.find("site").value_or(source["type"])),
          read_choice<qvn_shop_category>(source["category"], {"farm", "animals", "productions"}),
          source["limit"].integer()};
}

}  // namespace

// Compares addresses, so null finds nothing: each recipe read from the file has a product.
const recipe* producer::recipe_for(const object_type* product) const {
  const auto found = std::ranges::find(recipes, product, &recipe::product);
  return found == recipes.end() ? nullptr : &*found;
}

farm_rules::farm_rules(const content& data) {
  const auto file = data.bundle().read_json("farming.json");
  for (const auto& each : file.items("producers")) {
    // A type listed twice keeps its last entry. The map's elements do not move, so the pointers
    // that producer_of and plan_of hand out stay valid as long as the rules exist.
    producers_[&data.type_named_by(each["type"])] = read_producer(data, each);
  }
  for (const auto& each : file.items("sites")) {
    sites_[&data.type_named_by(each["type"])] = {&data.type_named_by(each["building"]),
                                                 each["time"].duration(), each.flag_or("ruin", false)};
  }
  for (const auto& each : file.items("shop")) shop_.push_back(read_shop_item(data, each));
  for (const auto& each : file.items("movable")) movable_.push_back(&data.type_named_by(each));
  land_ = read_cells(file["land"]);
  for (const auto& each : file.items("kept_free")) kept_free_.push_back(read_cells(each));
  for (const auto& each : file.items("levels")) levels_.push_back(each.integer_in(1, 1'000'000));
  // exp_to_leave relies on at least one level; with none, its clamp would have an upper bound
  // below the lower one.
  if (levels_.empty()) file.fail("expected levels");
}

const producer* farm_rules::producer_of(const object_type& type) const {
  const auto entry = producers_.find(&type);
  return entry == producers_.end() ? nullptr : &entry->second;
}

const site_plan* farm_rules::plan_of(const object_type& site) const {
  const auto entry = sites_.find(&site);
  return entry == sites_.end() ? nullptr : &entry->second;
}

bool farm_rules::is_movable(const object_type& type) const { return std::ranges::count(movable_, &type) > 0; }

bool farm_rules::is_open_land(cell_rect cells) const {
  // The whole footprint has to lie within the land, and one cell on a kept-free strip is enough to
  // refuse it.
  return encloses(land_, cells) &&
         std::ranges::none_of(kept_free_, [&](cell_rect path) { return overlap(path, cells); });
}

int farm_rules::exp_to_leave(int level) const {
  // Entry 0 belongs to level 1. Levels past the end of the table use its last entry: with three
  // entries, level 7 needs as much as level 3.
  return levels_[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(levels_.size())) - 1)];
}

}  // namespace brek::standin
