/*
 * Builds widget trees from layout data. create_node picks a class from the table, and fill then
 * applies the included layout, the node's own properties and its children, calling itself for each
 * level. Properties pass through a chain of handlers until one knows the key; a key that none
 * knows is an error. Numbers in a layout are phone points and are scaled to the screen on the way
 * in.
 */
#include "standin/windows/layout_factory.h"

#include <cmath>

#include "engine/concat.h"
#include "standin/windows/edit_node.h"
#include "standin/windows/list_node.h"
#include "standin/windows/model_node.h"
#include "standin/windows/progress_node.h"
#include "standin/windows/screen.h"

namespace brek::standin {
namespace {

// Counts nested children as well as includes; without it, a layout that includes itself would
// recurse until the stack ran out.
constexpr int depth_limit = 32;

// Makes an ordinary node and sets the listed flags on it, so a simple class needs only a line in
// the table and no type of its own.
template <auto... Flags>
node& add_plain(node& parent) {
  node& added = parent.add();
  ((added.*Flags = true), ...);
  return added;
}

template <class Kind, auto... Arguments>
node& add_kind(node& parent) {
  return parent.add<Kind>(Arguments...);
}

// Answers false for a key it does not know, which lets set_properties try the next handler.
bool set_state(node& target, std::string_view key, const data_node& value) {
  if (key == "tag")
    target.set_tag(value.text());
  else if (key == "image")
    target.set_texture_name(value.text());
  else if (key == "visible")
    target.set_visible(value.flag());
  else if (key == "active")
    target.set_active(value.flag());
  else if (key == "alpha")
    target.transform().alpha = value.number();
  else if (key == "clip")
    target.clips = value.flag();
  else
    return false;
  return true;
}

text_align read_align(const data_node& value) {
  if (value.text() == "left") return text_align::left;
  if (value.text() == "right") return text_align::right;
  if (value.text() != "center") value.fail("expected \"left\", \"center\" or \"right\"");
  return text_align::center;
}

// These keys are read by create_node and fill. They are accepted here so that set_properties does
// not report them as unknown.
bool is_structure(std::string_view key) {
  return key == "class" || key == "layout" || key == "children" || key == "tablet" || key == "from_top";
}

}  // namespace

layout_factory::layout_factory(screen& windows, string_table& strings)
    : screen_(windows),
      strings_(strings),
      classes_{{"pell_widget", add_plain<>},
               {"pell_slice_image", add_plain<>},
               {"pell_grayscaled", add_plain<&node::gray>},
               {"pell_touch_widget", add_plain<&node::takes_touches>},
               {"pell_button", add_plain<&node::takes_touches, &node::is_button>},
               {"table", add_kind<list_node, true>},
               {"spinboard", add_kind<list_node, false>},
               {"progress", add_kind<progress_node>},
               {"edit", add_kind<edit_node>},
               {"model", add_kind<model_node>}} {}

void layout_factory::add_class(std::string_view class_name, node_factory make) {
  // Replaces a class that already has this name.
  classes_[std::string(class_name)] = std::move(make);
}

void layout_factory::build_from_resource(std::string_view layout, widget& target) {
  fill(node_of(target), layout_named(layout), 0);
  // Set after the fill, so the layout's name wins over a tag in the layout itself.
  target.set_tag(layout);
}

ref<widget> layout_factory::create_from_resource(std::string_view layout, widget& parent) {
  ref<widget> created;
  // An error is logged and the result stays empty, whereas build_from_resource lets it through to
  // its caller.
  screen_.log().attempt([&] {
    created = build(layout_named(layout), node_of(parent));
    created->set_tag(layout);
  });
  return created;
}

ref<widget> layout_factory::create_widget(widget& parent, std::string_view class_name, rectangle rect) {
  const auto entry = classes_.find(class_name);
  // The rectangle below is taken as it is, in screen points, without the scaling that layouts get.
  if (entry == classes_.end()) throw std::runtime_error(concat("not found widget class ", class_name));
  node& created = entry->second(node_of(parent));
  created.set_rect(rect);
  return created;
}

node& layout_factory::build(const data_node& source, node& parent) {
  node& created = create_node(source, parent);
  try {
    fill(created, source, 0);
  } catch (const data_error&) {
    // A half-filled node is already in its parent, so it has to be taken out before the error goes
    // on.
    created.destroy();
    throw;
  }
  return created;
}

const data_node& layout_factory::layout_named(std::string_view name) const {
  const auto entry = screen_.data().layouts().find(name);
  if (entry == screen_.data().layouts().end()) throw data_error(concat("not found layout ", name));
  return entry->second;
}

std::optional<data_node> layout_factory::included_by(const data_node& source) const {
  const auto name = source.find("layout");
  if (!name) return {};
  if (!screen_.data().layouts().contains(name->text())) name->fail("unknown layout");
  return layout_named(name->text());
}

node& layout_factory::create_node(const data_node& source, node& parent) {
  const auto included = included_by(source);
  const auto name =
      source.text_or("class", included ? included->text_or("class", "pell_widget") : "pell_widget");
  const auto entry = classes_.find(name);
  if (entry == classes_.end()) source.fail(concat("unknown class \"", name, "\""));
  return entry->second(parent);
}

void layout_factory::fill(node& target, const data_node& source, int depth) {
  if (depth > depth_limit) source.fail("the layout includes itself");
  // The included layout goes first, so the node's own properties override it and its children come
  // before the node's own.
  if (const auto included = included_by(source)) fill(target, *included, depth + 1);

  set_properties(target, source);
  // Applied over the ordinary properties, so "tablet" needs to name just what differs.
  if (const auto tablet = source.find("tablet"); tablet && screen_.device().info.is_tablet) {
    set_properties(target, *tablet);
  }
  if (source.flag_or("from_top", false) && target.parent_node()) {
    // Turns a distance from the top into a y that counts upwards: in a parent 100 high, a child 20
    // high at 10 moves to 70. It comes after the properties because it needs the final rectangle.
    target.set_y(target.parent_node()->rect().h - target.rect().top());
  }
  // Children come last, since "from_top" in a child reads this node's height.
  for (const auto& child : source.items("children")) fill(create_node(child, target), child, depth + 1);
}

void layout_factory::set_properties(node& target, const data_node& source) {
  for (const auto& [key, value] : source.members()) {
    // The node's own configure is asked last, for keys that belong to its class, such as "dim" for
    // a dialog.
    const bool known = is_structure(key) || set_state(target, key, value) ||
                       set_placement(target, key, value) || set_text_property(target, key, value) ||
                       target.configure(key, value);
    if (!known) value.fail("unknown property");
  }
}

bool layout_factory::set_placement(node& target, std::string_view key, const data_node& value) const {
  if (key != "rect" && key != "size") return false;
  if (value.is_text()) {
    if (value.text() != "screen") value.fail("expected numbers or \"screen\"");
    // Already in screen points, so not scaled. Either key with "screen" also moves the node to 0,
    // 0.
    target.set_rect({0, 0, screen_.device().screen.w, screen_.device().screen.h});
  } else if (key == "rect") {
    const auto rect = value.numbers(4);
    target.set_rect({scaled(rect[0]), scaled(rect[1]), scaled(rect[2]), scaled(rect[3])});
  } else {
    const auto size = value.numbers(2);
    // Keeps the position set so far, such as one from an included layout.
    target.set_rect({target.rect().x, target.rect().y, scaled(size[0]), scaled(size[1])});
  }
  return true;
}

bool layout_factory::set_text_property(node& target, std::string_view key, const data_node& value) const {
  text_style& style = target.style;
  if (key == "text") {
    const std::string& text = value.text();
    // A leading star marks a key for the string table; other text is shown as written.
    target.set_caption(text.starts_with('*') ? strings_.load(text, text) : text);
  } else if (key == "font")
    style.size = value.number() * screen_.unit();
  else if (key == "bold")
    style.bold = value.flag();
  else if (key == "wrap")
    style.wrap = value.flag();
  else if (key == "align")
    style.align = read_align(value);
  else if (key == "color")
    style.color = value.color();
  else if (key == "outline")
    style.outline = value.color();
  else
    return false;
  return true;
}

double layout_factory::scaled(double phone_points) const {
  // Rounds to hundredths: 10.5 points at a unit of 1.333 are 13.9965, which becomes 14.
  return std::round(phone_points * screen_.unit() * 100) / 100;
}

}  // namespace brek::standin
