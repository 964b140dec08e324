#pragma once

#include "engine/social_feed.h"
#include "engine/statistics.h"
#include "standin/parts.h"
#include "standin/recent_lines.h"
#include "standin/sightings.h"

namespace brek::standin {

// What would leave the device, as lines of words: "coins_obtaining order_npc 25 gold_cost".
class journal : public part, public statistics_service, public social_feed {
 public:
  explicit journal(sightings& seen) : seen_(seen) {}

  // A sound is heard as well as sent.
  void play_sound(std::string_view name) {
    sounds.add(name);
    seen_.add("sound " + std::string(name));
  }

  void send_statistics_actions(std::string_view action, std::string_view item, double value) override;
  void send_statistics_actions(std::string_view action, std::string_view item,
                               std::string_view value) override;
  void send_statistics_coins_obtaining(std::string_view source, int coins, std::string_view kind) override;
  void send_statistics_exp_obtaining(std::string_view source, std::string_view item, int exp) override;
  void send_statistics_spent_gold(std::string_view source, int gold, std::string_view item) override;
  void send_statisticts_accelerate(std::string_view source, std::string_view item, int gold) override;
  void send_statisticts_buy_for_gold(const price_map& prices, std::string_view source) override;

  void fire_brek_social_action(std::string_view action, std::string_view object,
                               const social_action_params& params) override;

  recent_lines statistics;
  recent_lines social_actions;
  recent_lines quest_events;  // The name and the count.
  recent_lines sounds;

 private:
  sightings& seen_;
};

}  // namespace brek::standin
