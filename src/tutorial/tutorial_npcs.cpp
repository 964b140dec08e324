/*
 * Hands out the characters that lessons direct and removes them again. `registry_` maps a type to
 * its current NPC, while `made_` holds each NPC created here until its body is gone. An NPC
 * dropped from the registry can therefore still play its `move_out` steps, and `destroy_own` can
 * still reach it.
 */
#include "tutorial/tutorial_npcs.h"

#include <stdexcept>
#include <utility>

#include "engine/object_info.h"
#include "field/visitors/npc_logic.h"

namespace brek {
namespace {

void remove_npc_obj(tutorial_npc& npc) {
  npc.just_created = false;
  if (npc.data.move_out.empty()) return npc.destroy();
  // The callback captures the body reference rather than `npc`, which may be gone by the time the
  // walk ends.
  npc.do_action(npc_action::move_out, [body = npc.body] { body->destroy(); });
}

}  // namespace

// An entry whose body is gone counts as absent, so `get_npc` can replace it.
npc_handle tutorial_npcs::registered(std::string_view type) const {
  const auto entry = registry_.find(type);
  return entry != registry_.end() && entry->second->body ? entry->second : nullptr;
}

npc_handle tutorial_npcs::get_npc(tutorial_npc_config config) {
  const std::string type = config.type;
  if (auto known = registered(type)) {
    known->just_created = false;
    known->data = std::move(config);
    return known;
  }
  // A visitor already on the field is borrowed, even one on its way out. It gets a new handle on
  // each request and stays out of the registry, so `remove_all_npc` leaves it alone.
  auto visitor = npc_logic_.npc_visual(type);
  if (!visitor) visitor = npc_logic_.move_out_visual(type);
  if (visitor) return std::make_shared<tutorial_npc>(*visitor, std::move(config));
  return registry_[type] = create_npc(std::move(config));
}

npc_handle tutorial_npcs::create_npc(tutorial_npc_config config) {
  const object_info* info = services_.object_factory().get_object_info_by_type_name(config.type);
  if (!info) throw std::runtime_error("not found object info for npc " + config.type);
  auto body = std::make_unique<npc_base>(services_, npc_config{info->model_path, config.type});
  services_.scene_objects().add_interactive_object(*body->object);
  // Drops handles whose bodies are gone, so the list does not grow with each NPC made.
  std::erase_if(made_, [](const npc_handle& npc) { return !npc->body; });
  return made_.emplace_back(std::make_shared<tutorial_npc>(std::move(body), std::move(config)));
}

ref<npc_base> tutorial_npcs::find_speaker(std::string_view type) const {
  const auto known = registered(type);
  return known ? known->body : ref<npc_base>(npc_logic_.npc_visual(type));
}

// Destroys the NPC at once without its `move_out` steps, unlike the overload that takes a handle.
void tutorial_npcs::remove_npc(std::string_view type) {
  if (const auto known = registered(type)) known->destroy();
  registry_.erase(std::string(type));
}

void tutorial_npcs::remove_npc(const npc_handle& npc) {
  remove_npc_obj(*npc);
  std::erase_if(registry_, [&](const auto& entry) { return entry.second == npc; });
}

void tutorial_npcs::remove_all_npc() {
  // The registry is emptied before the first removal, so a callback that runs meanwhile already
  // finds it empty.
  for (const auto& [type, npc] : std::exchange(registry_, {})) remove_npc_obj(*npc);
}

void tutorial_npcs::destroy_own() {
  registry_.clear();
  for (const npc_handle& npc : std::exchange(made_, {})) npc->destroy();
}

}  // namespace brek
