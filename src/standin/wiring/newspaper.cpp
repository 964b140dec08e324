/*
 * Adds the newspaper service, the "book" class for layouts and the mailbox's action. The class has
 * to be added before a layout that uses it is built.
 */
#include "standin/wiring/newspaper.h"

#include "standin/client/newspaper_stand.h"
#include "standin/scene/field_input.h"
#include "standin/windows/book_node.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/layout_factory.h"

namespace brek::standin {

void add_newspaper(const assembly& with) {
  auto& dialogs = with.get<engine_dialogs>();
  with.parts.add<newspaper_stand, newspaper_service>(with.host, dialogs, with.get<string_table>());

  auto& layouts = with.get<layout_factory>();
  layouts.add_class("book", [](node& parent) -> node& { return parent.add<book_node>(); });

  with.get<field_input>().set_object_action(
      "mailbox", [&dialogs, &field = with.get<field_mirror>()](const field_object&) {
        // Away from home a tap on the mailbox does nothing.
        if (field.is_home()) dialogs.open("ui_mailbox_dlg");
      });
}

}  // namespace brek::standin
