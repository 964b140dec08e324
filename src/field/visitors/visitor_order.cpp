/*
 * Turns an order's flat list of entries into the names, pictures and counts that the order dialog
 * shows. `read_order` sorts the entries by name and sign; `describe_order` looks up the chosen
 * ones in the catalogue and adds the visitor's own data. A missing reward, reward record or wanted
 * entry throws, while a wanted item without a record only falls back to a placeholder name and an
 * empty label.
 */
#include "field/visitors/visitor_order.h"

#include <stdexcept>

#include "engine/devlog.h"
#include "engine/object_info.h"
#include "engine/strings.h"
#include "engine/visitors.h"
#include "field/visitors/npc_visual.h"

namespace brek {
namespace {

std::string storage_label(services& services, const object_info& item) {
  switch (item.shed_department) {
    case shed_kind::silo:
      return services.strings().load("*BrekPersonOrderInSilo", "(In the silo:");
    case shed_kind::barn:
      return services.strings().load("*BrekPersonOrderInBarn", "(In the barn:");
    case shed_kind::none:
      break;
  }
  services.devlog().error("unknown shed department of " + item.type_name);
  return {};
}

}  // namespace

// Wheat -3, coins 40 and exp 5 give wheat as wanted, coins as the reward and 5 as exp. A quantity
// of zero counts as a reward, and a negative exp is ignored.
visitor_order read_order(const reward_list& list) {
  visitor_order order;
  for (const reward_item& entry : list) {
    if (entry.type_name != "exp") {
      auto& first = entry.min_quantity < 0 ? order.wanted : order.reward;
      if (!first) first = entry;
    } else if (!order.exp && entry.min_quantity >= 0) {
      order.exp = entry.min_quantity;
    }
  }
  return order;
}

person_order_data describe_order(services& services, const visitor_visual& visitor, const reward_list& list) {
  const object_catalogue& types = services.object_factory();
  const visitor_order order = read_order(list);
  if (!order.reward) throw std::runtime_error("not found order reward");
  const object_info* money = types.get_object_info_by_type_name(order.reward->type_name);
  if (!money) throw std::runtime_error("not found order reward type info for " + order.reward->type_name);
  if (!order.wanted) throw std::runtime_error("not found order required");
  const object_info* product = types.get_object_info_by_type_name(order.wanted->type_name);

  // The wanted quantity changes sign for display: -3 is shown as 3.
  return {.person_model = visitor.model,
          .person_animation = std::string(npc_configs::dialog_animation),
          .person_sex = visitor.sex,
          .product_type_name = product ? product->type_name : "unknown",
          .product_count = -order.wanted->min_quantity,
          .product_count_text = product ? storage_label(services, *product) : "",
          .money_count = order.reward->min_quantity,
          .money_icon = money->shop_image_path,
          .caption = services.visitors().get_npc_dlg_caption(visitor.kind())};
}

}  // namespace brek
