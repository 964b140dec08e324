#pragma once

#include <vector>

#include "engine/newspaper.h"
#include "standin/server/server.h"

namespace brek::standin {

// Prints the markets' ads on request, and sells the deal of the day.
class newsroom : public part {
 public:
  explicit newsroom(server& host);

  // The answer to the last request for ads.
  std::vector<newspaper_response> edition;

 private:
  bool print_edition(const brek_newspaper_get_ads_command& command);
  bool sell_deal(const brek_promo_materials_buy& command);

  server& server_;
};

}  // namespace brek::standin
