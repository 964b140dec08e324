#pragma once

#include "engine/concat.h"
#include "engine/requests.h"
#include "standin/client/server_link.h"
#include "standin/scene/field_mirror.h"
#include "standin/server/railway.h"

namespace brek::standin {

// Shows the train of the farm on view to the game layer, and sends its help requests under their type's name.
class railway_agent : public part, public locomotive_service, public request_service {
 public:
  railway_agent(railway& books, const field_mirror& field, server_link& link)
      : books_(books), field_(field), link_(link) {}

  std::optional<locomotive_record> get_locomotive_data() const override {
    const station* place = books_.station_of(field_.shown());
    if (!place) return {};
    return locomotive_record{place->state, place->process_end, place->load.rewards, place->load.orders};
  }

  // An answered request has no record any more: its slot names the helper.
  help_records get_help_data() const override {
    help_records records;
    if (const station* place = books_.station_of(field_.shown())) {
      for (const auto& [slot_id, answer_time] : place->asked)
        records[concat(LOCOMOTIVE_HELP_PREFIX, slot_id)] = {help_status::asked};
    }
    return records;
  }

  std::optional<brek_request> create_request(std::string_view type, std::string_view item_id) override {
    if (type != locomotive_slot_request) return {};
    return brek_request{std::string(type), std::string(item_id)};
  }

  void send_brek_request(brek_request request, callback done) override {
    link_.send(request.type, [this, key = request.item_id] { return books_.ask_for_help(key); },
               {.success = std::move(done)});
  }

 private:
  railway& books_;
  const field_mirror& field_;
  server_link& link_;
};

}  // namespace brek::standin
