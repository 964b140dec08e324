/*
 * Fills the rows and boxes of the boatman's dialogs in two steps: captions and pictures go in by
 * tag through `ui_utils`, then widgets are moved where the layout's own places do not suit the
 * content. The two placing helpers do nothing if a widget they need is missing.
 */
#include "field/boatman/hunter_cells.h"

#include <algorithm>
#include <cmath>

#include "core/text.h"
#include "engine/device.h"
#include "engine/dialogs.h"
#include "engine/strings.h"

namespace brek {
namespace {

// A price with no discount over it has the room to itself.
void center_plain_price(widget& row) {
  constexpr double rise = 14;
  const auto price = row.find_child("price");
  const auto icon = row.find_child("bucks_icon");
  if (!price || !icon) return;

  const double left = std::min(price->rect().x, icon->rect().x);
  const double right = std::max(price->rect().right(), icon->rect().right());
  // The pair moves as one and keeps its spacing: in a row 200 wide, edges at 20 and 80 give (200 -
  // 20 - 80) / 2 = 50, so it ends at 70 to 130. The shift adds to the present place, so this
  // expects a row as the layout built it.
  const screen_point shift{(row.rect().w - left - right) / 2, rise};
  price->move_by(shift);
  icon->move_by(shift);
}

void fit_count_label(services& services, widget& box) {
  const auto label = box.find_child("info_lbl");
  const auto background = box.find_child("bg");
  const auto text = box.find_child("info_text");
  const auto pointer = box.find_child("lbl_tr");
  if (!label || !background || !text || !pointer) return;

  const double indent = services.device().is_tablet ? 10 : 3;
  const double text_width = services.dialogs().calc_text_size(text->caption(), *text).w;
  // The caption has to be set before this, as the label follows its length: a text 30 wide gives
  // 50 on a tablet and 36 elsewhere.
  const double width = text_width + 2 * indent;
  background->set_x(0);
  background->set_width(width);
  text->set_x(indent);
  text->set_width(text_width);
  label->set_width(width);
  pointer->set_x(std::floor(width / 2) - std::floor(pointer->rect().w / 2));
}

}  // namespace

void fill_hire_row(ui_utils& ui, const ref<widget>& row, const std::optional<hire_offer>& offer) {
  const auto discount = offer ? offer->discount_percent() : std::nullopt;
  ui.show("no_thanks_lbl", !offer, row);
  ui.show_all({"days_lbl", "bucks_icon", "price"}, offer.has_value(), row);
  ui.show_all({"old_price_img", "discount_star", "new_price_lbl"}, discount.has_value(), row);
  if (!offer) return;

  const auto days = ui.engine().strings().load(offer->days_key());
  ui.set_caption("days_lbl", replace_all(days, "count", to_text(offer->days)), row);
  ui.set_caption("price", offer->price, row);
  if (!discount) return center_plain_price(*row);
  ui.set_caption("discount_lbl", concat("-", *discount, "%"), row);
  ui.set_caption("new_price_lbl", offer->promo, row);
}

void fill_goods_box(ui_utils& ui, const ref<widget>& box, int type_id, boatman_group group) {
  // An unknown type leaves the icon as it is; price and count are still filled in.
  if (const object_info* item = ui.engine().object_factory().get_object_info_by_type_id(type_id)) {
    ui.set_texture("item_icon", item->shop_image_path, box);
  }
  ui.set_caption("count", group.price, box);
  ui.set_caption("info_text", concat("x", group.count), box);
  fit_count_label(ui.engine(), *box);
}

}  // namespace brek
