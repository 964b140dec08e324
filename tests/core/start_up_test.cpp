/*
 * Checks what the game sets up before a farm is shown: the settings chosen for a device, the
 * bundles to download and the models loaded in advance. The device tests run `init` on a minimal
 * engine, built anew for each row of a table, and read back what it chose or registered. The
 * preloader tests drive a loading task by hand, with a recorder in place of the loading queue and
 * the progress window. The remaining tests start a whole game and look at what it has kept.
 */
#include "core/essential_models.h"
#include "core/init.h"
#include "core/module_table.h"
#include "core/preloader.h"
#include "standin/part_services.h"
#include "standin/resources/resource_manager.h"
#include "standin/start_up_settings.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

// 64 bits wide, so that larger products fit: 2048 of these would already overflow a 32-bit int.
constexpr std::int64_t mib = std::int64_t{1024} * 1024;

// Just enough of an engine to run `init` for a device.
struct started_on {
  explicit started_on(device_info info, std::string compression = "") : device(std::move(info)) {
    parts.provide<development_log>(log);
    resources.supported_compression = std::move(compression);
    module.emplace(engine);
  }

  device_info device;
  standin::log_book log;
  // Members are initialized in the order of their declaration, and the resources and the engine
  // are made from the parts, so these have to stay above them.
  standin::part_list parts;
  standin::resource_manager& resources =
      parts.add<standin::resource_manager, resource_service>(bundle_content());
  standin::part_services engine{parts, device};
  // Optional so that it can be built last, in the constructor's body, once the log is provided and
  // the compression is set.
  std::optional<init> module;
};

TEST(device_configuration, the_first_matching_row_sets_the_view_the_models_and_the_workarounds) {
  struct row {
    device_info device;
    view_settings view;
    bool lowres_models;
    graphics_workarounds workarounds;
  };
  // Follows the GPU and not the row that sets the view: the three Tegra devices below get it,
  // though their views differ.
  const graphics_workarounds tegra{.flush_data = false};
  // The rows pin down how names are compared. Case counts: "Acer" and "acer" give different views,
  // and "Motorola" matches nothing. A model may go on after the match, as in "iPad1,12", but it
  // may not begin with something else, as in "my iPad1,1", nor stop short, as in "iPad1,".
  const row rows[] = {
      {{"asus", "Pad TF700T", "NVIDIA Tegra 3"}, {1.0, {}}, false, tegra},
      {{"motorola", "umts_spyder", "PowerVR"}, {{}, true}, false, {}},
      {{"Acer", "A700", "NVIDIA Tegra 3"}, {0.5, true}, false, tegra},
      {{"acer", "A700", "NVIDIA Tegra 3"}, {{}, true}, false, tegra},
      {{"Apple", "iPad1,12", "SGX"}, {{}, true}, true, {}},
      {{"Apple", "iPod3,1", "SGX"}, {{}, true}, true, {}},
      {{"samsung", "manta", "Mali"}, {0.8, true}, false, {}},
      {{"Apple", "my iPad1,1", "SGX"}, {}, false, {}},
      {{"Apple", "iPad1,", "SGX"}, {}, false, {}},
      {{"Motorola", "umts_spyder", "PowerVR"}, {}, false, {}},
  };
  for (const auto& [device, view, lowres_models, workarounds] : rows) {
    started_on run(device, "etc");
    EXPECT_EQ(run.module->view(), view) << *device.model;
    EXPECT_EQ(run.resources.lowres_models, lowres_models) << *device.model;
    EXPECT_EQ(run.resources.compression_variant, "etc") << *device.model;
    EXPECT_EQ(run.module->override_graphics_workarounds(), workarounds) << *device.model;
  }
}

TEST(device_configuration, a_memory_row_sets_only_its_own_fields) {
  // The first three fields start as 1, 2 and 3, so a small number in an expected result marks a
  // field that was left alone. The Desktop row turns 1, 2, 3 into 1, 1024 MiB, 3. A TF700T with a
  // Mali GPU misses the row for that model and ends like a device without a model, with 150 MiB in
  // the third field.
  const std::pair<device_info, memory_limit_config> cases[] = {
      {{.model = "iPad2,5"}, {128 * mib, 2, 3}},
      {{.model = "iPad2,5"}, {96 * mib, 2, 3, true}},
      {{.model = "iPad2,1"}, {128 * mib, 2, 3}},
      {{.model = "iPad2,1"}, {96 * mib, 2, 3, true}},
      {{.model = "iPad3,1"}, {256 * mib, 2, 3}},
      {{.model = "iPad3,1"}, {192 * mib, 2, 3, true}},
      {{.model = "iPad4,1"}, {256 * mib, 2, 3}},
      {{.model = "iPad4,1"}, {192 * mib, 2, 3, true}},
      {{.model = "Desktop"}, {1, 1024 * mib, 3}},
      {{.model = "Desktop"}, {1, 1024 * mib, 3, true}},
      {{.model = "TF700T"}, {1, 110 * mib, 3}},
      {{.model = "TF700T", .gpu = "NVIDIA Tegra 3"}, {1, 110 * mib, 3, true}},
      {{.model = "TF700T", .gpu = "Mali"}, {1, 2, 150 * mib}},
      {{.model = "iPad5,1"}, {1, 2, 150 * mib, true}},
      {{.model = ""}, {1, 2, 150 * mib}},
      {{}, {1, 2, 150 * mib}},
  };
  for (const auto& [device, expected] : cases) {
    // The warning is an input as well as part of the result: on an iPad2,5 it lowers the first
    // field from 128 to 96 MiB.
    memory_limit_config config{1, 2, 3, expected.memory_warning};
    started_on(device).module->calc_resources_memory_limit(config);
    EXPECT_EQ(config, expected) << device.model.value_or("no model")
                                << (expected.memory_warning ? " warned" : "");
  }
}

