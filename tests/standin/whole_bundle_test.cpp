// Finds what the bundle lacks, even on a path that no other test takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/concat.h"
#include "field/visitors/npc_configs.h"
#include "game/lesson_modules.h"
#include "source_literals.h"
#include "standin/guidance/guide.h"
#include "standin/resources/model_library.h"
#include "standin/scene/route.h"
#include "support/game_test.h"
#include "tutorial/stages.h"

namespace brek::test {
namespace {

// A function and the position, counted from 0, at which it takes a name. Without a number the
// first argument is meant.
struct name_use {
  std::string_view call;
  int argument = 0;
};

// Makes a filter for literals handed to one of these calls. {"set_texture", 1} matches the "x" in
// set_texture(node, "x") but not a literal in first place. Empty texts are passed over, since they
// name nothing. The filter owns its list, so it may outlive the call that made it.
auto handed_to(std::vector<name_use> uses) {
  return [uses = std::move(uses)](const source_literal& literal) {
    return !literal.text.empty() && std::ranges::any_of(uses, [&](name_use use) {
      return use.call == literal.call && use.argument == literal.argument;
    });
  };
}

// Goes through the literals of the sources, lets `is_name` pick those of one kind and asks
// `exists` for each. A missing name is reported with its file, and the search goes on, so one run
// lists them all.
template <class IsName, class Exists>
void expect_all_exist(std::string_view kind, IsName is_name, Exists exists) {
  int checked = 0;
  for (const source_literal& literal : source_literals()) {
    // Only a piece of a name.
    if (literal.call == "concat" || literal.text.ends_with('_')) continue;
    if (!is_name(literal)) continue;
    EXPECT_TRUE(exists(literal.text)) << literal.file << " needs the " << kind << " " << literal.text;
    ++checked;
  }
  // Guards against a check that passes because it matched nothing, for example after a function
  // was renamed. It notices only when the whole kind has no match, so the lists of calls must be
  // kept in step with the code.
  EXPECT_GT(checked, 0) << "the code seems to name no " << kind;
}

bool has_picture(std::string_view name) { return bundle_content().find_look(name) != nullptr; }
bool has_file(std::string_view name) {
  return bundle_content().bundle().open_file_from_bundle(name).has_value();
}

// An entry with an empty text in either language counts as missing.
bool has_both_texts(std::string_view key) {
  const auto entry = bundle_content().strings().find(key);
  return entry != bundle_content().strings().end() && !entry->second.english.empty() &&
         !entry->second.russian.empty();
}

TEST(whole_bundle, has_the_layouts_and_pictures_that_the_code_names) {
  // A function that newly takes a layout name has to be added here, with the position of that
  // name, or its layouts go unchecked.
  expect_all_exist("layout",
                   handed_to({{"load_content"},
                              {"load_layout"},
                              {"create_from_resource"},
                              {"build_from_resource"},
                              {"create_panel"},
                              {"create_list"},
                              {"build_cell"},
                              {"build_list", 1},
                              {"give_cursor_tool", 1}}),
                   [](auto name) { return bundle_content().layouts().contains(name); });
  expect_all_exist("picture",
                   handed_to({{"device_picture"},
                              {"set_texture_name"},
                              {"find_look"},
                              {"set_texture", 1},
                              {"set_image", 1},
                              {"add_button", 1},
                              {"set_model_skin", 2}}),
                   has_picture);
}

TEST(whole_bundle, has_the_models_of_the_code_and_of_the_types_with_all_their_pictures) {
  standin::model_library models(bundle_content());
  const auto has_model = [&](std::string_view name) { return models.find(name) != nullptr; };
  expect_all_exist("model",
                   handed_to({{"add_model", 1},
                              {"add_model_explicit_copy", 1},
                              {"set_model"},
                              {"create_npc_object"},
                              {"add_static_object"},
                              {"add_unique_static_object"}}),
                   has_model);

  // These names come from the data and not from the code, so the search through the literals
  // cannot find them.
  for (const auto& [name, type] : bundle_content().types()) {
    EXPECT_TRUE(has_picture(type.info.shop_image_path)) << name;
    EXPECT_TRUE(has_model(type.info.model_path)) << name;
  }
  const auto& bundle = bundle_content().bundle();
  for (const auto& file : bundle.files_in("models")) {
    const auto entries = bundle.read_json(file);
    // The files only supply the names; the pieces are taken from the library, in the form in which
    // it has read them.
    for (const auto& [name, entry] : entries.members()) {
      // A piece without a picture gets one from a skin.
      for (const auto& piece : models.find(name)->pieces)
        EXPECT_TRUE(piece.picture.empty() || has_picture(piece.picture))
            << name << " needs " << piece.picture;
    }
  }
  for (const auto& prop : bundle.read_json("scenery.json").items("props"))
    EXPECT_TRUE(has_picture(prop["picture"].text())) << prop["picture"].text();
}

// Gathers the route files from the finished configs, so a name that is put together at run time is
// checked as well. A file used by several visitors appears several times, which does no harm here.
std::vector<std::string> visitor_routes() {
  std::vector<std::string> files;
  const npc_configs configs;
  for (const visitor_sequence& way : configs.sequences) {
    // The legs are listed by hand: one that is added to the sequence has to be added here too.
    for (const npc_steps& leg : {way.move_in, way.cross_in, way.move_in_1, way.country_girl_move_in,
                                 way.move_out, way.cross_out, way.move_out_1}) {
      // Each step must have a spline; `value()` throws for one without and fails the test.
      for (const npc_step& step : leg) files.push_back(step.spline.value().file);
    }
  }
  for (const final_position& place : configs.final_positions) {
    files.insert(files.end(), {place.park_in.spline.value().file, place.park_out.spline.value().file});
    // These are plain file names already, unlike the two steps above.
    files.insert(files.end(), place.idle_move.splines.begin(), place.idle_move.splines.end());
  }
  return files;
}

TEST(whole_bundle, has_every_route_and_each_can_be_walked) {
  // Here the ending of the text marks a name, whatever call it is handed to.
  expect_all_exist("route", [](const auto& literal) { return literal.text.ends_with(".xml"); }, has_file);
  for (const auto& file : visitor_routes()) EXPECT_TRUE(has_file(file)) << file;

  const auto& bundle = bundle_content().bundle();
  for (const auto& file : bundle.files_in("routes")) {
    // A fresh route for each file, since points are appended to what a route already holds. It is
    // baked only if the file was read.
    standin::route way;
    EXPECT_TRUE(way.append_data_stream(*bundle.open_file_from_bundle(file)) && way.bake()) << file;
  }
}

TEST(whole_bundle, has_every_flight_for_both_devices_and_each_can_be_flown) {
  // The code names a flight without its ending: "camera_stage_2" needs both camera_stage_2.json
  // and camera_stage_2_tablet.json.
  expect_all_exist(
      "flight", [](const auto& literal) { return literal.text.starts_with("camera_stage_"); },
      [](const std::string& name) { return has_file(name + ".json") && has_file(name + "_tablet.json"); });

  // Starting a flight needs a running game. No frame is stepped, so this finds files that cannot
  // be started, not trouble later in a flight.
  game_driver game;
  for (const auto& file : bundle_content().bundle().files_in("flights"))
    EXPECT_NO_THROW(game.engine().guidance().play_camera_animation(file)) << file;
}

// Finds text keys by their look, a quote followed by a star, in the raw text of each file and
// without knowing its structure.
std::vector<std::string> keys_in_data_files() {
  std::vector<std::string> keys;
  const auto& bundle = bundle_content().bundle();
  for (const auto& file : bundle.files_in("")) {
    // The text tables themselves are left out: their keys would only be compared with themselves.
    if (file.starts_with("strings/")) continue;
    const std::string text = bundle.open_file_from_bundle(file).value();
    // `at` is the opening quote, and the key runs from the star to the next quote. In
    // {"name":"*Cow"} the quotes are at 8 and 13, which gives the 4 letters of *Cow.
    for (auto at = text.find("\"*"); at != std::string::npos; at = text.find("\"*", at + 1))
      keys.push_back(text.substr(at + 1, text.find('"', at + 1) - at - 1));
  }
  return keys;
}

// Takes down what the lessons ask for: each key, with the Russian text that its module holds.
struct lesson_keys : string_table {
  std::string load(std::string_view key, std::string_view fallback) override {
    // Hands the module its own text back, so localizing goes through for a key that the bundle
    // lacks, and the test can report it afterwards.
    return russian[std::string(key)] = fallback;
  }

