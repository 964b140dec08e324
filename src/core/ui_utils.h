#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/dialog_params.h"
#include "core/widget_property.h"
#include "engine/dialog.h"
#include "engine/services.h"

namespace brek {

struct object_info;

enum class currency { gold, coins };

// The toolkit that all dialogs and actors share. A lookup that finds no widget logs a line and carries on.
class ui_utils {
 public:
  explicit ui_utils(services& services) : services_(services) {}

  services& engine() const { return services_; }

  // Widgets by tag, under `parent`. `find_el` alone is silent about a missing widget.
  ref<widget> find_el(std::string_view tag, const ref<widget>& parent) const;
  void set_caption(std::string_view tag, std::string_view caption, const ref<widget>& parent) const;
  void set_caption(std::string_view tag, int number, const ref<widget>& parent) const;
  void set_texture(std::string_view tag, std::string_view picture, const ref<widget>& parent) const;
  void show(std::string_view tag, bool visible, const ref<widget>& parent) const;
  void show_all(std::initializer_list<std::string_view> tags, bool visible, const ref<widget>& parent) const;
  void enable(std::string_view tag, bool enabled, const ref<widget>& parent) const;
  void activate(std::string_view tag, bool active, const ref<widget>& parent) const;
  void set_action(std::string_view tag, callback action, const ref<widget>& parent) const;
  void setup_properties(const ref<widget>& root, std::initializer_list<widget_properties> content) const;

  template <class Value>
  void set_prop(std::string_view tag, widget_property<Value> property,
                const std::type_identity_t<Value>& value, const ref<widget>& parent) const {
    if (const auto found = expect_el(tag, parent)) property.set(*found, value);
  }

  // The empty value for a missing widget.
  template <class Value>
  Value get_prop(std::string_view tag, widget_property<Value> property, const ref<widget>& parent) const {
    const auto found = expect_el(tag, parent);
    return found ? property.get(*found) : Value{};
  }

  void load_content(std::string_view layout, widget& target) const;
  // The name of a picture that has a version for tablets.
  std::string device_picture(std::string_view name) const;

  // Opens a dialog module, unless the desktop has a widget tagged with the module's name.
  void open_dialog(std::string_view file_name, open_dialog_params params = {}) const;
  // Opens a dialog module with parameters of its own; none when it cannot be created.
  template <class Params>
  ref<dialog_window> show_dialog(std::string_view file_name, Params params) const {
    const auto dialog = create_dialog(file_name);
    if (!dialog) return {};
    dialog->set_params(std::move(params));
    dialog->do_modal();
    return dialog;
  }

  // One button, and `text` as title and body.
  void show_message_box(const std::string& text) const;
  // Passes on only the texts, the ok types and the first button's callback.
  void show_message_box_ext(const message_box_params& params) const;
  ref<dialog_window> open_message_box(message_box_params params) const;
  void show_popup(widget& over, const object_info* item) const;

  std::string str_time(whole_seconds time, bool show_zero_time = false) const;
  // The key itself when the string table has no text for it.
  std::string tr_ru(std::string_view key) const;
  // Opens the engine's not-enough-gold dialog when the balance is short.
  bool check_enough_money(int price, currency kind) const;

 private:
  ref<widget> expect_el(std::string_view tag, const ref<widget>& parent) const;
  ref<dialog_window> create_dialog(std::string_view file_name) const;

  services& services_;
};

}  // namespace brek
