/*
 * Sizes and places the one or two buttons of a message box, and the price beside the first
 * caption. `lay_out` puts both buttons back to the layout's rectangles, widens those whose text
 * doesn't fit, then places the pair and finally the first button. Each step reads the rectangles
 * that the one before has left, so their order matters.
 */
#include "core/message_box_buttons.h"

#include "core/widget_part.h"
#include "engine/concat.h"
#include "engine/dialogs.h"

namespace brek {
namespace {

constexpr double label_margin = 5;
constexpr double narrow_gap = 10;

// Widens the price by its number of digits: 7 keeps the layout's width, 42 takes one and a half
// times as much, 100 and above twice as much.
double price_width_factor(int price) {
  if (price <= 9) return 1;
  return price <= 99 ? 1.5 : 2;
}

}  // namespace

// The rectangles are recorded here, before `lay_out` can change them, since `restore` relies on
// them.
message_box_buttons::button::button(widget& box, std::string_view tag)
    : body(part(box, tag)),
      green(part(box, concat(tag, "_image_green"))),
      red(part(box, concat(tag, "_image_red"))),
      label(part(box, concat(tag, "_text"))),
      layout_rect(body.rect()),
      layout_label_rect(label.rect()) {}

void message_box_buttons::button::restore() {
  set_rect(layout_rect);
  label.set_rect(layout_label_rect);
}

void message_box_buttons::button::set_rect(rectangle rect) {
  for (widget* part : {&body, &green, &red}) part->set_rect(rect);
}

void message_box_buttons::button::show(std::string_view caption, bool ok_type) {
  label.set_caption(caption);
  green.set_visible(ok_type);
  red.set_visible(!ok_type);
}

void message_box_buttons::button::hide() {
  for (widget* part : {&body, &green, &red}) part->set_visible(false);
}

message_box_buttons::message_box_buttons(services& services, widget& box, const message_box_params& params)
    : services_(services),
      box_(box),
      params_(params),
      first_(box, "btn1"),
      second_(box, "btn2"),
      price_(part(box, "btn1_big_text")),
      bucks_(part(box, "btn1_bucks")),
      layout_price_width_(price_.rect().w) {}

void message_box_buttons::lay_out() {
  first_.restore();
  second_.restore();
  const bool first_widened = fit_to_text(first_, params_.btn1_text.value_or(""));
  const bool second_widened = fit_to_text(second_, params_.btn2_text);

  const bool alone = params_.btn2_text.empty();
  if (alone) {
    second_.hide();
  } else {
    second_.show(params_.btn2_text, params_.btn2_ok_type);
    place_pair(first_widened || second_widened ? narrow_gap
                                               : second_.layout_rect.x - first_.layout_rect.right());
  }
  // Only a text that is present and empty hides the first button; an absent one still places it,
  // with an empty caption.
  params_.btn1_text == "" ? first_.hide() : place_first(alone);
}

bool message_box_buttons::fit_to_text(button& target, std::string_view text) {
  if (text.empty()) return false;
  const screen_size size = services_.dialogs().calc_text_size(text, target.label);
  rectangle label = target.label.rect();
  if (label.w >= size.w && label.h >= size.h) return false;

  label.x = label_margin;
  // The label keeps its height, so extra text height is turned into width: a text measured as 100
  // by 40 for a label 20 high gets a width of 200.
  label.w = size.w * (size.h / label.h);
  target.label.set_rect(label);
  rectangle rect = target.body.rect();
  rect.w = label.w + 2 * label_margin;
  target.set_rect(rect);
  return true;
}

void message_box_buttons::place_pair(double gap) {
  const double body_width = part(box_, "background").rect().w;
  // Three gaps: left, between and right. With a background of 320 and a gap of 10 the room is 290.
  // Widths of 100 and 150 fit and start at x = 30. Widths of 200 and 380 are halved to 100 and
  // 190, and start at 10 and 120.
  const double room = body_width - 3 * gap;
  const double total = first_.body.rect().w + second_.body.rect().w;
  const bool too_wide = total > room;

  double x = too_wide ? gap : (body_width - total - gap) / 2;
  for (button* each : {&first_, &second_}) {
    rectangle rect = each->body.rect();
    rect.x = x;
    if (too_wide) {
      rect.w /= total / room;
      each->label.set_width(rect.w - 2 * each->label.rect().x);
    }
    each->set_rect(rect);
    x = rect.right() + gap;
  }
}

// Runs after `place_pair`, whose x and width it keeps unless the button is big or alone.
void message_box_buttons::place_first(bool alone) {
  const double box_width = box_.rect().w;
  rectangle rect = first_.body.rect();
  if (params_.btn1_is_big) {
    rect.x = 0.1 * box_width;
    rect.w = 0.8 * box_width;
  }
  if (alone) {
    rect.x = (box_width - rect.w) / 2;
    second_.set_rect(rect);
  }
  first_.set_rect(rect);
  if (params_.btn1_is_big) lay_out_price_row();

  first_.show(params_.btn1_text.value_or(""), params_.btn1_ok_type);
  if (params_.btn1_big_text != "") price_.set_caption(params_.btn1_big_text.value_or(""));
}

void message_box_buttons::lay_out_price_row() {
  widget& caption = first_.label;
  caption.set_width(services_.dialogs().calc_text_size(params_.btn1_text.value_or(""), caption).w +
                    label_margin);
  // Scaled from the layout's width, not the present one, so that repeated calls don't add up.
  price_.set_width(layout_price_width_ * price_width_factor(params_.btn1_big_text_value));
  price_.set_visible(true);
  bucks_.set_visible(params_.btn1_with_bucks);
  // An empty rectangle adds no width to the row that is centred below.
  if (!params_.btn1_with_bucks) bucks_.set_rect({});

  // In a button 240 wide, a caption of 100, a price of 40 and an icon of 20 make a row of 160, so
  // they start at 40, 140 and 180.
  const double row_width = caption.rect().w + price_.rect().w + bucks_.rect().w;
  caption.set_x((first_.body.rect().w - row_width) / 2);
  price_.set_x(caption.rect().right());
  if (params_.btn1_with_bucks) bucks_.set_x(price_.rect().right());
}

}  // namespace brek