TEST(device_configuration, the_platform_decides_the_download_bundles) {
  using enum qvn_external_bundle_type;
  using enum platform_name;
  const auto models = [](std::string name) {
    return download_bundle{"bundles/" + name + ".zip", name, game_resources};
  };
  const auto interface = [](std::string name) {
    return download_bundle{"iBrek/ui/" + name + ".zip", name, client_images};
  };
  struct row {
    device_info device;
    std::string compression;
    std::vector<download_bundle> bundles;
  };
  // A models bundle adds a dot and the compression, if there is one, and then "_low" on a device
  // with low models: "etc" on an iPod3,1 gives models_bundle.brek.7.etc_low. The interface bundle
  // appears on Android alone, and the desktop downloads nothing even under the model name iPad1,1.
  const row rows[] = {
      {{"LG", "G", "Mali", true, false, false, android},
       "",
       {models("models_bundle.brek.7"), interface("client_images.brek7")}},
      {{"LG", "G", "Mali", false, true, true, android},
       "etc",
       {models("models_bundle.brek.7.etc"), interface("client_images.brek7_ipad@2x")}},
      {{"LG", "iPod3,1", "Mali", true, false, true, android},
       "etc",
       {models("models_bundle.brek.7.etc_low"), interface("client_images.brek7@2x")}},
      {{"Apple", "iPad1,1", "SGX", false, true, false, ios}, "pvr", {models("models_bundle.brek.7.pvr_low")}},
      {{"Apple", "iPad1,1", "SGX", false, true, false, ios}, "", {models("models_bundle.brek.7_low")}},
      {{"Apple", "iPad3,1", "SGX", false, true, true, ios}, "pvr", {}},
      {{"Brek", "iPad1,1", "Software", false, true, false, desktop}, "", {}},
  };
  for (const auto& [device, compression, bundles] : rows) {
    started_on run(device, compression);
    // They are registered in no fixed order.
    std::ranges::sort(run.resources.bundles, {}, &download_bundle::url);
    EXPECT_EQ(run.resources.bundles, bundles) << *device.model << " " << compression;
  }
}

// Stands in for both the queue that receives the tasks and the window that shows their progress.
// It owns the scripting tasks but never runs them by itself; field tasks are merely counted.
struct loading_screen : loading_queue, progress_window {
  void add_scripting_task(std::unique_ptr<loading_task> task) override { tasks.push_back(std::move(task)); }
  void add_field_task() override { ++field_tasks; }
  void set_progress_text(std::string_view text) override { texts.emplace_back(text); }
  void set_progress(double fraction) override { progress.push_back(fraction); }

  std::vector<std::unique_ptr<loading_task>> tasks;
  std::vector<std::string> texts;
  std::vector<double> progress;
  int field_tasks = 0;
};

using start_up = game_test;

TEST_F(start_up, the_preloader_takes_one_name_a_frame_and_is_queued_until_it_has_completed_once) {
  constexpr std::string_view names[] = {"corn", "nothing", "home_icon"};
  preloader loader(game.engine(), names);
  loading_screen screen;
  loader.build_loading_tasks(screen);
  // The first task has not run yet, so this call queues a second one. The third call, after
  // completion, adds a field task but no scripting task, which gives the 2 and the 3 expected
  // below.
  loader.build_loading_tasks(screen);

  screen.tasks[0]->start(screen);
  // Counts the calls of `process` including the one that returns true: three names take three
  // calls, and a fourth reports the end.
  int calls = 1;
  while (!screen.tasks[0]->process()) ++calls;
  loader.build_loading_tasks(screen);

  EXPECT_EQ(std::tuple(calls, screen.tasks.size(), screen.field_tasks), std::tuple(4, 2U, 3));
  // Percentages are rounded up: one name of three shows 34, two show 67.
  EXPECT_EQ(screen.texts, (std::vector<std::string>{"Loading 0%", "Loading 34%", "Loading 67%"}));
  const auto& resources = game.get<standin::resource_manager>();
  EXPECT_TRUE(resources.preloaded_models.contains("corn") && resources.touched.contains("home_icon"));
  // A name without a model is passed over, and the names after it are still handled.
  EXPECT_FALSE(resources.preloaded_models.contains("nothing"));
}

