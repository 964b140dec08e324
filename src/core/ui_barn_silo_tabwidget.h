#pragma once

#include <functional>
#include <string_view>

#include "core/picker_content.h"
#include "core/ui_utils.h"

namespace brek {

// The barn and silo picker: the left half of a dialog, which keeps it as a member. In its `on_init_dialog`
// the host calls `configure_form`, prepares its own widgets and then calls the picker's `on_init_dialog`.
class ui_barn_silo_tabwidget {
 public:
  struct host_hooks {
    std::function<void(const object_info& item, int count, widget& row)> select_item;
    callback on_barn_active;
    callback on_silo_active;
  };

  ui_barn_silo_tabwidget(ui_utils& ui, host_hooks hooks)
      : ui_(ui), services_(ui.engine()), hooks_(std::move(hooks)) {}

  // Builds the picker's layout into the dialog, and the mode's panel into its right half.
  void configure_form(dialog_window& dialog, picker_mode mode);
  void on_init_dialog();
  // Refreshes the title and the look of the tabs.
  void update_visual();

  shed_kind shed_type() const { return shed_type_; }

 private:
  struct tab {
    std::string_view name;
    double indent = 0;
    bool is_stretched = false;
  };

  void stretch_table_to(double height);
  void init_tab(tab& target, shed_kind shed);
  ref<widget> tab_part(const tab& owner, std::string_view part) const;
  void set_stretched(tab& target, bool stretched);

  void change_tab(shed_kind shed);
  void refresh_table();
  ref<widget> create_row(list_view& table, int row, rectangle rect);
  void fill_slot(const ref<widget>& row, int slot, const object_info& item);
  void pick(const ref<widget>& row, int slot, const object_info& item);
  void scroll_into_view(const widget& row);
  int count_of(const object_info& item) const;

  ui_utils& ui_;
  services& services_;
  host_hooks hooks_;
  ref<dialog_window> dialog_;
  ref<list_view> table_;
  picker_mode mode_ = picker_mode::hunter_dlg;
  shed_kind shed_type_ = shed_kind::none;
  item_types content_;
  tab silo_tab_{"silo"};
  tab barn_tab_{"barn"};
  ref<widget> shown_frame_;
  bool touch_moved_ = false;
};

}  // namespace brek
