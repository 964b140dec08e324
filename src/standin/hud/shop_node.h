#pragma once

#include "standin/tools/buy_tool.h"

namespace brek::standin {

// The shop, a drawer at the foot of the screen. An item is activated when it is pressed and bought when it is
// dragged off its cell: then the shop closes and the buy tool carries it on.
class shop_node : public node, public brek_ui_shop {
 public:
  shop_node(screen& owner, const tool_kit& kit, buy_tool& tool);

  void open();
  void close() override;
  bool is_shop_visible() const override { return visible(); }
  qvn_shop_category get_current_category() const override { return category_; }
  ref<widget> get_category_tab(qvn_shop_category category) const override;
  void set_delegate(shop_delegate delegate) override;

  // The shop opens where it was left, unless this is changed.
  qvn_shop_category last_open_category = qvn_shop_category::farm;

 private:
  void choose(qvn_shop_category category);
  void fill();
  void add_cell(const shop_item& item, widget& shelf, int index);
  bool allows(qvn_shop_category category) const;
  bool allows(const shop_item& item) const;
  void take(const shop_item& item, screen_point finger);
  void carry(const shop_item& item, rectangle cell, screen_point finger);
  void drop(const shop_item& item, screen_point finger);

  const tool_kit& kit_;
  buy_tool& tool_;
  shop_delegate delegate_;
  qvn_shop_category category_ = qvn_shop_category::farm;
  bool holds_item_ = false;
};

}  // namespace brek::standin
