/*
 * Works out from the device's maker, model and GPU which settings apply, and registers the
 * resource bundles to download. The constructor runs the start-up steps in order: log the device,
 * set the compression variant, look up the performance row, add the bundles. The lookup has to
 * come before the bundles, because its low-resolution flag decides which models bundle is named
 * and whether iOS gets one. The two public methods look up their own tables when they are called.
 * Each lookup goes through `device_matcher`, which takes the first row that fits.
 */
#include "core/init.h"

#include <charconv>
#include <string>

#include "core/device_pattern.h"
#include "core/device_tables.h"
#include "engine/concat.h"
#include "engine/device.h"
#include "engine/devlog.h"
#include "engine/resources.h"

namespace brek {
namespace {

// 64 bits wide, so that an `int` number of mebibytes times this is computed in 64 bits; 2048 of
// them would already overflow a 32-bit `int`.
constexpr std::int64_t mebibyte = std::int64_t{1024} * 1024;

// An unset value gives no text, so the log line names only what the row sets. `to_chars` writes
// the shortest digits that read back as the same double, which fit in the 32 bytes: 0.5 for
// "scale" becomes " scale 0.5".
std::string setting_text(std::string_view name, std::optional<double> value) {
  if (!value) return {};
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, *value).ptr;
  return concat(" ", name, " ", std::string_view(digits, end));
}

std::string setting_text(std::string_view name, std::optional<bool> value) {
  return value ? concat(" ", name, *value ? " true" : " false") : "";
}

std::string setting_text(std::string_view name, std::optional<int> value) {
  return value ? concat(" ", name, " ", *value) : "";
}

std::string settings_text(const performance_row& row) {
  return concat(setting_text("scale", row.scale), setting_text("use_565", row.use_565),
                row.use_lowres_models ? " use_lowres_models true" : "");
}

std::string settings_text(const workaround_row& row) {
  const auto& values = row.workarounds;
  return concat(setting_text("pot_rt", values.pot_rt), setting_text("flush_data", values.flush_data),
                setting_text("flush_tex_data", values.flush_tex_data));
}

std::string settings_text(const memory_row& row) {
  return concat(setting_text("minimum", row.minimum), setting_text("maximum", row.maximum),
                setting_text("result", row.result));
}

// Matches rows to the device. With a label it logs how it decided.
class device_matcher {
 public:
  device_matcher(services& services, std::string_view label) : services_(services), label_(label) {}

  // Rows are tried in table order and the first match wins, so a specific row must stand before a
  // more general one. The result points into the caller's table; it is null when no row matches.
  template <class Row, std::size_t Count>
  const Row* find_config(const Row (&rows)[Count]) const {
    for (std::size_t index = 0; index < Count; ++index) {
      const device_match& match = rows[index].match;
      if (!matches(match)) continue;
      // The log counts rows from one: the row at index 0 is reported as config 1.
      log(concat("found matched config ", index + 1, " manufacturer '", match.manufacturer, "' model '",
                 match.model, "' gpu '", match.gpu, "'", settings_text(rows[index])));
      return &rows[index];
    }
    return nullptr;
  }

 private:
  bool matches(const device_match& match) const {
    // A copy, because the fields may be replaced by empty texts below.
    device_info device = services_.device();
    // True when at least one field is both reported by the device and named by the row. A device
    // that reports only its model has nothing to compare with a row that names only a GPU; that
    // row's patterns are then tried on empty texts.
    const bool can_compare = (device.manufacturer && !match.manufacturer.empty()) ||
                             (device.model && !match.model.empty()) || (device.gpu && !match.gpu.empty());
    // A row of which nothing can be compared says nothing about this device, unless it takes any text.
    if (!can_compare) device = {"", "", ""};
    // Every field is tried, so that the log names each one that fails.
    const bool manufacturer = field_matches("manufacturer", device.manufacturer, match.manufacturer);
    const bool model = field_matches("model", device.model, match.model);
    const bool gpu = field_matches("gpu", device.gpu, match.gpu);
    return manufacturer && model && gpu;
  }

  bool field_matches(std::string_view name, const std::optional<std::string>& text,
                     std::string_view pattern) const {
    // A field that the device doesn't report passes whatever the pattern is. `matches` therefore
    // has to rule out beforehand that a row wins on such passes alone.
    if (!text || device_pattern_found(pattern, *text)) return true;
    log(concat("not match parameter ", name, " '", *text, "' '", pattern, "'"));
    return false;
  }

