#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/commands.h"
#include "engine/friends.h"
#include "engine/time.h"

namespace brek {

// What the open dialogs get through `notify_callback` when the engine has read the friends anew.
inline constexpr std::string_view friends_provider_id = "friends_provider_id";
inline constexpr std::string_view friends_event_query_complete = "friends_event_query_complete";

// A friend who has this bit in their `flags` is not offered for an invitation.
inline constexpr unsigned friend_flag_not_invitable = 8;

// The service's answers. Each slot keeps its handler until another is assigned.
struct neighbour_callbacks {
  callback neighbors_ready_cb;
  callback neighbors_ready_offline_cb;
  callback neighbors_invite_complete_cb;
  callback neighbors_invite_error_cb;  // For a failed query too.
  callback friend_exists_cb;           // The candidate is a neighbour already.
  callback show_qv_neighbors_noslots_cb;
};

// The player's neighbours, each of whom takes a slot. All answers come on a later frame.
class neighbour_service {
 public:
  virtual ~neighbour_service() = default;

  virtual neighbour_callbacks& callbacks() = 0;

  // Asks for suggestions. A paid query skips the cool-down for gold, which the service takes.
  virtual void neighbors_query(bool paid) = 0;
  virtual std::optional<std::vector<friend_record>> get_neighbors_list() const = 0;
  // Until the next free suggestions.
  virtual seconds wait_time() const = 0;
  // Drops a suggestion, and answers through a ready slot.
  virtual void neighbors_next(std::string_view user_id) = 0;
  // Answers through the invite slots; `answered` runs first, either way.
  virtual void neighbors_invite(std::string_view user_id, callback answered = {}) = 0;

  // The requests of other players. After an accepted one's `done`, the engine reads the friends anew.
  virtual std::vector<friend_record> get_pending_buddies() const = 0;
  virtual void accept_invite_request(std::string_view user_id, callback done) = 0;
  virtual void cancel_invite_request(std::string_view user_id, callback done) = 0;

  // The number of free slots.
  virtual int max_neighbors() const = 0;
  // Adds a slot for gold, which the service takes: `success` runs once it is bought, `error` once refused.
  virtual void neighbors_expand_room(command_callbacks answers = {}) = 0;
  virtual void remove_neighbor(std::string_view user_id, callback success, callback error) = 0;

  // Invite a friend to the game through the primary or the secondary network. Nothing comes back.
  virtual void social_invite_friend(std::string_view user_id) = 0;
  virtual void secondary_invite_friend(std::string_view user_id) = 0;
};

}  // namespace brek
