/*
 * Hides the visitors on the field during a scene and redirects their taps, keeping each one's
 * click handler so that the returned object can put it back at its end.
 */
#include "tutorial/lessons/hidden_visitors.h"

#include "field/visitors/npc_logic.h"

namespace brek {
namespace {

struct hidden_visitor {
  ref<visitor_visual> visitor;
  callback own_handler;
};

hidden_visitor hide_npc(tutorial& ctx, visitor_visual& visitor, bool need_show) {
  brek_npc_interactive_object& object = *visitor.object;
  // Must be read before the handler is replaced below, or the visitor's own would be lost.
  hidden_visitor hidden{visitor, object.get_click_callback()};
  object.set_model_visible("main", need_show);
  object.show_bubble(false);
  // Refers to the tutorial, which must outlive the redirection.
  object.set_click_callback([&ctx] { ctx.fader.on_click(); });
  return hidden;
}

void restore_npc(const hidden_visitor& hidden) {
  const auto& [visitor, own_handler] = hidden;
  // The visitor may have left the farm during the scene.
  if (!visitor || !visitor->object) return;
  visitor->object->set_model_visible("main", true);
  // One who has parked meanwhile has got its handler by itself.
  if (own_handler || !visitor->is_active()) visitor->object->set_click_callback(own_handler);
}

}  // namespace

// Just visitors present at the call are covered; one who comes later stays visible and keeps its
// handler.
scoped hide_all_npc(tutorial& ctx, const tutorial_npc& in_scene) {
  std::vector<hidden_visitor> hidden;
  for (const auto* kind : {"sheriff", "jill", "country_girl", "townsman"}) {
    const auto visitor = ctx.actors.npc_logic.npc_visual(kind);
    if (visitor && visitor->object)
      hidden.push_back(hide_npc(ctx, *visitor, ref<npc_base>(visitor) == in_scene.body));
  }
  return scoped([hidden = std::move(hidden)] {
    for (const hidden_visitor& each : hidden) restore_npc(each);
  });
}

}  // namespace brek
