/*
 * Lays out a message box around its content and runs the opener's callbacks when a button is
 * pressed. The `stack_` methods pass a height upwards, from the buttons through item strip and
 * text to the title, and `frame_body` fits the frame to the sum. If the text is still too high,
 * the dialog grows step by step and `lay_out_for_size` places everything anew from the dialog's
 * size. `fill_text_area` then centres the text or lets it scroll. All of it reads `params`, which
 * must be filled before `on_init_dialog`.
 */
#include "core/ui_message_box.h"

#include <algorithm>

#include "core/existing.h"
#include "engine/dialogs.h"
#include "engine/field.h"
#include "engine/windows.h"

namespace brek {
namespace {

constexpr std::string_view strip_tag = "message_box_spinboard";
constexpr double growth_step = 1.1;
constexpr double largest_screen_share = 2.0 / 3.0;

// Refuses a step that would reach two thirds of the screen and leaves the length alone. On a
// screen of 900 the limit is 600: 500 grows to 550, but 550 stays, since 605 is too much.
bool grow(double& length, double screen_length) {
  if (screen_length * largest_screen_share <= length * growth_step) return false;
  length *= growth_step;
  return true;
}

}  // namespace

ui_message_box::ui_message_box(dialog_context context) : script_dialog(context) {
  // The hooks read `params` when they run, so they can be bound here before the opener has filled
  // it in.
  bind_action("btn1", [this] { on_button(params.on_btn1_action, params.btn1_callback); });
  bind_action("btn2", [this] { on_button(params.on_btn2_action, params.btn2_callback); });
  bind_action("close_button", [this] { close_with(params.close_button_callback); });
  bind_delegate(strip_tag, {[this] { return static_cast<int>(params.items_list_image.size()); },
                            std::bind_front(&ui_message_box::create_item_cell, this)});
  // The text area is a list with one cell, the layout's own "text" widget, so that a long text can
  // scroll.
  bind_delegate("text_area", {[] { return 1; },
                              [this](list_view&, int, rectangle rect) -> ref<widget> {
                                part("text").set_rect(rect);
                                return part("text");
                              }});
}

void ui_message_box::on_init_dialog() {
  load_layout("ui_message_box");
  ui_.show("close_button", params.with_close, dialog_);
  ui_.show_all({"background_blur", "background_top_blur"}, services_.field().is_earth_ready(), dialog_);

  // The buttons come first, because the top of the first one is the base of the stack.
  buttons_.emplace(services_, dialog_, params).lay_out();
  double stack = m_btn1().rect().top();
  stack = stack_item_strip(stack);
  stack = stack_text(stack);
  stack = stack_title(stack);
  frame_body(stack);
  grow_for_text();
  fill_text_area();
}

void ui_message_box::on_button(const std::function<void(ui_message_box&)>& replacement,
                               const callback& then) {
  // A replacement takes over the press completely: no sound is played and the box stays open
  // unless the replacement closes it.
  replacement ? dispatch(replacement, *this) : close_with(then);
}

void ui_message_box::close_with(const callback& then) {
  dialog_.play_sound("button_click");
  // Runs while the box is still open; it closes only afterwards.
  dispatch(then);
  dialog_.end_dialog();
}

double ui_message_box::stack_item_strip(double stack) {
  const auto strip = dialog_.find_child(strip_tag);
  if (!strip || params.items_list_image.empty()) return stack;
  // The layout gives the strip the width of one cell, so this must be read before the strip is
  // widened. With cells of 80 on a background of 400, 3 items take 240, and 5 are held to 320.
  const double cell = strip->rect().w;
  const auto count = static_cast<double>(params.items_list_image.size());
  strip->set_visible(true);
  strip->set_width(std::min(cell * count, part("background").rect().w - cell));
  center_item_strip();
  // The strip keeps the height the layout gave it, so its own top replaces the stack passed in.
  return strip->rect().top();
}

double ui_message_box::stack_text(double stack) {
  rectangle area = part("text_area").rect();
  area.y = stack;
  if (!has_title_row()) {
    // The text then shares its row with the close button.
    const double inset = 1.3 * part("close_button").rect().w;
    // Taken off both sides: a button 40 wide gives 52, so an area of 500 shrinks to 396.
    area.x += inset;
    area.w -= 2 * inset;
  }
  part("text_area").set_rect(area);
  part("text").set_width(area.w);
  part("text").set_caption(params.dlg_text);
  return area.top();
}

double ui_message_box::stack_title(double stack) {
  if (!has_title_row()) return stack;
  ui_.set_caption("title", params.dlg_title.value_or(""), dialog_);
  // The stack grows upwards, so the separator precedes the title. From 200, with heights 4 and 30,
  // they land at 200 and 204, and 234 is returned.
  for (const auto* tag : {"separator", "title"}) {
    part(tag).set_visible(true);
    part(tag).set_y(stack);
    stack += part(tag).rect().h;
  }
  return stack;
}

void ui_message_box::frame_body(double height) {
  widget& body = part("background");
  widget& top = part("background_top");
  widget& close = part("close_button");

  body.set_height(height);
  part("background_blur").set_height(height);
  top.set_y(height);
  part("background_top_blur").set_rect(top.rect());
  // Gives the button the same gap above as at its right. In a body 500 wide and 300 high, a right
  // edge at 490 and a height of 40 give 300 - 10 - 40 = 250.
  close.set_y(height - (body.rect().w - close.rect().right()) - close.rect().h);

  dialog_.set_rect(body.rect());
  dialog_.set_height(height + top.rect().h);
}

void ui_message_box::grow_for_text() {
  const rectangle screen = services_.windows().desktop().rect();
  bool grew = true;
  // Widening can rewrap the text, so its height is measured again on each pass. The loop ends when
  // the text fits or neither side can grow.
  while (grew && text_height() > part("text_area").rect().h) {
    rectangle rect = dialog_.rect();
    const bool wider = grow(rect.w, screen.w);
    const bool higher = grow(rect.h, screen.h);
    grew = wider || higher;
    dialog_.set_rect(rect);
    lay_out_for_size();
  }
}

void ui_message_box::lay_out_for_size() {
  const double width = dialog_.rect().w;
  const rectangle top = part("background_top").rect();
  const rectangle close = part("close_button").rect();
  const double body_height = dialog_.rect().h - top.h;

  for (const auto* tag : {"background", "background_blur"}) part(tag).set_rect({0, 0, width, body_height});
  for (const auto* tag : {"background_top", "background_top_blur"}) {
    part(tag).set_rect({(width - top.w) / 2, body_height, top.w, top.h});
  }
  part("close_button").set_rect({width - 1.1 * close.w, body_height - 1.1 * close.h, close.w, close.h});

  const double left = close.w;
  const double inner_width = width - 2 * close.w;
  const double title_y = body_height - 1.2 * close.h;
  for (const auto* tag : {"title", "separator"})
    part(tag).set_rect({left, title_y, inner_width, part(tag).rect().h});

  // The text keeps its bottom edge, which is the top of the buttons or of the item strip.
  const double text_y = part("text_area").rect().y;
  // The area takes what is left up to the title row, so added height goes to the text.
  part("text_area").set_rect({left, text_y, inner_width, title_y - text_y});
  part("text").set_width(inner_width);

  center_item_strip();
  existing(buttons_, "the message box's buttons").lay_out();
}

void ui_message_box::center_item_strip() {
  if (const auto strip = dialog_.find_child(strip_tag))
    strip->set_x((dialog_.rect().w - strip->rect().w) / 2);
}

void ui_message_box::fill_text_area() {
  list_view& area = part<list_view>("text_area");
  const double height = text_height();
  // With an area of 200, a text of 150 leaves 50, hence margins of 25 and no scrolling; a text of
  // 260 leaves -60, hence no margins and scrolling.
  const double spare = area.rect().h - height;
  area.set_cell_size({area.rect().w, height});
  area.set_vertical_margins(std::max(spare / 2, 0.0));
  area.set_scroll_enabled(spare < 0);
  area.on_create();
}

ref<widget> ui_message_box::create_item_cell(list_view& strip, int index, rectangle rect) {
  const auto entry = static_cast<std::size_t>(index);
  auto cell = strip.create_child(rect);
  ui_.load_content("ui_message_box_cell", *cell);
  ui_.set_texture("cell_image", params.items_list_image[entry], cell);
  // There may be fewer labels than pictures; the remaining cells keep the layout's label.
  if (entry < params.items_list_text.size())
    ui_.set_caption("cell_label", params.items_list_text[entry], cell);
  return cell;
}

// Measured against the "text" widget, whose width `stack_text` and `lay_out_for_size` bring up to
// date first.
double ui_message_box::text_height() const {
  return services_.dialogs().calc_text_size(params.dlg_text, part("text")).h;
}

}  // namespace brek
