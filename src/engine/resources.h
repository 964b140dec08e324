#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brek {

class app_bundle {
 public:
  virtual ~app_bundle() = default;

  // The file's contents; none when the bundle has no such file.
  virtual std::optional<std::string> open_file_from_bundle(std::string_view file_name) const = 0;
};

enum class qvn_resource_type { model, texture };
enum class qvn_external_bundle_type { game_resources, client_images };

struct download_bundle {
  std::string url;
  std::string file;
  qvn_external_bundle_type type{};

  friend bool operator==(const download_bundle&, const download_bundle&) = default;
};

// The resource and model managers, and the downloads that feed them.
class resource_service {
 public:
  virtual ~resource_service() = default;

  // The kind of the managed resource; none for an unknown name.
  virtual std::optional<qvn_resource_type> get_managed_resource(std::string_view name) const = 0;
  virtual void preload_model(std::string_view name) = 0;
  // Marks a resource as used, which keeps it in memory.
  virtual void touch(std::string_view name) = 0;

  virtual int remote_resources_version() const = 0;
  // The texture compression's name; empty for none.
  virtual std::string get_best_supported_compression() const = 0;
  virtual void set_compression_variant(std::string_view name) = 0;
  virtual void set_lowres_models(bool lowres) = 0;
  virtual void add_external_bundle(download_bundle bundle) = 0;
};

}  // namespace brek