  standin::by_name<std::string> russian;
};

TEST(whole_bundle, has_every_text_in_english_and_in_russian) {
  // The names of a lesson's own texts begin in lower case.
  const auto is_key = [](const source_literal& literal) {
    // For a lone star, `text[1]` is the terminating zero, which is not upper case, so it is no
    // key.
    return literal.text.starts_with('*') && std::isupper(static_cast<unsigned char>(literal.text[1]));
  };
  expect_all_exist("text", is_key, has_both_texts);
  for (const auto& key : keys_in_data_files()) EXPECT_TRUE(has_both_texts(key)) << key;

  lesson_keys asked;
  const lesson_table lessons = make_lesson_table();
  // Rows count from 1. Each lesson is loaded and localized only to make it ask for its keys; none
  // is played.
  for (int row = 1; row <= stage_count; ++row) {
    lesson module = lessons.load_script(module_file(stage_at(row).script));
    module.texts.localize(asked, module.texts_prefix);
  }
  // For a lesson the Russian text may come from its module, so the bundle needs only the key.
  for (const auto& [key, russian] : asked.russian)
    EXPECT_TRUE(bundle_content().strings().contains(key) && !russian.empty()) << key;

  for (const auto& [key, text] : bundle_content().strings()) {
    EXPECT_FALSE(text.english.empty()) << key;
    // The exception matches the check above: Russian texts of the lessons are looked for in their
    // modules.
    EXPECT_TRUE(!text.russian.empty() || key.starts_with("*tutorial_")) << key;
  }
  for (const auto& [name, type] : bundle_content().types())
    EXPECT_FALSE(type.name.english.empty() || type.name.russian.empty()) << name;
}

}  // namespace
}  // namespace brek::test
