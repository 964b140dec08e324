/*
 * Gives the pages of the neighbours dialog their common tools: translated texts, lists and cells
 * built from layouts, and a notice with one button.
 */
#include "social/friends/neighbours_page.h"

#include "core/text.h"
#include "engine/dialogs.h"
#include "engine/strings.h"

namespace brek {

std::string neighbours_page::text(std::string_view key, std::string_view fallback) const {
  return services_.strings().load(key, fallback);
}

std::string neighbours_page::no_slots_text() const {
  // The total of slots is passed first and the price second, an order that translations with
  // placeholders depend on.
  return format_text(text("*BrekInviteBuddiesMessage", "You have already max neighboars!"),
                     host_.roster().get_slot_count().all, host_.costs().price_increase_limit);
}

ref<list_view> neighbours_page::create_list(std::string_view layout, widget& container,
                                            list_delegate delegate) const {
  ui_.load_content(layout, container);
  auto list = container.find<list_view>("friends_spinboard");
  // The delegate goes in before on_create, so that the list can ask it for its cells.
  list->set_delegate(std::move(delegate));
  list->on_create();
  return list;
}

ref<widget> neighbours_page::build_cell(std::string_view layout, list_view& list, rectangle rect) const {
  auto cell = list.create_child(rect);
  ui_.load_content(layout, *cell);
  return cell;
}

void neighbours_page::set_button_title(const ref<widget>& cell, std::string_view button,
                                       std::string_view title) const {
  // A cell can hold several buttons with a button_title each, so the search starts from the named
  // button.
  ui_.set_caption("button_title", title, cell->find_child(button));
}

void show_notice(services& services, std::string message, callback on_ok) {
  services.dialogs().show_message_box({.dlg_text = std::move(message),
                                       .button_text = services.strings().load("*BrekOk", "Ok"),
                                       .on_ok_callback = std::move(on_ok)});
}

}  // namespace brek
