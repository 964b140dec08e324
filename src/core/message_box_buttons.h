#pragma once

#include <string_view>

#include "core/dialog_params.h"
#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

// The button row of the message box.
class message_box_buttons {
 public:
  message_box_buttons(services& services, widget& box, const message_box_params& params);

  // For the box's present width. It starts from the layout's sizes, so it can be repeated.
  void lay_out();

 private:
  // The two images are siblings of the button and always take its rectangle.
  struct button {
    button(widget& box, std::string_view tag);

    void restore();
    void set_rect(rectangle rect);
    void show(std::string_view caption, bool ok_type);
    void hide();

    widget& body;
    widget& green;
    widget& red;
    widget& label;
    rectangle layout_rect;
    rectangle layout_label_rect;
  };

  bool fit_to_text(button& target, std::string_view text);
  void place_pair(double gap);
  void place_first(bool alone);
  void lay_out_price_row();

  services& services_;
  widget& box_;
  const message_box_params& params_;
  button first_;
  button second_;
  widget& price_;
  widget& bucks_;
  double layout_price_width_;
};

}  // namespace brek
