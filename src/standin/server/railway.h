#pragma once

#include "standin/server/freight.h"
#include "standin/server/server.h"

namespace brek::standin {

// One farm's train. While it is away, the freight is that of the next one.
struct station {
  farm& owner;
  int trip = 0;
  locomotive_state state = locomotive_state::loading;
  milliseconds process_end{};
  freight load;
  // The boxes that help is asked for, by slot id, each with the time at which a friend answers the player.
  by_name<milliseconds> asked;
};

// The trains of all farms that have a platform, on the timetable of "railway.json". A train waits to be
// loaded until it is sent or its time is up, and the next one comes after a while. The player's friends
// answer help requests, and a friend who needs help has some of their own.
class railway : public part {
 public:
  explicit railway(server& host);
  void update(milliseconds elapsed) override;

  // None for a farm without a platform. The first train comes when its station is first asked for; the farm's
  // section "first_train" may say what it carries.
  station* station_of(farm& owner);
  bool ask_for_help(std::string_view help_key);

  milliseconds offer_length;
  milliseconds cooldown_time;
  milliseconds help_delay;

 private:
  bool complete_slot(const brek_locomotive_complete_slot_command& command);
  bool help_friend(const brek_help_friend_command_locomotive& command);
  bool send_train(const brek_locomotive_send_train_command& command);
  bool accelerate(const brek_locomotive_accelerate_train_command& command);

  station* loading_station_of(farm& owner);
  bool fill_from_home(station& place, std::string_view slot_id);
  void arrive(station& place);
  void depart(station& place);
  void start_loading_for_friend(station& place);
  void answer_requests(station& place);

  server& server_;
  by_name<station> stations_;
};

}  // namespace brek::standin
