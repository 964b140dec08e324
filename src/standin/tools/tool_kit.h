/*
 * Gathers references to the server, its rules and the client's parts, so that bubbles, placement
 * and marks need only one argument for them. The constructor looks them all up, from the host or
 * from the part list. The kit owns none of them, so they have to outlive it.
 */
#pragma once

#include "engine/quests.h"
#include "standin/client/farm_requests.h"
#include "standin/scene/field_input.h"
#include "standin/server/construction.h"
#include "standin/server/production.h"
#include "standin/tutorial_gate.h"

namespace brek::standin {

// What the field's tools and the shop work with.
struct tool_kit : part {
  tool_kit(server& host, const part_list& parts)
      : host(host),
        rules(host.get<farm_rules>()),
        work(host.get<production>()),
        builder(host.get<construction>()),
        windows(parts.get<screen>()),
        layouts(parts.get<layout_factory>()),
        dialogs(parts.get<engine_dialogs>()),
        texts(parts.get<localization>()),
        view(parts.get<camera>()),
        field(parts.get<field_mirror>()),
        input(parts.get<field_input>()),
        gate(parts.get<tutorial_gate>()),
        quests(parts.get<quest_service>()),
        requests(parts.get<farm_requests>()) {}

  // The server's record of an object on view.
  const farm_object& books_of(const field_object& object) const {
    // The result is dereferenced unchecked, so the object must still be on the shown farm.
    return *field.shown().find_object(object.id);
  }
  const std::string& name_of(std::string_view type_name) const {
    // The type needs a record here too, and the name is returned by reference, not copied.
    return texts.get_object_info_by_type_name(type_name)->product_name;
  }

  server& host;
  const farm_rules& rules;
  const production& work;
  const construction& builder;
  screen& windows;
  layout_factory& layouts;
  engine_dialogs& dialogs;
  localization& texts;
  camera& view;
  field_mirror& field;
  field_input& input;
  const tutorial_gate& gate;
  quest_service& quests;
  farm_requests& requests;
};

}  // namespace brek::standin
