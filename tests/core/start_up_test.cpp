#include "core/init.h"
#include "core/module_table.h"
#include "core/preloader.h"
#include "standin/part_services.h"
#include "standin/resources/resource_manager.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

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
  standin::part_list parts;
  standin::resource_manager& resources =
      parts.add<standin::resource_manager, resource_service>(bundle_content());
  standin::part_services engine{parts, device};
  std::optional<init> module;
};

TEST(device_configuration, the_first_matching_row_sets_the_view_and_the_workarounds) {
  const std::tuple<device_info, view_settings, graphics_workarounds> cases[] = {
      {{"asus", "Pad TF700T", "NVIDIA Tegra 3"}, {1.0, {}}, {.flush_data = false}},
      {{"Acer", "A700", "NVIDIA Tegra 3"}, {0.5, true}, {.flush_data = false}},
      {{"acer", "A700", "NVIDIA Tegra 3"}, {{}, true}, {.flush_data = false}},
      {{"samsung", "manta", "Mali"}, {0.8, true}, {}},
      {{"Apple", "iPad1,12", "SGX"}, {{}, true}, {}},
      {{"Apple", "my iPad1,1", "SGX"}, {}, {}},
      {{"Apple", "iPad1,", "SGX"}, {}, {}},
  };
  for (const auto& [device, view, workarounds] : cases) {
    started_on run(device);
    EXPECT_EQ(run.module->view(), view) << *device.model;
    EXPECT_EQ(run.module->override_graphics_workarounds(), workarounds) << *device.model;
  }
}

TEST(device_configuration, a_memory_row_sets_only_its_own_fields) {
  const std::pair<device_info, memory_limit_config> cases[] = {
      {{.model = "iPad2,5"}, {128 * mib, 2, 3}}, {{.model = "iPad2,1"}, {96 * mib, 2, 3, true}},
      {{.model = "iPad4,1"}, {256 * mib, 2, 3}}, {{.model = "Desktop"}, {1, 1024 * mib, 3}},
      {{.model = "TF700T"}, {1, 110 * mib, 3}},  {{.model = "TF700T", .gpu = "Mali"}, {1, 2, 150 * mib}},
      {{.model = ""}, {1, 2, 150 * mib}},        {{}, {1, 2, 150 * mib}},
  };
  for (const auto& [device, expected] : cases) {
    memory_limit_config config{1, 2, 3, expected.memory_warning};
    started_on(device).module->calc_resources_memory_limit(config);
    EXPECT_EQ(config, expected) << device.model.value_or("no model");
  }
}

TEST(device_configuration, the_platform_decides_the_download_bundles) {
  const auto urls = [](const device_info& device, const char* compression) {
    const started_on run(device, compression);
    std::string text;
    for (const auto& bundle : run.resources.bundles) text += bundle.url + " ";
    return text;
  };
  EXPECT_EQ(urls({"LG", "G", "Mali", false, true, true, platform_name::android}, ""),
            "bundles/models_bundle.brek.7.zip iBrek/ui/client_images.brek7_ipad@2x.zip ");
  EXPECT_EQ(urls({"Apple", "iPad1,1", "SGX", false, true, false, platform_name::ios}, "pvr"),
            "bundles/models_bundle.brek.7.pvr_low.zip ");
  EXPECT_EQ(urls({"Apple", "iPad3,1", "SGX", false, true, true, platform_name::ios}, "pvr"), "");
}

struct loading_screen : loading_queue, progress_window {
  void add_scripting_task(std::unique_ptr<loading_task> task) override { tasks.push_back(std::move(task)); }
  void add_field_task() override { ++field_tasks; }
  void set_progress_text(std::string_view text) override { texts.emplace_back(text); }
  void set_progress(double) override {}

  std::vector<std::unique_ptr<loading_task>> tasks;
  std::vector<std::string> texts;
  int field_tasks = 0;
};

using start_up = game_test;

TEST_F(start_up, the_preloader_takes_one_name_a_frame_and_is_queued_until_it_has_completed_once) {
  constexpr std::string_view names[] = {"corn", "nothing", "home_icon"};
  preloader loader(game.engine(), names);
  loading_screen screen;
  loader.build_loading_tasks(screen);
  loader.build_loading_tasks(screen);

  screen.tasks[0]->start(screen);
  int calls = 1;
  while (!screen.tasks[0]->process()) ++calls;
  loader.build_loading_tasks(screen);

  EXPECT_EQ(std::tuple(calls, screen.tasks.size(), screen.field_tasks), std::tuple(4, 2U, 3));
  EXPECT_EQ(screen.texts, (std::vector<std::string>{"Loading 0%", "Loading 34%", "Loading 67%"}));
  const auto& resources = game.get<standin::resource_manager>();
  EXPECT_TRUE(resources.preloaded_models.contains("corn") && resources.touched.contains("home_icon"));
  EXPECT_FALSE(resources.preloaded_models.contains("nothing"));
}

TEST_F(start_up, a_failing_module_raises_the_loading_error_with_its_cause) {
  module_table<int()> table;
  table.add("broken", []() -> int { throw std::runtime_error("oops"); });
  game.log().attempt([&] { table.load_script("broken.mod"); });
  EXPECT_TRUE(game.take_error("failed loading script broken.mod: oops"));
}

}  // namespace
}  // namespace brek::test
