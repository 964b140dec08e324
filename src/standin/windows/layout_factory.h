/*
 * Declares a factory that maps class names to functions making nodes, and builds widgets either
 * from a named layout or from a single description. The screen and the string table are held by
 * reference, so both must outlive the factory. Classes have to be added before a layout that uses
 * them is built.
 */
#pragma once

#include <functional>

#include "engine/strings.h"
#include "engine/windows.h"
#include "standin/parts.h"
#include "standin/resources/content.h"
#include "standin/windows/node.h"

namespace brek::standin {

// Builds widgets from the layouts of the bundle; docs/bundle.md describes their format.
class layout_factory : public part, public layout_builder {
 public:
  using node_factory = std::function<node&(node& parent)>;

  layout_factory(screen& windows, string_table& strings);

  // `make` returns a reference and no ownership, so the node has to be owned by the tree already,
  // as `node::add` arranges.
  void add_class(std::string_view class_name, node_factory make);

  void build_from_resource(std::string_view layout, widget& target) override;
  ref<widget> create_from_resource(std::string_view layout, widget& parent) override;
  ref<widget> create_widget(widget& parent, std::string_view class_name, rectangle rect) override;

  // Builds one widget's description, with its children, as a new child of `parent`.
  node& build(const data_node& source, node& parent);

 private:
  const data_node& layout_named(std::string_view name) const;
  std::optional<data_node> included_by(const data_node& source) const;
  node& create_node(const data_node& source, node& parent);
  void fill(node& target, const data_node& source, int depth);
  void set_properties(node& target, const data_node& source);
  bool set_placement(node& target, std::string_view key, const data_node& value) const;
  bool set_text_property(node& target, std::string_view key, const data_node& value) const;
  double scaled(double phone_points) const;

  screen& screen_;
  string_table& strings_;
  by_name<node_factory> classes_;
};

}  // namespace brek::standin
