/*
 * Prepares a new farm on which the lessons before a given row are already done. new_farm_at_row()
 * returns a setup whose prepare function runs before the engine starts: a farmer replays the
 * earlier rows in order on the server, and the quest book is then moved on to the row's quest. The
 * order matters, since later lessons use what earlier ones left behind, and a step that the server
 * refuses throws std::logic_error.
 */
#include "support/new_farm.h"

#include "engine/concat.h"
#include "standin/server/construction.h"
#include "standin/server/production.h"
#include "standin/server/quest_book.h"
#include "tutorial/stages.h"

namespace brek::test {
namespace {

using standin::farm_object;

constexpr int first_quest_after_the_ruins = 10002;

// Does on the server what the player does in each lesson, by the server's own rules.
class farmer {
 public:
  explicit farmer(standin::server& host)
      : server_(host), builder_(host.get<standin::construction>()), work_(host.get<standin::production>()) {}

  void do_lesson(int row) {
    // Looked up for every row, so even a row with nothing to do throws when the farm has no
    // cow_yard. The position is a copy and stays valid while objects are added.
    const cell_position yard = first("cow_yard").position;
    switch (row) {
      case 2:
      case 3:
      case 4:
        return repair(concat(stage_at(row).house, "_buildsite"));
      case 5:
        return collect("farm_plot");
      case 6:
        return start("farm_plot", "corn");
      case 7:
        // Three cows, placed relative to the yard: with the yard at (10, 20) they stand at (10,
        // 23), (11, 21) and (14, 24).
        return buy("cow", {{yard.x, yard.y + 3}, {yard.x + 1, yard.y + 1}, {yard.x + 4, yard.y + 4}});
      case 8:
        return start("cow", "milk");
      case 9:
        return hurry("cow");
      case 10:
        return collect("cow");
      case 12:
        return build("milk_factory", {yard.x - 6, yard.y - 1});
      case 13:
        start("milk_factory", "sour_cream");
        hurry("milk_factory");
        return collect("milk_factory");
      case 14:
        return build("feed_mill", {yard.x, yard.y - 8});
      case 15:
        return add_plot_column();
      case 16:
        return start("farm_plot", "clover");
      case 22:
        return move_down(first("milk_factory"));
      // The other rows leave nothing on the books.
      default:
        return;
    }
  }

 private:
  static void expect(bool accepted) {
    if (!accepted) throw std::logic_error("the server refuses what an earlier lesson asks for");
  }

  farm_object& first(std::string_view type_name) {
    farm_object* found = server_.home().first_of_type(type_name);
    expect(found != nullptr);
    return *found;
  }

  template <class Work>
  void for_each(std::string_view type_name, Work work) {
    // Hands out the server's own objects by reference, so what work changes in them is changed on
    // the books.
    for (farm_object& object : server_.home().objects) {
      if (object.type->info.type_name == type_name) work(object);
    }
  }

  void hurry(std::string_view type_name) {
    // Makes the work due now instead of moving the clock; advancing by zero then lets the server
    // deal with it while its time stands still.
    for_each(type_name, [&](farm_object& object) { object.ready_at = server_.now(); });
    server_.advance(0ms);
  }

  void collect(std::string_view type_name) {
    for_each(type_name, [&](farm_object& object) { expect(work_.collect(object.id)); });
  }

  void start(std::string_view type_name, std::string_view product) {
    for_each(type_name, [&](farm_object& object) {
      // Objects that already make something are passed over, so only the idle ones are started.
      if (!object.product) expect(work_.start(object.id, *server_.data().find_type(product)));
    });
  }

  void repair(const std::string& site) {
    expect(builder_.put(first(site).id));
    hurry(site);
  }

  void buy(std::string_view type_name, std::initializer_list<cell_position> places) {
    for (const standin::shop_item& item : server_.get<standin::farm_rules>().shop()) {
      if (item.type->info.type_name != type_name) continue;
      for (const cell_position place : places) expect(builder_.buy(item, place));
    }
  }

  void build(const std::string& type_name, cell_position place) {
    buy(type_name, {place});
    // Buying a building leaves a site named after it, such as milk_factory_buildsite. Its time has
    // to be up before complete() is asked to turn it into the building.
    hurry(type_name + "_buildsite");
    expect(builder_.complete(first(type_name + "_buildsite").id));
  }

  void add_plot_column() {
    // Copied before anything is bought. A first plot at (10, 10) gets a new column at (14, 14),
    // (14, 12) and (14, 10).
    const auto [x, y] = first("farm_plot").position;
    buy("farm_plot", {{x + 4, y + 4}, {x + 4, y + 2}, {x + 4, y}});
  }

  void move_down(const farm_object& building) {
    // Moves by the building's own height and one cell more: at y 9 with a height of 3 it goes to y
    // 5.
    expect(builder_.move(building.id,
                         {building.position.x, building.position.y - building.type->info.height - 1}));
  }

  standin::server& server_;
  standin::construction& builder_;
  standin::production& work_;
};

}  // namespace

game_setup new_farm_at_row(int row) {
  const auto prepare = [row](standin::server& host) {
    farmer player(host);
    // Stops before the wanted row: row 5 replays 1 to 4, and row 1 replays nothing.
    for (int done = 1; done < row; ++done) {
      player.do_lesson(done);
      host.advance(0ms);
    }
    // A row without a quest of its own falls back to the constant above.
    host.get<standin::quest_book>().skip_to(stage_at(row).quest_id.value_or(first_quest_after_the_ruins));
  };
  return {.farm = "new", .prepare = prepare, .lessons = true};
}

game_setup start_at_row(int row) {
  switch (row) {
    case 19:
      return new_farm_at_row(18);
    case 27:
    case 28:
      return new_farm_at_row(26);
    default:
      return new_farm_at_row(row);
  }
}

}  // namespace brek::test
