/*
 * Checks what may still run after a dialog or a task has ended: hooks, guarded callbacks, a
 * button's own handler and coroutines that wait for one another. They append words to one trace
 * string, so a single comparison shows both what ran and in which order.
 */
#include "core/thread_group.h"
#include "engine/concat.h"
#include "standin/thread_scheduler.h"
#include "support/allocations.h"
#include "support/game_test.h"
#include "support/test_dialog.h"

namespace brek::test {
namespace {

// Writes down its hooks. Its list has a button in each row that rebuilds the list with one row less.
class probe_dialog : public script_dialog {
 public:
  probe_dialog(dialog_context context, std::string& hooks) : script_dialog(context), hooks_(hooks) {
    // The handler goes on after it has closed its own dialog. The second end_dialog must not bring
    // a second "end ", and the caption change must do no harm.
    bind_action("close_button", [this] {
      dialog_.end_dialog();
      dialog_.end_dialog();
      ui_.set_caption("title_label", "Gone", dialog_);
      hooks_ += "ran_on ";
    });
    bind_unactive_action("close_button", [this] { hooks_ += "unactive "; });
    bind_delegate("table", {[this] { return rows_; }, std::bind_front(&probe_dialog::create_row, this)});
  }

  void on_init_dialog() override { load_layout("ui_barn_silo_tabwidget"); }
  void on_post_init_dialog() override { hooks_ += "post_init "; }
  void update_dialog() override { hooks_ += "update "; }
  void on_timer(milliseconds) override {
    if (!closes_on_timer) return;
    dialog_.delay_destroy_dialog();
    // The delayed destroy has to leave the dialog alive until this hook returns; "too_early " in
    // the trace would show that it did not.
    hooks_ += dialog_.is_live() ? "timer " : "too_early ";
  }

  callback answer() {
    return guard([this] { hooks_ += "answer "; });
  }

  bool closes_on_timer = false;

 private:
  void end_dialog() override { hooks_ += "end "; }

  ref<widget> create_row(list_view& table, int index, rectangle rect) {
    auto row = table.create_child(rect);
    row->set_tag(concat("row_", index));
    // update_content removes the row whose handler is running. The long name lives on the heap, so
    // reading it afterwards would touch freed memory if the handler went with its row. The first
    // six characters give "row_1 ".
    row->touch().action = [this, &table, name = row->tag() + " and a tail too long to be stored inline"] {
      --rows_;
      table.update_content();
      hooks_ += name.substr(0, 6);
    };
    return row;
  }

  std::string& hooks_;
  int rows_ = 3;
};

class lifetime : public game_test {
 protected:
  probe_dialog& open() { return open_test_dialog<probe_dialog>(game, ui, trace); }

  task<int> counted_wait(seconds time) {
    // A shared_ptr runs its deleter even for a null pointer, so this notes the end of the
    // coroutine's scope, whether by return or by cancelling.
    const std::shared_ptr<void> scoped(nullptr, [this](void*) { trace += "unwound "; });
    co_await wait_for(time, "the test");
    co_return 7;
  }

  task<> story(callback in_between) {
    // The awaited task leaves its scope before its result arrives, hence "unwound 7 " and not "7
    // unwound ".
    trace += concat(co_await counted_wait(0.1s), " ");
    dispatch(in_between);
    trace += "ran_on ";
    co_await counted_wait(1h);
    trace += "finished ";
  }

  std::string trace;
  ui_utils ui{game.engine()};
  thread_group threads{game.engine().scripting_server()};
};

TEST_F(lifetime, a_dialog_that_closes_itself_runs_on_and_gets_no_further_hook) {
  // The answer comes when the dialog is closed already, so the guard must swallow it: the trace
  // has no "answer ".
  link().send("question", [] { return true; }, {open().answer()});
  const auto title = game.find("title_label");
  game.at("close_button").set_active(false);
  game.tap("close_button");
  game.at("close_button").set_active(true);
  game.tap("close_button");
  game.run_for(1s);

  EXPECT_EQ(trace, "post_init unactive end ran_on ");
  EXPECT_FALSE(title);
  EXPECT_THROW(title->caption(), stale_reference);
}

TEST_F(lifetime, an_open_dialog_hears_answers_and_changes_until_its_timer_closes_it) {
  auto& dialog = open();
  link().send("question", [] { return true; }, {dialog.answer()});
  game.settle();
  dialog.closes_on_timer = true;
  game.run_for(1s);
  EXPECT_EQ(trace, "post_init answer update timer end ");
}

TEST_F(lifetime, a_list_can_be_rebuilt_from_its_own_button) {
  open();
  // Three rows become two and then one, which leaves row_0 alone.
  game.tap("row_1");
  game.tap("row_0");
  EXPECT_EQ(trace, "post_init row_1 row_0 ");
  EXPECT_FALSE(game.find("row_1"));
}

TEST_F(lifetime, cancelling_unwinds_the_awaited_task_and_waiting_allocates_nothing) {
  const auto thread = threads.start_thread(story({}));
  // Exactly the waiting time is not enough; the task goes on in the step after it.
  game.run_for(0.1s);
  EXPECT_EQ(trace, "");
  game.step();
  EXPECT_EQ(trace, "unwound 7 ran_on ");

  threads.start_thread(until([] { return false; }));
  game.step();
  auto& scheduler = game.get<standin::thread_scheduler>();
  EXPECT_EQ(allocations_in([&] { scheduler.update(20ms); }), 0U);
  EXPECT_TRUE(scheduler.describe_waits().front().ends_with("the test"));

  // The story is an hour deep in its second wait. Cancelling it must also unwind the inner task,
  // and "finished " must never appear.
  threads.cancel_all();
  EXPECT_FALSE(thread);
  EXPECT_EQ(trace, "unwound 7 ran_on unwound ");
}

TEST_F(lifetime, a_task_that_cancels_itself_ends_at_its_next_wait) {
  // The task cancels itself while it is running, so it still writes "ran_on " and enters the
  // second wait before it is unwound there.
  threads.start_thread(story([this] { threads.cancel_all(); }));
  game.run_for(1s);
  EXPECT_EQ(trace, "unwound 7 ran_on unwound ");
}

TEST_F(lifetime, an_error_ends_only_its_own_task) {
  const auto failing = threads.start_thread(story([] { throw std::runtime_error("oops"); }));
  const auto healthy = threads.start_thread(story({}));
  game.run_for(1s);
  EXPECT_TRUE(game.take_error("oops"));
  EXPECT_FALSE(failing);
  EXPECT_TRUE(healthy);
}

}  // namespace
}  // namespace brek::test
