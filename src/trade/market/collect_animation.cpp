/*
 * Builds the short effects that turn a sold box into a free one and hands them to the window's
 * animation service. Small helpers describe one motion each, together and in_turn combine them,
 * and play attaches the result to a widget. The entry point starts several independent animations
 * in the same call, so their relative timing rests on the durations alone. Only widgets are
 * changed here, not the state of the market.
 */
#include "trade/market/collect_animation.h"

#include "core/generic_animators.h"
#include "engine/animators.h"
#include "engine/windows.h"

namespace brek {
namespace {

using together = animation_animator_group;
using in_turn = animation_animator_sequency;

animator scale(double from, double to, seconds time) { return animation_animator_scale{{from, to, time}}; }
animator fade(double from, double to, seconds time) { return animation_animator_alpha{{from, to, time}}; }
animator turn(double degrees, seconds time) { return animation_animator_rotate{{0, degrees, time}}; }

animator slide(screen_point from, screen_point to, seconds time) {
  return animation_animator_translate{from, to, time};
}

animator hide(const ref<widget>& target) {
  return animation_animator_event{[target] {
    if (target) target->set_visible(false);
  }};
}

// Callers pass the result of find_child straight in: a part that the layout lacks loses its own
// effect and leaves the others running.
void play(services& services, const ref<widget>& target, const animator& animation) {
  if (!target) return;
  set_anchor(*target);
  services.windows().animation().add_animator(*target, animation);
}

// The target is shown when the event fires, not when the animator is built, so the button stays as
// it was until the avatar falls. The services are captured by reference and must outlive the
// animation.
animator pop_up(services& services, const ref<widget>& target) {
  return animation_animator_event{[&services, target] {
    if (target) target->set_visible(true);
    play(services, target, together{{scale(0.2, 1, 0.2s), fade(0.2, 1, 0.2s)}});
  }};
}

void spin_star_away(services& services, widget& badge) {
  const auto star = badge.find_child("star");
  if (!star) return;
  if (const auto level = badge.find_child("star_count")) level->set_caption("");
  const screen_point away{-0.5 * star->rect().w, -0.2 * star->rect().h};
  // The star is fully faded after 0.3s, so the rest of the 0.8s turn goes unseen.
  play(services, star,
       together{{slide({}, away, 0.3s), turn(500, 0.8s), scale(1, 0, 0.3s), fade(1, 0, 0.3s)}});
}

void drop_avatar(services& services, widget& box, widget& badge) {
  const auto avatar = badge.find_child("bg");
  const auto clip = badge.find_child("clip_widget");
  if (!avatar || !clip) return;
  // With a clip 100 high and an avatar 40 high, the slide goes from 0 to 60 and then down to -40,
  // just past the clip's edge.
  const screen_point top{0, clip->rect().h - avatar->rect().h};
  const screen_point bottom{0, -avatar->rect().h};
  const together fall{{turn(100, 0.3s), slide(top, bottom, 0.2s), pop_up(services, box.find_child("add_btn")),
                       scale(1, 0.1, 0.2s)}};
  // Hiding comes last because the badge holds the avatar, and would take it away in mid-fall. The
  // name and the star have faded by 0.3s, before the badge goes at about 0.4s.
  play(services, avatar, in_turn{{slide({}, top, 0.1s), fall, hide(badge)}});
}

}  // namespace

// Without a badge nothing is animated, not even the box itself.
void play_collect_animation(services& services, widget& box) {
  const auto badge = box.find_child("user_info");
  if (!badge) return;
  play(services, box.find_child("box"), in_turn{{scale(1, 0.8, 0.1s), scale(0.8, 1, 0.1s)}});
  play(services, box.find_child("sold_group"),
       together{{scale(1, 0, 0.4s), fade(1, 0, 0.2s), hide(box.find_child("bottom_info"))}});
  play(services, badge->find_child("name_lbl"), together{{scale(1, 0, 0.5s), fade(1, 0, 0.3s)}});
  spin_star_away(services, *badge);
  drop_avatar(services, box, *badge);
}

}  // namespace brek
