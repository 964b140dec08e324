/*
 * Adds sprites for the work on the player's own field: a bobbing mark above an object and a row of
 * finished goods across it. mark_of() picks the mark from the server's record, with an empty name
 * for none, and placeholder_rect() places the goods. The sprites are appended to the caller's
 * list, and on any other field nothing is added.
 */
#include "standin/tools/work_marks.h"

#include <cmath>
#include <limits>

namespace brek::standin {
namespace {

constexpr double mark_cells = 1.3;
constexpr double in_front = std::numeric_limits<double>::lowest();

std::string_view mark_of(const tool_kit& kit, const farm_object& object) {
  if (kit.rules.plan_of(*object.type)) {
    if (object.state == qvn_object_state::state_wait_for_put) return {};
    return object.state == qvn_object_state::state_building ? "mark_building" : "check";
  }
  const producer* maker = kit.rules.producer_of(*object.type);
  if (!maker || maker->kind == producer_kind::plot) return {};
  if (kit.work.in_work(object)) return "mark_working";
  // For a factory only running work is marked, as its goods are drawn in a row. An animal goes on
  // to its finished product or, when idle, to its first feed.
  if (maker->kind == producer_kind::factory) return {};
  if (const recipe* ready = kit.work.finished(object)) return ready->product->info.shop_image_path;
  return kit.host.data().find_type(maker->recipes.front().costs.front().type_name)->info.shop_image_path;
}

}  // namespace

rectangle placeholder_rect(const camera& view, const field_object& factory, int index) {
  const rectangle building = view.get_screen_rect(factory);
  const double side = building.w / field_mirror::placeholder_count;
  return {building.x + index * side, building.y, side, side};
}

void add_work_marks(const tool_kit& kit, std::vector<sprite>& sprites) {
  if (!kit.field.is_home()) return;
  const content& data = kit.host.data();
  const double side = mark_cells * kit.view.cell_size();
  // One swing takes about 1.6 s and reaches 8% of the side.
  const double bob = side * 0.08 * std::sin(seconds(kit.windows.time()).count() * 4);
  for (const auto& [id, object] : kit.field.objects()) {
    const farm_object* books = kit.host.home().find_object(id);
    if (!books) continue;
    if (const auto mark = mark_of(kit, *books); !mark.empty()) {
      const rectangle below = kit.view.get_screen_rect(object);
      const rectangle rect{below.center().x - side / 2, below.top() - side * 0.4 + bob, side, side};
      sprites.push_back({data.find_look(mark), rect, in_front});
    }
    // With three items visible and two made, two are drawn, so the index stays within books->made.
    for (int index = 0; index < std::min<int>(object.crafted_items_visible_count, std::ssize(books->made));
         ++index) {
      const object_info& item = books->made[static_cast<std::size_t>(index)]->info;
      sprites.push_back(
          {data.find_look(item.shop_image_path), placeholder_rect(kit.view, object, index), in_front});
    }
  }
}

}  // namespace brek::standin
