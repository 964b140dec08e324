/*
 * Finds out whether handing over goods would use up a crop, and builds the box that asks the
 * player first. The check and the list in the box share one test for an emptied crop, but only the
 * check also looks at what is growing. The box's callbacks are composed from two small wrappers,
 * one that closes the box and one that brings the opener back.
 */
#include "core/last_crop.h"

#include "core/ui_message_box.h"
#include "engine/concat.h"
#include "engine/field.h"
#include "engine/game_state.h"
#include "engine/strings.h"

namespace brek {
namespace {

// The counts must be equal: giving 5 of 5 empties the crop, giving 4 of 5 doesn't.
bool empties_crop(services& services, goods_count goods) {
  return services.object_factory().is_crop(goods.type_id) &&
         services.native().get_barn_items_count_by_type_id(goods.type_id) == goods.count;
}

}  // namespace

bool is_last_crop(services& services, const std::vector<goods_count>& wanted) {
  return std::ranges::any_of(wanted, [&](goods_count goods) {
    return empties_crop(services, goods) && services.field().get_count_seed_growing(goods.type_id) == 0;
  });
}

void last_crop_message_box(ui_utils& ui, dialog_window& opener, const std::vector<goods_count>& wanted,
                           callback on_yes) {
  auto& services = ui.engine();
  auto& strings = services.strings();
  // Shows the opener before `next` is dispatched. An empty `next` is passed where the opener only
  // has to come back.
  const auto back_to_opener = [&opener](callback next) -> callback {
    return guard(opener, [&opener, next = std::move(next)] {
      opener.set_visible(true);
      dispatch(next);
    });
  };
  const auto end_box_then = [](callback next) {
    return [next = std::move(next)](ui_message_box& box) {
      box.dialog().end_dialog();
      next();
    };
  };

  message_box_params params{
      .dlg_title = strings.load("*BrekCraftAttention", "ATTENTION!"),
      .dlg_text = strings.load("*BrekCraftLastResources", "Are you going to use the latter plant. Continue?"),
      .btn1_text = strings.load("*BrekYes", "Yes"),
      .btn2_text = strings.load("*BrekNo", "No"),
      .btn1_ok_type = true,
      .with_close = true,
      .close_button_callback = back_to_opener({}),
      .on_btn1_action = end_box_then(back_to_opener(std::move(on_yes))),
      .on_btn2_action = end_box_then(back_to_opener({})),
  };
  for (const goods_count goods : wanted) {
    const object_info* item = services.object_factory().get_object_info_by_type_id(goods.type_id);
    if (!item || !empties_crop(services, goods)) continue;
    params.items_list_image.push_back(item->shop_image_path);
    params.items_list_text.push_back(to_text(goods.count));
  }
  // The opener is hidden only once the box is open; otherwise no button would be there to show it
  // again.
  if (ui.open_message_box(std::move(params))) opener.set_visible(false);
}

}  // namespace brek
