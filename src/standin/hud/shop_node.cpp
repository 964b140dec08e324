/*
 * Shows the shop and lets an item be dragged out of it onto the farm. open builds the layout and
 * fill puts the items of the current category on the shelf, each in a cell whose grip calls take,
 * carry and drop in turn. holds_item_ joins these three: take sets it, leaving the cell buys and
 * closes, and a drop with it still set gives the item up. The delegate can forbid categories and
 * items and is told of each step.
 */
#include "standin/hud/shop_node.h"

#include "engine/concat.h"
#include "standin/windows/grip_node.h"

namespace brek::standin {
namespace {

constexpr double dimmed = 0.45;
// The order must follow the values of qvn_shop_category, because get_category_tab uses the
// category as an index.
constexpr std::pair<qvn_shop_category, std::string_view> tabs[] = {
    {qvn_shop_category::farm, "shop_tab_farm"},
    {qvn_shop_category::animals, "shop_tab_animals"},
    {qvn_shop_category::productions, "shop_tab_productions"}};

int price_of(const shop_item& item) {
  const reward_list& changes = item.placed->info.put_rewards;
  const auto coins = std::ranges::find(changes, "coins", &reward_item::type_name);
  // Placing an item takes coins away, so the change is negative: -25 gives a price of 25. An item
  // without a coin entry costs 0.
  return coins == changes.end() ? 0 : -coins->min_quantity;
}

std::string_view name_of(const shop_item& item) { return item.type->info.type_name; }

}  // namespace

shop_node::shop_node(screen& owner, const tool_kit& kit, buy_tool& tool)
    : node(owner), kit_(kit), tool_(tool) {
  node::set_tag("ui_shop");
  node::set_visible(false);
  takes_touches = true;
}

// Built anew each time, since the language may have changed.
void shop_node::open() {
  clear_children();
  kit_.layouts.build_from_resource("ui_shop", *this);
  find_child("shop_close")->touch().action = [this] { close(); };
  for (const auto& [category, tag] : tabs)
    find_child(tag)->touch().action = [this, category] { choose(category); };
  // Set directly and not through choose, so opening neither asks whether the category is allowed
  // nor reports an update.
  category_ = last_open_category;
  set_visible(true);
  fill();
}

void shop_node::close() {
  // Makes a repeated close harmless: on_closed is sent only when an open shop closes.
  if (!visible()) return;
  // Only hides the shop; the cells stay until the next open or fill. carry relies on this, as it
  // closes the shop from within a cell's own callback.
  set_visible(false);
  holds_item_ = false;
  dispatch(delegate_.on_closed);
}

ref<widget> shop_node::get_category_tab(qvn_shop_category category) const {
  // The tabs exist only once open has built the layout.
  return find_child(tabs[static_cast<int>(category)].second);
}

void shop_node::set_delegate(shop_delegate delegate) {
  delegate_ = std::move(delegate);
  // The new delegate may allow other tabs and items, so an open shop is drawn again.
  if (visible()) fill();
}

void shop_node::choose(qvn_shop_category category) {
  // A tab that is not allowed changes nothing, not even the category that the next open starts
  // with.
  if (!allows(category)) return;
  category_ = last_open_category = category;
  fill();
  dispatch(delegate_.on_category_updated);
}

void shop_node::fill() {
  for (const auto& [category, tag] : tabs) {
    widget& tab = *find_child(tag);
    tab.set_texture_name(category == category_ ? "tab_active" : "tab_idle");
    tab.transform().alpha = allows(category) ? 1 : dimmed;
  }
  holds_item_ = false;
  widget& shelf = *find_child("shop_shelf");
  shelf.clear_children();
  int index = 0;
  for (const shop_item& item : kit_.rules.shop()) {
    // The index counts only the items shown, so the other categories leave no gaps on the shelf.
    if (item.category == category_) add_cell(item, shelf, index++);
  }
}

void shop_node::add_cell(const shop_item& item, widget& shelf, int index) {
  auto& cell = *kit_.layouts.create_from_resource("ui_shop_cell", shelf).as<grip_node>();
  const int owned = kit_.builder.owned(item);
  cell.set_tag(concat("shop_item_", name_of(item)));
  cell.set_x(index * cell.rect().w * 1.04);
  // Dimming is for the eye only; take checks the same conditions again when a finger takes the
  // cell.
  cell.transform().alpha = allows(item) && owned < item.limit ? 1 : dimmed;
  cell.find_child("item_name")->set_caption(kit_.name_of(name_of(item)));
  cell.find_child("item_icon")->set_texture_name(item.type->info.shop_image_path);
  cell.find_child("item_price")->set_caption(to_text(price_of(item)));
  cell.find_child("item_owned")->set_caption(concat(owned, "/", item.limit));
  // The three callbacks refer to the item itself, so the rules must keep it for as long as the
  // cell lives.
  cell.on_take = [this, &item](screen_point finger) { take(item, finger); };
  cell.on_carry = [this, &item, &cell](screen_point finger) { carry(item, cell.screen_rect(), finger); };
  cell.on_drop = [this, &item](screen_point finger) { drop(item, finger); };
}

bool shop_node::allows(qvn_shop_category category) const {
  return !delegate_.is_category_allowed || delegate_.is_category_allowed(category);
}

bool shop_node::allows(const shop_item& item) const {
  return !delegate_.is_allow_buy_item || delegate_.is_allow_buy_item(name_of(item));
}

void shop_node::take(const shop_item& item, screen_point finger) {
  // Refused without a word, unlike the limit and the shortage below, which are explained at the
  // finger.
  if (!allows(item) || tool_.is_active()) return;
  if (kit_.builder.owned(item) >= item.limit) {
    return kit_.dialogs.show_tooltip(kit_.texts.load("*FarmShopLimit"), finger);
  }
  // True means that something is lacking, so the item is not taken.
  if (kit_.requests.tell_shortage(item.placed->info.put_rewards, finger)) return;
  holds_item_ = true;
  dispatch(delegate_.on_item_activated, name_of(item));
}

void shop_node::carry(const shop_item& item, rectangle cell, screen_point finger) {
  // The purchase waits until the finger leaves the cell, and close clears holds_item_, so later
  // moves of the same drag do not buy again.
  if (holds_item_ && !cell.contains(finger)) {
    tool_.take(item);
    dispatch(delegate_.on_buy_item, name_of(item));
    close();
  }
  tool_.carry(finger);
}

void shop_node::drop(const shop_item& item, screen_point finger) {
  // Still set only if the finger never left the cell. After a purchase it is false, and the tool
  // alone learns of the drop.
  if (std::exchange(holds_item_, false)) dispatch(delegate_.on_item_deactivated, name_of(item));
  tool_.drop(finger);
}

}  // namespace brek::standin
