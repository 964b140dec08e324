#pragma once

#include "core/missing_goods.h"
#include "core/script_dialog.h"
#include "field/visitors/visitor_order.h"

namespace brek {

// Putting the order off needs no answer: the visitor keeps waiting.
struct person_order_delegate {
  callback on_btn1_action;  // Fulfil.
  callback on_btn2_action;  // Refuse.
};

struct person_order_params {
  person_order_data dlg_data;
  person_order_delegate delegate;
};

// A visitor's portrait, line and order.
class ui_person_order : public script_dialog, public dialog_params<person_order_params> {
 public:
  explicit ui_person_order(dialog_context context);

  void on_init_dialog() override;

 private:
  void play_greeting();
  void fill_screen();
  void show_portrait();
  void show_order(const std::string& product_image);
  void update_content();

  void btn1_actions_with_checks(bool check_last_crop);
  void close_with(const callback& answer);
  bool is_first_order_lesson() const;

  goods_count product_;
};

}  // namespace brek
