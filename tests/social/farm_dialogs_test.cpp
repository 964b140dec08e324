/*
 * Tests the farm card, the naming dialog and the language dialog as a player meets them. A new
 * name goes from the edit box to the server when the naming dialog ends, and the card and the sign
 * on the field then show what the server kept. A chosen language changes the texts at once and is
 * stored, so that it outlives a restart. The last test uses the preference store alone, without a
 * game.
 */
#include <unistd.h>

#include <filesystem>

#include "engine/concat.h"
#include "engine/game_state.h"
#include "engine/languages.h"
#include "engine/name_your_farm_params.h"
#include "engine/strings.h"
#include "standin/client/network_accounts.h"
#include "standin/preference_store.h"
#include "standin/scene/field_mirror.h"
#include "standin/windows/edit_node.h"
#include "standin/windows/engine_dialogs.h"
#include "standin/windows/screen.h"
#include "support/game_test.h"

namespace brek::test {
namespace {

class farm_dialogs : public device_test {
 protected:
  standin::engine_dialogs& dialogs() { return game.get<standin::engine_dialogs>(); }
  // Refers to the server's own copy of the name, so tests can both set it and see what a rename
  // left.
  std::string& farm_name() { return game.server().home().name; }
  int renames_sent() { return link().sent.count("brek_set_farm_name_command"); }
  // Thirty is the longest name, so this many backspaces empty the box, and the surplus ones do
  // nothing.
  void clear_name() { game.press_backspace(30); }
  bool box_shows_full() {
    return dynamic_cast<standin::edit_node&>(standin::node_of(game.at("edit_name"))).shows_full();
  }

