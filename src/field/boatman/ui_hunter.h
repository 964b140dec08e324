#pragma once

#include <array>

#include "core/existing.h"
#include "field/boatman/hunter_dialog.h"

namespace brek {

// The moored boatman's dialog: his hire offers, his rest, or the goods that he has found. The view is chosen
// once, at opening. When he is free to search, it hands over to `ui_hunter_search`.
class ui_hunter : public hunter_dialog {
 public:
  ui_hunter(dialog_context context, boatman_actor& npc_fisher);

  void on_init_dialog() override;
  void update_dialog() override;
  void on_timer(milliseconds tick) override;

 private:
  // What the list shows. Its cells are remade only when this changes, so that a refresh takes none away from
  // under the player's finger.
  struct list_content {
    std::array<hire_offer, hire_option_count> offers;
    std::optional<boatman_record> record;

    friend bool operator==(const list_content&, const list_content&) = default;
  };

  void hand_over_to_search();
  void build_view(widget& container);
  void build_list(widget& container, std::string_view layout, std::string_view tag, list_delegate delegate);
  void place_timer();
  void cover_screen();

  list_content read_content() const;
  whole_seconds time_left() const;
  void show_countdown();

  ref<widget> create_hire_row(list_view& table, int index, rectangle rect);
  ref<widget> create_goods_box(list_view& spinboard, int index, rectangle rect);
  std::optional<boatman_group> valid_group(int index) const;

  void hire(int option, hire_offer offer);
  void buy_box(int index, boatman_group group);
  void offer_more_coins();
  void refuse_goods();
  void speed_up();

  // What the lists show, from their first drawing on.
  const list_content& shown() const { return existing(shown_, "the boatman's shown data"); }

  std::optional<hunter_view> dialog_type_;
  ref<list_view> list_;
  std::optional<list_content> shown_;
};

}  // namespace brek
