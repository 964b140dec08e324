#pragma once

#include "standin/tools/object_bubble.h"

namespace brek::standin {

// How long a plot, an animal or a build site still needs. Whoever may open it may speed the work up.
class progress_bubble : public object_bubble {
 public:
  progress_bubble(screen& owner, const tool_kit& kit, const field_object& object)
      : object_bubble(owner, kit, object, "ui_progress_bubble") {
    const farm_object& books = kit.books_of(object);
    const recipe* work = kit.work.in_work(books);
    whole_time_ = work ? work->time : kit.rules.plan_of(*books.type)->time;
    panel_.find_child("bubble_title")->set_caption(kit.name_of(work ? work->name() : object.type));
    panel_.find_child("speedup_button")->touch().action = [this] { kit_.requests.speed_up(object_); };
  }

 private:
  void refresh() override { show_timer(whole_time_); }

  milliseconds whole_time_;
};

}  // namespace brek::standin
