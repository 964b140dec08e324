#pragma once

#include "engine/networks.h"
#include "standin/client/server_link.h"
#include "standin/server/people.h"

namespace brek::standin {

// The player's sign-ins. One is a request named "sign_in", and needs no password here. The player starts
// signed in as a guest, and every network gives the profile of the player's own record.
class network_accounts : public part, public network_service {
 public:
  network_accounts(people& known, server_link& link) : people_(known), link_(link) {}

  network_id current_network() const override { return current; }
  std::optional<user_profile> get_user_profile() const override {
    if (current == network_id::none) return {};
    const person& player = *people_.find(server::player_id);
    return user_profile{player.full_name, player.avatar_url};
  }

  std::vector<network_id> get_secondary_networks() const override { return secondary_networks; }
  bool is_secondary_network_logged(network_id) const override { return secondary_logged; }
  bool is_secondary_network_disabled(network_id) const override { return secondary_disabled; }

  void connect_to(network_id network) override {
    link_.send("sign_in", [this, network] {
      if (network == network_id::facebook || network == network_id::facebook_guest) {
        current = network;
      } else {
        secondary_logged = true;
        secondary_disabled = false;
      }
      return true;
    });
  }

  network_id current = network_id::facebook_guest;
  std::vector<network_id> secondary_networks{network_id::game_center};
  bool secondary_logged = false;
  bool secondary_disabled = false;

 private:
  people& people_;
  server_link& link_;
};

}  // namespace brek::standin
