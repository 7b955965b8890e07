#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/Formulas.h"
#include "core/state/Records.h"

namespace vantorra::standin {

// A city as the stand-in needs it: the client's world data file read by the client's own reader,
// and the demand file beside it.
struct City {
  std::string name;
  Coordinates position;
  std::int32_t business = 1;  // 1..10
  std::int32_t tour = 1;      // 1..10
  std::int64_t population = 0;
  // The airport on place 0, where the file names one.
  std::string airportName;
  std::string airportCode;
  std::int32_t airportBackground = 0;
  std::string airportOwnerLabel;
};

struct Model {
  std::string name;
  AircraftModel values;

  bool onSaleAt(std::int32_t turn) const {
    return values.firstSaleTurn <= turn && turn < values.endSaleTurn;
  }
  bool carriesPassengers() const { return values.classCount > 0; }
};

// The static world and the game's version, read once at start from the resource folder.
class World {
 public:
  // Throws std::runtime_error naming the file that is missing or damaged.
  static World load(const std::string& resourceFolder);

  const std::vector<City>& cities() const { return cities_; }
  const City& city(std::int32_t index) const { return cities_.at(static_cast<std::size_t>(index)); }
  bool isCity(std::int64_t index) const {
    return index >= 0 && index < static_cast<std::int64_t>(cities_.size());
  }
  std::optional<std::int32_t> cityNamed(std::string_view name) const;
  // Whole kilometres between two cities, as the client's formula gives them.
  std::int32_t distance(std::int32_t a, std::int32_t b) const;

  const std::vector<Model>& models() const { return models_; }
  bool isModel(std::int64_t index) const {
    return index >= 0 && index < static_cast<std::int64_t>(models_.size());
  }
  const Model& model(std::int32_t index) const {
    return models_.at(static_cast<std::size_t>(index));
  }

  // "CFBundleVersion" of "Info.plist": the version the version check answers.
  const std::string& version() const { return version_; }

 private:
  std::vector<City> cities_;
  std::vector<Model> models_;
  std::string version_;
};

}  // namespace vantorra::standin