TEST_F(start_up, the_first_load_preloads_the_essential_models_one_a_frame) {
  // Of the list only its size, its two doubles and its ends are fixed.
  EXPECT_EQ(std::size(essential_models), 150U);
  // Two names occur twice, so 150 entries make 148 different ones; the sum of 4 on the next lines
  // shows which two they are.
  EXPECT_EQ(std::set(std::begin(essential_models), std::end(essential_models)).size(), 148U);
  EXPECT_EQ(std::ranges::count(essential_models, "hammer_fx") +
                std::ranges::count(essential_models, "mine_buildsite_1"),
            4);
  const std::vector<std::string_view> first(essential_models, essential_models + 12),
      last(std::end(essential_models) - 5, std::end(essential_models));
  EXPECT_EQ(first, (std::vector<std::string_view>{"0_road", "back_1", "back_2", "back_3", "back_4", "back_5",
                                                  "back_6", "back_7", "back_8", "barn_1", "barn_buildsite_1",
                                                  "bean_seed_icon"}));
  EXPECT_EQ(last, (std::vector<std::string_view>{"pole_bell_1", "smeltery_1", "apple_tree_1", "sheep_yard_1",
                                                 "hen_coop_1"}));
  EXPECT_EQ(std::size(bundle_models), 23U);

  preloader loader(game.engine(), essential_models);
  loading_screen screen;
  loader.build_loading_tasks(screen);
  screen.tasks[0]->start(screen);
  int calls = 1;
  while (!screen.tasks[0]->process()) ++calls;

  EXPECT_EQ(calls, 151);
  ASSERT_EQ(screen.texts.size(), 150U);
  EXPECT_EQ(std::tuple(screen.texts[0], screen.texts[1], screen.texts[149]),
            std::tuple("Loading 0%", "Loading 1%", "Loading 100%"));
  // Progress is reported before a name is loaded, so the last report is 149 of 150, although its
  // text, rounded up, already says 100%. The 151st call reports nothing.
  EXPECT_EQ(std::tuple(screen.progress.front(), screen.progress.size()), std::tuple(0.0, 150U));
  EXPECT_DOUBLE_EQ(screen.progress.back(), 149.0 / 150);
  EXPECT_TRUE(game.get<standin::resource_manager>().preloaded_models.contains("barn_1"));
}

// Whatever a new farm shows at its first load is in memory before it: its buildings and build sites, and the
// people of its first lessons.
TEST(essential_models, hold_every_model_that_a_new_farm_shows_first) {
  game_driver game({.farm = "new"});
  // The people are listed by hand because the loop below gathers just the models of the farm's
  // objects.
  std::set<std::string> shown = {"sheriff_1", "jill_1", "country_girl_1"};
  for (const standin::farm_object& object : game.server().home().objects)
    shown.insert(object.type->info.model_path);
  for (const std::string& model : shown)
    EXPECT_TRUE(game.get<standin::resource_manager>().preloaded_models.contains(model)) << model;
}

TEST_F(start_up, the_engine_keeps_what_the_game_layer_chose_for_it) {
  const auto& settings = game.get<standin::start_up_settings>();
  EXPECT_EQ(std::tuple(settings.fog.color, settings.fog.near, settings.fog.far),
            std::tuple(rgba{62 / 255.0, 168 / 255.0, 1, 1}, 0.4, 100.0));
  // The stand-in's model is "Desktop", which only raises the memory's maximum; no other row matches it.
  const auto engine = standin::start_up_settings::engine_memory;
  EXPECT_EQ(settings.memory, (memory_limit_config{engine.minimum, 1024 * mib, engine.result}));
  EXPECT_EQ(settings.view, view_settings{});
  EXPECT_EQ(settings.workarounds, graphics_workarounds{});
}

TEST_F(start_up, a_failing_module_raises_the_loading_error_with_its_cause) {
  module_table<int()> table;
  // The table knows the module as "broken" while the script is asked for as "broken.mod"; the
  // error quotes the script's name and then the text of the exception.
  table.add("broken", []() -> int { throw std::runtime_error("oops"); });
  game.log().attempt([&] { table.load_script("broken.mod"); });
  EXPECT_TRUE(game.take_error("failed loading script broken.mod: oops"));
}

}  // namespace
}  // namespace brek::test
