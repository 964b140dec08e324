/*
 * Turns the calls of the neighbour dialogs into requests to the neighbourhood's books, and the
 * answers into callbacks. Requests about one user pass through send(), which takes the rule to
 * apply as a pointer to a member. Suggestions are copied into suggestions_ before the ready
 * callback runs, and an accepted request is followed by a second one that tells the open dialogs.
 */
#include "standin/client/neighbour_manager.h"

#include "standin/windows/dialog_node.h"
#include "standin/windows/screen.h"

namespace brek::standin {

void neighbour_manager::neighbors_query(bool paid) {
  const auto refused = [this] {
    // The reason is looked up when the refusal arrives: no free slot has its own callback, and
    // anything else is reported as an error.
    dispatch(book_.free_slots == 0 ? callbacks_.show_qv_neighbors_noslots_cb
                                   : callbacks_.neighbors_invite_error_cb);
  };
  link_.send("neighbors_query", [this, paid] { return book_.suggest(paid); },
             {[this] { report_suggestions(); }, refused});
}

void neighbour_manager::neighbors_next(std::string_view user_id) {
  // The same report follows a refusal, so the list is read again and shown either way.
  const callback report = [this] { report_suggestions(); };
  send("neighbors_next", &neighbourhood::pass, user_id, {report, report});
}

void neighbour_manager::neighbors_invite(std::string_view user_id, callback answered) {
  // Whoever asked is answered first, and the general callback comes after that, both here and in a
  // refusal.
  const auto invited = [this, answered] {
    dispatch(answered);
    dispatch(callbacks_.neighbors_invite_complete_cb);
  };
  const auto refused = [this, answered, id = std::string(user_id)] {
    dispatch(answered);
    // A refused invitation to someone who is already a neighbour gets the callback for that case
    // rather than the general error.
    dispatch(book_.is_neighbour(id) ? callbacks_.friend_exists_cb : callbacks_.neighbors_invite_error_cb);
  };
  send("neighbors_invite", &neighbourhood::invite, user_id, {invited, refused});
}

void neighbour_manager::accept_invite_request(std::string_view user_id, callback done) {
  const auto accepted = [this, id = std::string(user_id), done = std::move(done)] {
    dispatch(done);
    query_friends(id);
  };
  send("accept_invite_request", &neighbourhood::accept, user_id, {.success = accepted});
}

void neighbour_manager::cancel_invite_request(std::string_view user_id, callback done) {
  send("cancel_invite_request", &neighbourhood::decline, user_id, {.success = std::move(done)});
}

void neighbour_manager::neighbors_expand_room(command_callbacks answers) {
  link_.send("neighbors_expand_room", [this] { return book_.buy_slot(); }, std::move(answers));
}

void neighbour_manager::remove_neighbor(std::string_view user_id, callback success, callback error) {
  send("remove_neighbor", &neighbourhood::remove, user_id, {std::move(success), std::move(error)});
}

void neighbour_manager::social_invite_friend(std::string_view user_id) {
  send("social_invite_friend", &neighbourhood::invite_to_game, user_id);
}

void neighbour_manager::secondary_invite_friend(std::string_view user_id) {
  send("secondary_invite_friend", &neighbourhood::invite_to_game, user_id);
}

void neighbour_manager::send(std::string_view name, rule check, std::string_view user_id,
                             command_callbacks answers) {
  // The id is copied into the lambda, as the view need not last until the rule is applied.
  link_.send(
      name, [this, check, id = std::string(user_id)] { return (book_.*check)(id); }, std::move(answers));
}

void neighbour_manager::report_suggestions() {
  // The list must be replaced before the callback, which may read it through get_neighbors_list.
  suggestions_ = book_.records_of(book_.suggestions);
  dispatch(callbacks_.neighbors_ready_cb);
}

void neighbour_manager::query_friends(const std::string& newcomer) {
  const auto notify = [this, newcomer] {
    // The profile is kept before the dialogs are notified, so that a script asking get_user_by_id
    // for the newcomer is not turned away for want of a query.
    friends_.keep_profile(newcomer);
    for (const auto& dialog : screen_.dialogs()) {
      dialog->call_hook([](dialog_hooks& script) {
        script.notify_callback(friends_provider_id, friends_event_query_complete);
      });
    }
  };
  // There is nothing to check, so the request accepts by itself; what matters is the notice that
  // comes with its answer.
  link_.send("query_friends", [] { return true; }, {.success = notify});
}

}  // namespace brek::standin
