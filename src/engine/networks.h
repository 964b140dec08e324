/*
 * Reports which networks the player is signed in to and starts further sign-ins; `connect_to`
 * returns nothing, so a caller learns the outcome by asking the queries again later.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brek {

// `none` is -1, so a zero-initialised `network_id{}` equals no enumerator, not even `none`.
enum class network_id {
  none = -1,
  facebook = 1,
  game_center = 2,
  facebook_guest = 12,
  google_play_services = 13
};

struct user_profile {
  std::string full_name;
  std::string avatar_url;
};

class network_service {
 public:
  virtual ~network_service() = default;

  virtual network_id current_network() const = 0;
  virtual std::optional<user_profile> get_user_profile() const = 0;

  virtual std::vector<network_id> get_secondary_networks() const = 0;
  virtual bool is_secondary_network_logged(network_id network) const = 0;
  // The signed-in account belongs to another game.
  virtual bool is_secondary_network_disabled(network_id network) const = 0;

  // Starts a sign-in, which completes later.
  virtual void connect_to(network_id network) = 0;
};

}  // namespace brek
