#pragma once

#include <gmock/gmock.h>

#include "standin/server/quest_book.h"
#include "standin/thread_scheduler.h"
#include "standin/windows/engine_dialogs.h"
#include "support/field_actors.h"
#include "support/follower.h"
#include "support/game_test.h"
#include "tutorial/stages.h"
#include "tutorial/steps.h"

namespace brek::test {

using lesson_body = std::function<task<>(tutorial&)>;

inline task<> wait_for_ever(tutorial&) {
  while (true) co_await next_frame("nothing");
}

inline tutorial_npc_config standing_sheriff() {
  return {"sheriff", {stand_at_end_of("tutorial_npc_track_stage_1.xml")}};
}

// A game in which the test writes the lessons.
template <class Base>
class with_lessons : public Base {
 protected:
  explicit with_lessons(game_setup setup = {.lessons = true}) : Base(std::move(setup)) {}
  using Base::game;

  brek_tutorial& runner() { return tutorial_of(game); }
  tutorial& ctx() { return runner().ctx; }
  standin::quest_book& quests() { return game.server().template get<standin::quest_book>(); }
  auto running_tasks() { return game.template get<standin::thread_scheduler>().describe_waits(); }

  void set_lesson(int row, lesson_body body) {
    runner().lessons.add(stage_at(row).script, [body] {
      return lesson{.process = [body](tutorial& ctx, const lesson_texts&) { return body(ctx); }};
    });
  }

  // On a farm without a chain of quests.
  void start_lesson(lesson_body body = wait_for_ever, int row = 1) {
    set_lesson(row, std::move(body));
    quests().activate(*stage_at(row).quest_id);
    runner().reset();
    game.step();
  }

  bool touches(std::string_view path) {
    return game.at(path).screen_rect().contains(player.watch_until_cursor_touches());
  }
  // Frame by frame, for as long as a player takes to look round.
  void expect_hand_out_of_sight() {
    for (int frame = 0; frame < 100; ++frame) {
      game.step();
      ASSERT_FALSE(game.shown("tutorial_cursor")) << "frame " << frame;
    }
  }

  follower player{game};
};

}  // namespace brek::test

// A table of cases over the lesson rows, each case once on the phone and once on the tablet. A case names its
// `row`; write TEST_P, with a fixture that takes std::tuple<device_kind, Case> as its parameter.
#define ON_BOTH_DEVICES_FOR_EACH_ROW(fixture, cases)                                                      \
  INSTANTIATE_TEST_SUITE_P(, fixture,                                                                     \
                           ::testing::Combine(::testing::Values(device_kind::phone, device_kind::tablet), \
                                              ::testing::ValuesIn(cases)),                                \
                           [](const auto& info) {                                                         \
                             return concat(device_name({std::get<0>(info.param), 0}), "_row_",            \
                                           std::get<1>(info.param).row);                                  \
                           })
