#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/script_dialog.h"
#include "core/single_request.h"
#include "engine/store.h"

namespace brek {

// What the timed store offers share: the countdown, the way out, and one purchase at a time.
class store_offer_dialog : public script_dialog, public dialog_params<store_offer_params> {
 public:
  void on_timer(milliseconds tick) override;

 protected:
  explicit store_offer_dialog(dialog_context context);

  // The store that the offer stood in front of.
  virtual void open_store() = 0;

  // Shows the time left on the label from now on, and closes the dialog at the end.
  void start_countdown(seconds offer_time_end, std::string_view label_tag);
  void end_without_offer(std::string_view promotion);

  // The store's price text, else `currency` in dollars.
  std::string price_text(std::string_view product_id, double currency) const;
  // None when the store does not list the product, or a purchase is under way already.
  std::optional<store_product> find_product_to_buy(const std::vector<store_product>& listed,
                                                   std::string_view product_id) const;
  // Call it when a purchase starts. Gives the step that follows its answer: the dialog's end, if the
  // countdown has not brought that first; nothing while a purchase is under way, and then nothing is bought.
  std::optional<callback> begin_purchase();

 private:
  whole_seconds time_left() const;

  std::optional<whole_seconds> offer_time_end_;
  std::string countdown_tag_;
  single_request purchase_;
};

// These two follow a payment, so they need no dialog.
void report_purchase(services& services, std::string_view action, std::string_view product_id);
message_box_params congratulations(services& services, std::string text);

}  // namespace brek
