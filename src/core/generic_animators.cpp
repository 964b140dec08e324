/*
 * Turns a table of timed entries into animators and starts them on a widget and its descendants.
 * For each row `animate_widget` finds the widget by its tag, has a `group_builder` make one
 * sequence for each track that has entries, and hands the group to the animation manager in place
 * of the widget's old animation. Entries carry times from the start of the animation, while a
 * sequence knows only durations, so the builder fills the gaps with pauses.
 */
#include "core/generic_animators.h"

#include "engine/animators.h"
#include "engine/device.h"
#include "engine/windows.h"

namespace brek {
namespace {

// Collects one widget's tracks, each as a sequence.
class group_builder {
 public:
  group_builder(widget& target, bool is_phone) : target_(target), is_phone_(is_phone) {}

  // Callable only on a temporary, since it moves the finished group out and leaves the builder
  // spent.
  animation_animator_group build(const widget_tracks& tracks) && {
    add_track(tracks.visible, [this](const visible_entry& entry) { add_visible(entry); });
    add_track(tracks.position, [this](const position_entry& entry) { add_position(entry); });
    add_values<animation_animator_rotate>(tracks.rotation);
    add_values<animation_animator_scale>(tracks.scale);
    add_values<animation_animator_scale_width>(tracks.scale_width);
    add_values<animation_animator_alpha>(tracks.opacity);
    add_track(tracks.event,
              [this](const event_entry& entry) { add(animation_animator_event{entry.function}); });
    return std::move(group_);
  }

 private:
  template <class Entry, class AddEntry>
  void add_track(const std::vector<Entry>& entries, AddEntry add_entry) {
    if (entries.empty()) return;
    // Each track has its own clock, which starts again at 0 whatever the track before it reached.
    time_ = 0s;
    for (const Entry& entry : entries) {
      pause_until(entry.begin);
      add_entry(entry);
    }
    // Moves the sequence into the group and leaves an empty one for the next track.
    group_.members.emplace_back(std::exchange(track_, {}));
  }

  template <class Animator>
  void add_values(const std::vector<value_entry>& entries) {
    add_track(entries, [this](const value_entry& entry) {
      add(Animator{{entry.from, entry.to, entry.end - entry.begin}});
      time_ = entry.end;
    });
  }

  void add_position(const position_entry& entry) {
    add(animation_animator_translate{is_phone_ ? entry.phone_from : entry.tablet_from,
                                     is_phone_ ? entry.phone_to : entry.tablet_to, entry.end - entry.begin});
    time_ = entry.end;
  }

  // With a begin of 1s and an end of 3s this gives a pause of 1s, the event, a pause of 2s and the
  // opposite event. Without an end, the widget stays as the first event set it.
  void add_visible(const visible_entry& entry) {
    add_visibility(entry.visible);
    if (!entry.end) return;
    pause_until(*entry.end);
    add_visibility(!entry.visible);
  }

  void add_visibility(bool visible) {
    // The event runs when the builder is long gone, so it holds a reference of its own to the
    // widget and not `this`.
    add(animation_animator_event{[target = ref<widget>(target_), visible] { target->set_visible(visible); }});
  }

  // `time_` is where the sequence has got to: after an entry that ends at 1s, one that begins at
  // 1.5s gets a pause of 0.5s. An entry that begins earlier than that gets no pause and simply
  // follows, which is why the entries have to be in order of time.
  void pause_until(seconds time) {
    if (time > time_) add(animation_animator_pause{time - time_});
    time_ = time;
  }

  void add(animator step) { track_.members.push_back(std::move(step)); }

  widget& target_;
  bool is_phone_;
  animation_animator_group group_;
  animation_animator_sequency track_;
  seconds time_{};
};

}  // namespace

void animate_widget(services& services, const ref<widget>& root, const animation_table& animation,
                    screen_point anchor_coord) {
  if (!root) return;
  auto& manager = services.windows().animation();
  for (const widget_tracks& tracks : animation) {
    // The root is compared first, so that a row can animate the root itself and not only what is
    // below it. Rows whose tag is not found are passed over.
    const auto target = tracks.tag == root->tag() ? root : root->find_child(tracks.tag);
    if (!target) continue;
    auto group = group_builder(*target, !services.device().is_tablet).build(tracks);
    // Comes before the cancelling, so a row without entries leaves the widget's current animation
    // running.
    if (group.members.empty()) continue;
    set_anchor(*target, anchor_coord);
    // Has to come before the new group is added, or it would cancel that as well. When two rows
    // name the same tag, the later one replaces the earlier.
    manager.cancel_animation(*target);
    manager.add_animator(*target, std::move(group));
  }
}

void stop_animate(services& services, const ref<widget>& target) {
  if (target) services.windows().animation().cancel_animation(*target);
}

void set_anchor(widget& target, screen_point anchor_coord) {
  const rectangle rect = target.rect();
  // Worked out from the size the widget has at this moment: (0.5, 0.5) on a widget of 200 by 80
  // gives (100, 40).
  target.transform().anchor = {rect.w * anchor_coord.x, rect.h * anchor_coord.y};
}

}  // namespace brek