  screen_point language_row(int index) {
    return standin::node_of(game.at("languages_table"))
        .children()
        .at(static_cast<std::size_t>(index))
        ->screen_rect()
        .center();
  }
};
ON_BOTH_DEVICES(farm_dialogs);

TEST_P(farm_dialogs, the_farm_is_renamed_from_its_card_with_thirty_characters_at_most) {
  game.tap_object("big_family_house");
  EXPECT_EQ(game.caption("farm_name"), "Sunny Acres");
  EXPECT_EQ(game.caption("star_count") + " " + game.caption("likes_count"), "12 27");
  EXPECT_EQ(concat(game.caption("day_run_wagon_count"), " ", game.caption("day_visit_count"), " ",
                   game.caption("shop_profit_value"), " ", game.caption("subscribers_count")),
            "0 3 0 0");
  game.picture("ui_statistics");

  game.tap("rename_button");
  EXPECT_EQ(game.caption("edit_name"), "Sunny Acres");
  EXPECT_DOUBLE_EQ(game.at("ui_name_your_farm").rect().top(), game.get<standin::screen>().desktop().rect().h);
  clear_name();
  // 29 characters, though more bytes, since Cyrillic letters take two each in UTF-8: the limit
  // counts characters. The %s must come through as plain text.
  game.type_text("Ферма %s у самого синего моря");
  EXPECT_FALSE(box_shows_full());
  // The exclamation mark is the thirtieth character and fills the box. The question mark is
  // dropped.
  game.type_text("!?");
  EXPECT_TRUE(box_shows_full());
  game.picture("ui_name_your_farm");
  game.press_backspace();
  EXPECT_FALSE(box_shows_full());
  game.type_text("!");
  // Hiding the keyboard is enough to end the dialog and send the name; no button is tapped.
  game.hide_keyboard();
  game.settle();

  const std::string name = "Ферма %s у самого синего моря!";
  EXPECT_EQ(game.caption("farm_name"), name);
  EXPECT_EQ(game.get<standin::field_mirror>().sign_text(), name);
  EXPECT_EQ(renames_sent(), 1);
}

TEST_P(farm_dialogs, an_empty_name_is_not_sent_and_a_refused_one_is_reported) {
  dialogs().open("ui_name_your_farm");
  clear_name();
  game.tap("close_button");
  EXPECT_EQ(game.open_dialog_count(), 0);
  EXPECT_EQ(renames_sent(), 0);

  const auto dialog = dialogs().open("ui_name_your_farm");
  game.type_text("!");
  // Ending the dialog from code sends the name too, so the refusal is armed first.
  link().refuse_next("brek_set_farm_name_command");
  dialog->end_dialog();
  game.settle();
  EXPECT_EQ(
      concat(game.caption("ui_native_message_box/title"), "|", game.caption("ui_native_message_box/text"),
             "|", game.caption("ui_native_message_box/ok_button")),
      "Error|Rename farm failed|Ok");
  EXPECT_EQ(farm_name(), "Sunny Acres");
}

TEST_P(farm_dialogs, an_opener_can_insist_on_a_name) {
  farm_name().clear();
  int closes = 0;
  // The false forbids an empty name. The counter is captured by reference and must outlive the
  // dialog.
  dialogs().open("ui_name_your_farm", name_your_farm_params{[&] { ++closes; }, false});
  EXPECT_EQ(game.caption("edit_name"), "Energy");
  clear_name();
  game.hide_keyboard();
  EXPECT_FALSE(game.shown("ui_name_your_farm/close_button"));

  // A blank is a text: the dialog lets it go and sends it, and the server refuses a name of blanks.
  game.tap("edit_name");
  game.type_text("  ");
  game.tap("close_button");
  game.settle();
  // Two calls against one command sent: the callback is no sign that a name went out.
  EXPECT_EQ(closes, 2);
  EXPECT_EQ(renames_sent(), 1);
  EXPECT_EQ(game.caption("ui_native_message_box/text"), "Rename farm failed");
  EXPECT_EQ(farm_name(), "");
}

TEST_P(farm_dialogs, the_server_keeps_a_name_without_the_blanks_round_it) {
  game.tap_object("big_family_house");
  game.tap("rename_button");
  clear_name();
  game.type_text("  Green Hill  ");
  game.hide_keyboard();
  game.settle();
  EXPECT_EQ(farm_name(), "Green Hill");
  EXPECT_EQ(game.caption("farm_name"), "Green Hill");
  EXPECT_EQ(game.get<standin::field_mirror>().sign_text(), "Green Hill");
}

TEST_P(farm_dialogs, an_unnamed_farm_is_called_after_its_owner_who_alone_may_rename_it) {
  game.get<standin::network_accounts>().current = network_id::facebook;
  const std::pair<std::string_view, std::string_view> cases[] = {{"1001", "Farm of Sam Rivers 12"},
                                                                 {"-42", "Farm of Mery 20"},
                                                                 {"2002", "Farm of Boris Orlov 9"},
                                                                 {"3001", "Farm of unknown_user 1"}};
  // The card is opened once and stays up through the visits, so its labels must follow the farm
  // being shown.
  dialogs().open("ui_statistics");
  for (const auto& [owner, expected] : cases) {
    SCOPED_TRACE(owner);
    // A name of its own would hide the owner's.
    game.server().farm_of(owner).name.clear();
    game.engine().native().visit_friend(owner);
    game.settle();
    EXPECT_EQ(game.caption("farm_name") + " " + game.caption("ui_statistics/star_count"), expected);
  }
  // A friend's farm has figures of its own in every label.
  EXPECT_EQ(concat(game.caption("day_run_wagon_count"), " ", game.caption("day_visit_count"), " ",
                   game.caption("shop_profit_value"), " ", game.caption("likes_count"), " ",
                   game.caption("subscribers_count")),
            "6 5 840 41 0");
  // The farm last visited belongs to someone else, so the tap opens nothing over the card.
  game.tap("rename_button");
  EXPECT_EQ(game.open_dialog_count(), 1);
}

TEST_P(farm_dialogs, another_language_changes_the_texts_and_survives_a_restart) {
  game.tap("button_language");
  game.picture("ui_languages_dlg");
  // Row 0 is the language in use, and choosing it leaves the dialog open.
  game.tap_at(language_row(0));
  EXPECT_EQ(game.open_dialog_count(), 1);
  // The press alone chooses the row. The dialog is gone before the release, which just lifts the
  // finger.
  game.press(language_row(1));
  EXPECT_EQ(game.open_dialog_count(), 0);
  game.release({});
  EXPECT_EQ(game.engine().strings().load("*BrekYes"), "Да");

  game.restart();
  game.tap_object("big_family_house");
  EXPECT_EQ(game.caption("rename_button"), "Переименовать");
  game.picture("ui_statistics_russian");

  game.at("ui_statistics").set_visible(false);
  // The hidden card is handed over as the widget to show again once a language is chosen.
  dialogs().open("ui_languages_dlg", languages_params{2, {"en", "ru"}, game.find("ui_statistics")});
  EXPECT_EQ(game.texture("flag"), game.is_tablet() ? "flag_russian_ipad" : "flag_russian");
  game.tap_at(language_row(0));
  EXPECT_TRUE(game.shown("ui_statistics"));
  EXPECT_EQ(game.engine().strings().load("*BrekYes"), "Yes");
}

TEST_P(farm_dialogs, each_language_shows_its_own_title_and_flag) {
  const std::vector<std::string> codes{"ru", "en", "de", "ko", "fr", "zh", "es", "jp", "pt", "it", "tr"};
  const std::string_view rows[] = {"Russian russian",  "English american",  "German germany",
                                   "Korean korean",    "French french",     "Chinese chinese",
                                   "Spanish spanish",  "Japanese japanese", "Portuguese portuguese",
                                   "Italian italiano", "Turkish turkish"};
  // The 4 counts from one and marks row 3, Korean, as the current language.
  dialogs().open("ui_languages_dlg", languages_params{4, codes});
  const auto& shown = standin::node_of(game.at("languages_table")).children();
  ASSERT_EQ(shown.size(), codes.size());
  for (std::size_t row = 0; row < codes.size(); ++row) {
    widget& each = *shown.at(row);
    const std::string flag = each.find_child("flag")->texture_name();
    const std::string suffix = game.is_tablet() ? "_ipad" : "";
    // Checked before the cut below, which relies on both ends: flag_russian_ipad has 17
    // characters, and after the first five, 17 - 5 - 5 = 7 of them give russian.
    ASSERT_TRUE(flag.starts_with("flag_") && flag.ends_with(suffix)) << flag;
    EXPECT_EQ(concat(each.find_child("language_lbl")->caption(), " ",
                     flag.substr(5, flag.size() - 5 - suffix.size())),
              rows[row]);
    EXPECT_EQ(each.find_child("check")->visible(), row == 3) << codes[row];
  }
  game.picture("ui_languages_dlg_all");
}

TEST(preference_store, keeps_the_language_in_its_folder_and_says_when_it_cannot) {
  // The process number keeps test runs that go on side by side out of each other's folder.
  const std::string root = concat(::testing::TempDir(), "brek_preferences_", getpid());
  EXPECT_TRUE(standin::preference_store(root + "/brek").save_language_code("ru"));
  // A second store object reads the code, so it has to come from the disk.
  EXPECT_EQ(standin::preference_store(root + "/brek").language_code(), "ru");
  // This path leads through language inside the folder just written, where no folder can be made,
  // so saving must answer false.
  EXPECT_FALSE(standin::preference_store(root + "/brek/language/below").save_language_code("en"));
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace brek::test
