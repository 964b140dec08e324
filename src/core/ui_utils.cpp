/*
 * Gives dialogs short calls for changing widgets by tag, opening other dialogs and turning times
 * and keys into text. `find_el` does the plain lookup and `expect_el` adds an error for a missing
 * widget; `set_action` and `setup_properties` go through the latter and skip what is not found.
 * The captions, textures and switches all end in `set_prop`. The message box calls meet in
 * `open_message_box`, which reports a box that could not be made.
 */
#include "core/ui_utils.h"

#include "engine/concat.h"
#include "engine/device.h"
#include "engine/devlog.h"
#include "engine/dialogs.h"
#include "engine/game_state.h"
#include "engine/strings.h"
#include "engine/windows.h"

namespace brek {
namespace {

// An absent value leaves the property alone, and an equal one is not written again.
template <class Value>
void set_if_different(widget& target, widget_property<Value> property, const std::optional<Value>& value) {
  if (value && property.get(target) != *value) property.set(target, *value);
}

}  // namespace

// A ref is false both when it is null and when its widget has gone, but only the null one equals
// `nullptr` and is logged. A child that is not found is left to the caller to judge.
ref<widget> ui_utils::find_el(std::string_view tag, const ref<widget>& parent) const {
  if (parent) return parent->find_child(tag);
  // A parent that has just been closed is no fault: the function that closed it runs on.
  if (parent == nullptr) services_.devlog().error(concat("no parent for ", tag, "found"));
  return {};
}

ref<widget> ui_utils::expect_el(std::string_view tag, const ref<widget>& parent) const {
  auto found = find_el(tag, parent);
  // Without a live parent nothing more is logged, since `find_el` has already dealt with that
  // case.
  if (!found && parent) services_.devlog().error(concat("not found ", tag));
  return found;
}

void ui_utils::set_caption(std::string_view tag, std::string_view caption, const ref<widget>& parent) const {
  set_prop(tag, prop::caption, std::string(caption), parent);
}

void ui_utils::set_caption(std::string_view tag, int number, const ref<widget>& parent) const {
  set_prop(tag, prop::caption, std::to_string(number), parent);
}

void ui_utils::set_texture(std::string_view tag, std::string_view picture, const ref<widget>& parent) const {
  set_prop(tag, prop::texture_name, std::string(picture), parent);
}

void ui_utils::show(std::string_view tag, bool visible, const ref<widget>& parent) const {
  set_prop(tag, prop::visible, visible, parent);
}

void ui_utils::show_all(std::initializer_list<std::string_view> tags, bool visible,
                        const ref<widget>& parent) const {
  for (const auto tag : tags) show(tag, visible, parent);
}

void ui_utils::enable(std::string_view tag, bool enabled, const ref<widget>& parent) const {
  set_prop(tag, prop::disabled, !enabled, parent);
}

void ui_utils::activate(std::string_view tag, bool active, const ref<widget>& parent) const {
  set_prop(tag, prop::active, active, parent);
}

void ui_utils::set_action(std::string_view tag, callback action, const ref<widget>& parent) const {
  // Replaces the action the widget had; if the widget is missing, the new action is dropped.
  if (const auto found = expect_el(tag, parent)) found->touch().action = std::move(action);
}

void ui_utils::setup_properties(const ref<widget>& root,
                                std::initializer_list<widget_properties> content) const {
  for (const auto& entry : content) {
    const auto found = expect_el(entry.tag, root);
    // A missing widget costs only its own entry; the others are still applied.
    if (!found) continue;
    set_if_different(*found, prop::caption, entry.caption);
    set_if_different(*found, prop::texture_name, entry.texture_name);
    set_if_different(*found, prop::visible, entry.visible);
    set_if_different(*found, prop::disabled, entry.disabled);
    set_if_different(*found, prop::active, entry.active);
  }
}

void ui_utils::load_content(std::string_view layout, widget& target) const {
  services_.json_ui_manager().build_from_resource(layout, target);
}

std::string ui_utils::device_picture(std::string_view name) const {
  return concat(name, services_.device().is_tablet ? "_ipad" : "");
}

ref<dialog_window> ui_utils::create_dialog(std::string_view file_name) const {
  return services_.dialogs().create_script_dialog(file_name);
}

void ui_utils::open_dialog(std::string_view file_name, open_dialog_params params) const {
  // A dialog on the desktop carries its file name without the extension as its tag: "shop.mod" is
  // sought as "shop", and a name without a dot is used whole. One that is already open is not
  // opened twice.
  if (services_.windows().desktop().find_child(file_name.substr(0, file_name.rfind('.')))) return;
  const auto dialog = create_dialog(file_name);
  if (!dialog) return;
  // The parameters must be in place before the dialog runs. A dialog that does not take this type
  // opens without them.
  if (auto* target = dialog->find_params<open_dialog_params>()) *target = std::move(params);
  dialog->do_modal();
}

void ui_utils::show_message_box(const std::string& text) const {
  open_message_box(
      {.dlg_title = text, .dlg_text = text, .btn1_text = services_.strings().load("*BrekOk", "Ok")});
}

void ui_utils::show_message_box_ext(const message_box_params& params) const {
  // Passes on only the fields named here; others, such as the item lists, have no effect through
  // this call.
  open_message_box({.dlg_title = params.dlg_title,
                    .dlg_text = params.dlg_text,
                    .btn1_text = params.btn1_text,
                    .btn2_text = params.btn2_text,
                    .btn1_ok_type = params.btn1_ok_type,
                    .btn2_ok_type = params.btn2_ok_type,
                    .btn1_callback = params.btn1_callback});
}

// The result can be null, so a caller that goes on to use the box must check it.
ref<dialog_window> ui_utils::open_message_box(message_box_params params) const {
  auto box = show_dialog("ui_message_box.mod", std::move(params));
  if (!box) services_.devlog().error("error in message_box dialog");
  return box;
}

void ui_utils::show_popup(widget& over, const object_info* item) const {
  if (!item) return;
  services_.dialogs().show_popup(over, {item->type_name, popup_posture::top, 1, item->product_name});
}

std::string ui_utils::str_time(whole_seconds time, bool show_zero_time) const {
  const auto part = [this](auto count, std::string_view key, std::string_view suffix) {
    return concat(count, " ", services_.strings().load(key, suffix));
  };
  // A negative time counts as zero.
  time = std::max(time, 0s);
  // Days appear only above 48 hours: exactly 48 hours reads "48 h ", while 49 and a half hours
  // read "2 d 1 h ", with the minutes left out.
  const auto days = time > 48h ? time / 24h : 0;
  time -= days * 24h;
  const auto hours = time / 1h;
  // Evaluated from left to right: 3725 seconds leave 125 after the full hour, which makes 2
  // minutes.
  const auto minutes = time % 1h / 1min;
  const auto secs = time % 1min / 1s;

  std::string text;
  if (days > 0) text += part(days, "*TimeSuffixDay", "d") + " ";
  if (hours > 0) text += part(hours, "*TimeSuffixHour", "h") + " ";
  if (days > 0) return text;
  if (minutes > 0) text += part(minutes, "*TimeSuffixMin", "m") + " ";
  // Seconds are left out once there are hours, so 3725 seconds read "1 h 2 m " and 90 seconds "1 m
  // 30 s". Zero gives an empty text unless `show_zero_time` is set, and then "0 s".
  if (hours == 0 && (secs > 0 || show_zero_time)) text += part(secs, "*TimeSuffixSec", "s");
  return text;
}

std::string ui_utils::tr_ru(std::string_view key) const {
  auto text = services_.strings().load(key);
  // A key without a text is shown as itself.
  return text.empty() ? std::string(key) : text;
}

bool ui_utils::check_enough_money(int price, currency kind) const {
  const auto& native = services_.native();
  // A balance equal to the price is enough, and any kind other than coins is compared with gold.
  // Nothing is charged here, but a shortage opens a dialog, so this is more than a query.
  if ((kind == currency::coins ? native.coins() : native.gold()) >= price) return true;
  services_.dialogs().show_not_enought_gold_dialog();
  return false;
}

}  // namespace brek