  void log(const std::string& line) const {
    if (!label_.empty()) services_.devlog().print(concat(label_, " ", line));
  }

  services& services_;
  std::string_view label_;
};

// For version 7, compression "abc" and low resolution the name is "models_bundle.brek.7.abc_low".
// Without a compression its dot is left out too.
download_bundle models_bundle(const resource_service& resources, bool lowres) {
  const auto compression = resources.get_best_supported_compression();
  const auto name = concat("models_bundle.brek.", resources.remote_resources_version(),
                           compression.empty() ? "" : ".", compression, lowres ? "_low" : "");
  return {"bundles/" + name + ".zip", name, qvn_external_bundle_type::game_resources};
}

// The version follows "brek" without a dot here, unlike in the models bundle: version 7 on a
// high-density tablet gives "client_images.brek7_ipad@2x".
download_bundle interface_bundle(const resource_service& resources, const device_info& device) {
  const auto name = concat("client_images.brek", resources.remote_resources_version(),
                           device.is_tablet ? "_ipad" : "", device.is_hdpi ? "@2x" : "");
  return {"iBrek/ui/" + name + ".zip", name, qvn_external_bundle_type::client_images};
}

}  // namespace

init::init(services& services) : services_(services) {
  const device_info& device = services.device();
  services.devlog().print(concat("manufacturer '", device.manufacturer.value_or(""), "' model '",
                                 device.model.value_or(""), "' gpu '", device.gpu.value_or(""), "'"));

  auto& resources = services.resources();
  const auto compression = resources.get_best_supported_compression();
  resources.set_compression_variant(compression);
  choose_performance();
  // Once more, now that the models' resolution is settled.
  resources.set_compression_variant(compression);
  add_bundles();
}

// Without a matching row the view settings keep their defaults and the models stay at full
// resolution. The resource service is told about low resolution only when the row asks for it.
void init::choose_performance() {
  const auto* row = device_matcher(services_, "device performance configuration").find_config(device_config);
  if (!row) return;
  view_ = {row->scale, row->use_565};
  load_lowres_models_ = row->use_lowres_models;
  if (load_lowres_models_) services_.resources().set_lowres_models(true);
}

void init::add_bundles() {
  const device_info& device = services_.device();
  auto& resources = services_.resources();
  auto& log = services_.devlog();
  const bool android = device.platform == platform_name::android;

  log.print("begin add bundles");
  // Android gets the models bundle at either resolution, iOS only the low-resolution one, and
  // other platforms none.
  if (android || (device.platform == platform_name::ios && load_lowres_models_)) {
    log.print("add bundle models");
    resources.add_external_bundle(models_bundle(resources, load_lowres_models_));
  }
  if (android) {
    log.print("add bundle interface");
    resources.add_external_bundle(interface_bundle(resources, device));
  }
  log.print("end add bundles");
}

graphics_workarounds init::override_graphics_workarounds() {
  auto& log = services_.devlog();
  log.print("override_graphics_workarounds");
  const auto* row =
      device_matcher(services_, "override_graphics_workarounds").find_config(workarounds_override);
  if (!row) {
    log.print("not found config");
    return {};
  }
  if (row->workarounds.pot_rt) log.print("override workaround pot_rt");
  if (row->workarounds.flush_data) log.print("override workaround flush_data");
  if (row->workarounds.flush_tex_data) log.print("override workaround flush_tex_data");
  return row->workarounds;
}

// `config` comes in with the caller's values, and a limit that the row leaves unset keeps its
// value.
void init::calc_resources_memory_limit(memory_limit_config& config) {
  // The lookup is repeated on each call, but only the first has a label, so later calls don't fill
  // the log with the same lines.
  const auto* row = device_matcher(services_, memory_row_logged_ ? "" : "memory").find_config(memory_limits);
  memory_row_logged_ = true;
  if (!row) return;
  // Under a memory warning the minimum shrinks to three quarters: a row value of 100 gives
  // 78,643,200 bytes, which is 75 MiB. The maximum and the result are not reduced.
  if (row->minimum) config.minimum = *row->minimum * (config.memory_warning ? mebibyte * 3 / 4 : mebibyte);
  if (row->maximum) config.maximum = *row->maximum * mebibyte;
  if (row->result) config.result = *row->result * mebibyte;
}

}  // namespace brek
