#pragma once

#include <memory>

#include "company/CompanyFigures.h"
#include "core/ui/VTLayer.h"

namespace vantorra {

class Financial;
class GraphVC;
class Label;
class Menu;
class Node;

// The management report: the own company on one page (cash and what makes up its value,
// traffic, routes and aircraft, fuel tanks and depots with what they saved, the world's fuel
// price and traveler index against last month), leading to the month's statement and to five
// history graphs. Its back button closes it through the hub.
class Report : public VTLayer {
 public:
  static constexpr int kTouchPriority = -149;
  static constexpr int kMenuPriority = -150;
  static constexpr float kStatementFade = 0.2f;
  static constexpr float kGraphFade = 0.1f;

  static std::shared_ptr<Report> create() { return createScreen<Report>(); }
  bool init() override;

  // Writes every figure; the counts of aircraft, routes, tanks and depots stay as they were
  // worked out when the report was built.
  void updateView();

  void FinancialAction(Node* sender);
  void CloseFinancial(Node* sender);
  void loadFinancialVC();
  void showFinancialVC(int show);
  // The graph buttons: company value, passengers, cargo, traveler index, fuel price.
  void Value(Node* sender);
  void Passenger(Node* sender);
  void Cargo(Node* sender);
  void Traveler(Node* sender);
  void FuelPrice(Node* sender);
  void CloseGraph(Node* sender);
  void loadGraphVC();
  void showGraphVC(int show);

  Financial* financial() const { return financial_.get(); }
  GraphVC* graph() const { return graph_.get(); }

  ReportFigures figures;
  // The value labels, in the order of the report's rows, and the two change marks.
  enum Row {
    kCash,
    kAirplaneValue,
    kSubBusinessValue,
    kAirportValue,
    kCompanyValue,
    kPassengers,
    kPassengerRoutes,
    kPassengerPlanes,
    kCargo,
    kCargoRoutes,
    kCargoPlanes,
    kFuelTanks,
    kFuelSavings,
    kDepots,
    kMaintenanceSavings,
    kTravelerIndex,
    kFuelPrice,
    kRowCount
  };
  std::array<Label*, kRowCount> values{};
  Label* travelerChange = nullptr;
  Label* fuelChange = nullptr;
  Menu* menu = nullptr;

 private:
  void createLayout();
  void openGraph(int kind);

  std::shared_ptr<Financial> financial_;
  std::shared_ptr<GraphVC> graph_;
};

}  // namespace vantorra
