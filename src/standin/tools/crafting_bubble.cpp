/*
 * Shows a factory's recipes, its queue and the timer of its current work, and turns drags and
 * touches into requests. Taking a recipe puts its needs in the title, and dropping it restores the
 * title and may queue the recipe. `refresh` reads the object's books anew, so what the panel shows
 * follows them and not the requests.
 */
#include "standin/tools/crafting_bubble.h"

#include "engine/concat.h"

namespace brek::standin {

crafting_bubble::crafting_bubble(screen& owner, const tool_kit& kit, const field_object& factory,
                                 const field_input::object_action& open_level)
    : object_bubble(owner, kit, factory, "ui_factory") {
  std::vector<bubble_tool> tools;
  for (const recipe* each : known_recipes()) {
    tools.push_back({each->name(), each->product->info.shop_image_path, each, each->name()});
  }
  add_tools("crafting_item_button", std::move(tools));
  set_title(factory.info->product_name);
  panel_.find_child("speedup_button_touch")->touch().action = [this] { speed_up(); };

  widget& level_button = *panel_.find_child("level_button");
  level_button.set_visible(open_level != nullptr);
  // Captures `open_level` by copy, because the touch comes long after the constructor's reference
  // has ended.
  level_button.touch().action = [this, open_level] {
    if (kit_.gate.allows(object_, qvn_action::action_enter_house)) open_level(object_);
  };
}

void crafting_bubble::refresh() {
  const farm_object& books = kit_.books_of(object_);
  // Goes through every slot, not just the filled ones, so that a slot does not keep the picture of
  // a recipe that has left the queue.
  for (std::size_t index = 0; index < production::queue_length; ++index) {
    const auto picture = index < books.queue.size() ? books.queue[index]->info.shop_image_path : "";
    panel_.find_child(concat("slot", index))->find_child("slot_icon")->set_texture_name(picture);
  }
  const recipe* work = kit_.work.in_work(books);
  panel_.find_child("factory_timer")->set_visible(work != nullptr);
  panel_.find_child("factory_hint")->set_visible(work == nullptr);
  if (work) show_timer(work->time);
}

// The title says what the recipe needs while the player holds it.
void crafting_bubble::on_take(const bubble_tool& tool) {
  std::string needs;
  for (const auto& [type_name, change] : tool.makes->costs) {
    // Costs are stored as negative changes, so a change of -3 is shown as ×3.
    needs += concat(needs.empty() ? "" : ", ", kit_.name_of(type_name), " ×", -change);
  }
  set_title(needs);
}

void crafting_bubble::on_drop(const bubble_tool& tool, screen_point at) {
  // Comes before all the checks, so the title is restored however the drop ends.
  set_title(object_.info->product_name);
  if (!panel_.find_child("factory_queue")->screen_rect().contains(at)) return;
  if (!allows(qvn_action::action_put, *tool.makes)) return;
  if (kit_.books_of(object_).queue.size() >= production::queue_length) {
    return kit_.dialogs.show_tooltip(kit_.texts.load("*FarmQueueFull"), at);
  }
  // A reported shortage ends the drop here; the recipe is requested only when `tell_shortage`
  // answers false.
  if (!kit_.requests.tell_shortage(tool.makes->costs, at)) kit_.requests.produce(object_, *tool.makes);
}

void crafting_bubble::speed_up() {
  const recipe* work = kit_.work.in_work(kit_.books_of(object_));
  // `work` is null when nothing is being made, and must be tested before it is passed on by
  // reference.
  if (work && allows(qvn_action::action_accelerate, *work)) kit_.requests.speed_up(object_);
}

// Two permissions are needed: the action on this factory, and the queue button for this very
// recipe.
bool crafting_bubble::allows(qvn_action action, const recipe& queued) const {
  return kit_.gate.allows(object_, action) &&
         kit_.gate.allows_element("main_crafting_queue_button", queued.name());
}

}  // namespace brek::standin
