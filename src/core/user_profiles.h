#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/friends.h"
#include "engine/services.h"
#include "engine/widget.h"

namespace brek {

inline constexpr std::string_view default_avatar = "default_avatar";

// The remote picture at an address, or the default avatar when there is no address.
picture_source avatar_at(std::string_view address);

// The record's full name, else the profile's first name, else "Player".
std::string get_user_name(services& services, const user_record* buddy_info,
                          const std::optional<user_record>& user_info);

// Asks for the profiles that the engine lacks. `finish_callback` runs when they have arrived, and never when
// there was nothing to ask for.
void request_users_by_id(services& services, const std::vector<std::string>& user_ids,
                         callback finish_callback);

}  // namespace brek
