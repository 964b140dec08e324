/*
 * Answers which resources exist by asking the content for a look, and stores what it is told in
 * public members that its owner can read back. The content is held by reference and must outlive
 * it.
 */
#pragma once

#include <set>
#include <vector>

#include "engine/resources.h"
#include "standin/parts.h"
#include "standin/resources/content.h"

namespace brek::standin {

// Every look is in memory already and nothing is ever fetched, so this only remembers what it was told.
class resource_manager : public part, public resource_service {
 public:
  explicit resource_manager(const content& data) : content_(data) {}

  // The suffix alone decides the type: with a look for each, "coin_icon" is a texture and "coin" a
  // model. A name without a look yields nothing.
  std::optional<qvn_resource_type> get_managed_resource(std::string_view name) const override {
    if (!content_.find_look(name)) return {};
    return name.ends_with("_icon") ? qvn_resource_type::texture : qvn_resource_type::model;
  }
  void preload_model(std::string_view name) override { preloaded_models.emplace(name); }
  void touch(std::string_view name) override { touched.emplace(name); }

  int remote_resources_version() const override { return 7; }
  std::string get_best_supported_compression() const override { return supported_compression; }
  void set_compression_variant(std::string_view name) override { compression_variant = name; }
  void set_lowres_models(bool lowres) override { lowres_models = lowres; }
  void add_external_bundle(download_bundle bundle) override { bundles.push_back(std::move(bundle)); }

  // Returned as it stands by `get_best_supported_compression`, so it is empty until someone sets
  // it.
  std::string supported_compression;
  std::string compression_variant;
  bool lowres_models = false;
  std::vector<download_bundle> bundles;
  // Being sets, these two show that a name was asked for but not how often, whereas `bundles`
  // keeps repeats and their order.
  std::set<std::string> preloaded_models;
  std::set<std::string> touched;

 private:
  const content& content_;
};

}  // namespace brek::standin
