#pragma once

#include <optional>
#include <string>

#include "engine/widget.h"

namespace brek {

template <class Value>
struct widget_property {
  Value (*get)(const widget&);
  void (*set)(widget&, const Value&);
};

// The properties that the toolkit can reach by a widget's tag.
namespace prop {

inline constexpr widget_property<std::string> caption{
    [](const widget& w) { return w.caption(); }, [](widget& w, const std::string& v) { w.set_caption(v); }};
inline constexpr widget_property<std::string> texture_name{
    [](const widget& w) { return w.texture_name(); },
    [](widget& w, const std::string& v) { w.set_texture_name(v); }};
inline constexpr widget_property<bool> visible{[](const widget& w) { return w.visible(); },
                                               [](widget& w, const bool& v) { w.set_visible(v); }};
inline constexpr widget_property<bool> disabled{[](const widget& w) { return w.disabled(); },
                                                [](widget& w, const bool& v) { w.set_disabled(v); }};
inline constexpr widget_property<bool> active{[](const widget& w) { return w.active(); },
                                              [](widget& w, const bool& v) { w.set_active(v); }};

}  // namespace prop

// Several properties of the widget with one tag; the absent ones are left alone.
struct widget_properties {
  std::string tag;
  std::optional<std::string> caption;
  std::optional<std::string> texture_name;
  std::optional<bool> visible;
  std::optional<bool> disabled;
  std::optional<bool> active;
};

}  // namespace brek
