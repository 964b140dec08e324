#pragma once

#include <optional>
#include <vector>

#include "core/single_request.h"
#include "social/friends/neighbours_page.h"

namespace brek {

// The players whom the server suggests, one at a time, and the cool-down until the next ones.
class suggestions_page : public neighbours_page {
 public:
  using neighbours_page::neighbours_page;

  void create_invite_friend_page(widget& container);
  // Takes the service's suggestions and shows them.
  void refresh();
  void count_down();
  // Sends nothing while a query is outstanding, or once one has failed.
  void neighbors_query(bool paid);

  void on_slot_bought() { noslots_ = false; }
  void hide_add_slot_button();
  void hide_cool_down();

 private:
  void register_query_handlers();
  void ask_again_for_new_slot();
  void on_friend_exists();
  void set_buddies_info(std::vector<friend_record> list);

  void invite_buddy();
  void on_neighbors_invite_complete();
  void remove_first_buddy();

  ref<widget> create_panel(std::string_view layout, widget& container);
  void show_invite_page_content();
  void show_only(const ref<widget>& panel);
  void show_buddy_info();
  void show_progress();
  void update_label_message();
  void show_message(std::string_view message, bool with_clock);

  std::vector<friend_record> new_buddies_;  // The first is the candidate.
  bool wait_suggest_ = false;
  bool failed_ = false;  // Only a new opening of the dialog asks again.
  bool noslots_ = false;
  std::optional<int> free_slots_at_refusal_;
  single_request inviting_;

  // The wait when the cool-down was shown, and the server time of the first tick after that.
  seconds expiration_time_{};
  std::optional<milliseconds> progress_time_;

  ref<widget> invite_page_;
  ref<widget> invite_progress_;
  ref<widget> need_level_;
};

}  // namespace brek
