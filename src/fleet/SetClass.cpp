/*
 * Divides an aircraft's cabin among up to three classes by partitions dragged along a strip, and
 * shows the seats, price and satisfaction that follow. The partition positions are the source:
 * calcClassBorder turns them into borders for the diagram, ratiosFromPartitions into shares of the
 * length, and updateView turns those shares into the global seat counts and the labels. The way
 * back is taken once, in init, when placePartitions sets the partitions from the stored seats.
 * After a partition moves, calcClassBorder must run before updateView, which draws from the
 * borders. Pitches are edited on a child pop-up, and leaving the step is left to the host.
 */
#include "fleet/SetClass.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/rules/Cabin.h"
#include "core/rules/Money.h"
#include "core/state/BuiltInTables.h"
#include "core/state/Global.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Sound.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "fleet/CabinHost.h"
#include "fleet/CabinWorkspace.h"
#include "fleet/ClassPitch.h"

namespace vantorra {
namespace {

constexpr float kScreenHeight = 640;

constexpr Vec2 kBackgroundAt{568, 320};
constexpr Vec2 kTitleAt{40, kCabinHeaderY};
constexpr float kTitleSize = 34;
constexpr Vec2 kDiagramAt{SetClass::kStripLeft, 516};
constexpr Vec2 kModelAt{SetClass::kStripRight, 516};
constexpr float kCaptionSize = 22;
constexpr float kModelSize = 28;

// The table under the strip: a header line, then economy, business and first class.
constexpr float kHeaderY = 306;
constexpr std::array<float, kClassCount> kRowY{262, 218, 174};
constexpr float kClassNameX = 150;
constexpr float kRatioX = 500;
constexpr float kPitchX = 700;
constexpr float kSeatsX = 890;
constexpr float kRowSize = 26;
constexpr float kPitchButtonScaleX = 0.86f;
constexpr float kPitchButtonScaleY = 0.56f;
constexpr float kPitchCaptionSize = 22;

// The summary: each caption ends at its x, its figure begins just after.
constexpr float kSummaryY = 112;
constexpr float kTotalX = 330;
constexpr float kPriceX = 610;
constexpr float kSatisfactionX = 900;
constexpr float kFigureGap = 8;
constexpr float kSummarySize = 26;

// Seat slots in points, by class, and the width of each class's seat frame in the sheet.
constexpr std::array<float, kClassCount> kSlotWidth{20, 30, 40};
constexpr std::array<float, kClassCount> kFrameWidth{14, 19, 32};
// Left of the screen, where the seat sprites wait until drawDiagram first places them.
constexpr Vec2 kParkedSeat{-200, kScreenHeight};

constexpr char kBackground[] = "Image/Background/buyairplane3_bg.jpg";
constexpr char kPartition[] = "Image/Misc/buyairplane_seat_partition.png";
constexpr char kSeatSheet[] = "Image/Misc/buyairplane_seat.plist";
constexpr char kSeatTexture[] = "Image/Misc/buyairplane_seat.png";
constexpr char kNoSeat[] = "1by1tp.png";
constexpr char kPitchButton[] = "Image/Button/gray_btn.png";
constexpr char kPitchButtonDown[] = "Image/Button/gray_btn_dn.png";
constexpr int kSetClassHelp = 5;
constexpr int kTutorialStep = 9;

// The class names as this screen writes them (the seat screen has shorter ones).
const char* const kRowNames[] = {trcNoop("class row", "Economy Class"),
                                 trcNoop("class row", "Business Class"),
                                 trcNoop("class row", "First Class")};

std::string seatFrameName(std::size_t travelClass) {
  return fmt::sprintf("buyairplane_seat_%d.png", static_cast<int>(travelClass));
}

// Pitches read the same in every language.
std::string inchesText(int pitch) {
  return fmt::sprintf("%d Inches", pitch);
}

}  // namespace

bool SetClass::init() {
  if (!VTLayer::init()) return false;
  // Comes before createLayout, which takes the menu's priority from level_.
  level_ = placeCabinStep(*this, *this);
  createLayout();
  global->helpTopic = kSetClassHelp;

  if (global->tutorialMode) {
    if (global->tutorialStep == kTutorialStep) pointTutorialAt(*buttons.next);
    buttons.exit->setEnabled(false);
    buttons.back->setEnabled(false);
  }
  if (global->renovationMode) buttons.back->setVisible(false);

  const int classes = classCount();
  // Hides the rows of classes the model lacks: with two classes row 2 goes, with one or none rows
  // 2 and 1. Economy's row stays, even for a freighter.
  for (int c = 2; c >= 1; --c) {
    if (classes > c) continue;
    ClassRow& row = rows[c];
    for (Node* node : {static_cast<Node*>(row.name), static_cast<Node*>(row.ratio),
                       static_cast<Node*>(row.pitch), static_cast<Node*>(row.seats)}) {
      node->setVisible(false);
    }
    row.pitch->setEnabled(false);
  }
  // Measured from the loaded picture, so it has to wait for createLayout.
  partitionWidth = partitions[0]->contentSize().width * kPartitionScale;
  // The length left for seats once the visible partitions have taken theirs: three classes give up
  // two widths, two give up one. The clamp keeps a model with 0 classes from gaining a width.
  usableLength = kStripLength - partitionWidth * static_cast<float>(std::clamp(classes - 1, 0, 2));
  // Positions, then borders, then the view: each step reads what the one before it set.
  placePartitions();
  calcClassBorder();
  updateView();
  return true;
}

SetClass::~SetClass() = default;

// --- layout -------------------------------------------------------------------------------

void SetClass::createLayout() {
  const std::string font = fontForLanguage(global->language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage(kBackground, kBackgroundAt, this);
  addGlowLabel(tr("Seat Configuration"), font, kTitleSize - adjust, kTitleAt, Vec2(0, 0.5f), this);
  addCabinLabel(tr("Conceptual diagram"), kCaptionSize, kDiagramAt, Vec2(0, 0.5f), kCaptionColour,
                this);
  modelName = addCabinLabel("", kModelSize, kModelAt, Vec2(1, 0.5f), kFigureColour, this);

  // The frames must be in the cache before sprites can be made from them by name.
  SpriteFrameCache::instance().addSpriteFramesWithFile(kSeatSheet, kSeatTexture);
  // The pool is made once and reused, since a drag redraws the diagram with each move. seatSprites
  // holds plain pointers; it is addChild that keeps the sprites alive.
  for (int k = 0; k < kSeatSprites; ++k) {
    auto seat = Sprite::createWithSpriteFrameName(seatFrameName(0));
    seat->setPosition(kParkedSeat);
    seatSprites.push_back(seat.get());
    addChild(seat, 1);
  }
  for (Sprite*& partition : partitions) {
    partition = addImageScale(kPartition, Vec2(kHiddenX, kPartitionY), kPartitionScale, 1, this);
  }

  auto* menu = addMenu(this, level_.menuPriority, 2);
  createTable();
  buttons = addWizardButtons(
      menu, menu, [this](Node*) { Close(); }, [this](Node*) { Next(); },
      [this](Node*) { Cancel(); });

  for (std::size_t c = 0; c < kClassCount; ++c) {
    // Copied into the closure, so that each button opens the pitch of its own class.
    const int travelClass = static_cast<int>(c);
    rows[c].pitch = addMenuItemImageLabel(
        kPitchButton, kPitchButtonDown, "", [this, travelClass](Node*) { openPitch(travelClass); },
        Vec2(kPitchX, kRowY[c]), menu, kPitchButtonScaleX, kPitchButtonScaleY, inchesText(0), font,
        kPitchCaptionSize - adjust);
  }
}

void SetClass::createTable() {
  const float headerSize = kCaptionSize;
  addCabinLabel(tr("Class Ratio"), headerSize, Vec2(kRatioX, kHeaderY), Vec2(0.5f, 0.5f),
                kCaptionColour, this);
  addCabinLabel(tr("Pitch"), headerSize, Vec2(kPitchX, kHeaderY), Vec2(0.5f, 0.5f), kCaptionColour,
                this);
  addCabinLabel(tr("# of Seats"), headerSize, Vec2(kSeatsX, kHeaderY), Vec2(0.5f, 0.5f),
                kCaptionColour, this);
  for (std::size_t c = 0; c < kClassCount; ++c) {
    ClassRow& row = rows[c];
    row.name = addCabinLabel(trc("class row", kRowNames[c]), kRowSize, Vec2(kClassNameX, kRowY[c]),
                             Vec2(0, 0.5f), colors::kWhite, this);
    row.ratio =
        addCabinLabel("", kRowSize, Vec2(kRatioX, kRowY[c]), Vec2(0.5f, 0.5f), kFigureColour, this);
    row.seats =
        addCabinLabel("", kRowSize, Vec2(kSeatsX, kRowY[c]), Vec2(0.5f, 0.5f), kFigureColour, this);
  }
  // Returns the figure's label alone, because the caption does not change after this.
  auto summary = [this](const std::string& caption, float x) {
    addCabinLabel(caption, kSummarySize, Vec2(x, kSummaryY), Vec2(1, 0.5f), kCaptionColour, this);
    return addCabinLabel("", kSummarySize, Vec2(x + kFigureGap, kSummaryY), Vec2(0, 0.5f),
                         kFigureColour, this);
  };
  totalSeats = summary(tr("Total Seats :"), kTotalX);
  price = summary(tr("Price :"), kPriceX);
  satisfaction = summary(tr("Satisfaction :"), kSatisfactionX);
}

int SetClass::classCount() const {
  const std::int32_t model = global->selectedModel;
  // A model outside the table counts as one class, which leaves economy alone on the screen. That
  // differs from 0, a freighter's count, for which no seats are drawn.
  if (model < 0 || model >= static_cast<std::int32_t>(kModelCount)) return 1;
  return global->aircraftModels[model].classCount;
}

// The partitions stand where the workspace's seats put them; economy takes what is left.
void SetClass::placePartitions() {
  const ClassArray<float> ratios =
      ratiosFromSeats(global->cabinSeats, global->cabinPitches,
                      cabinModelOf(*global, global->selectedModel).maxSeats);
  const float w = partitionWidth;
  const int classes = classCount();
  if (classes == 2) {
    // Partition 0 stays at kHiddenX, so business begins at the strip's left end and partition 1
    // closes it.
    partitions[1]->setPosition(ratios[1] * usableLength + kStripLeft + w / 2, kPartitionY);
  } else if (classes >= 3) {
    // Positions are centres, hence the half widths. With w 10, a usable length of 900 and ratios
    // of 0.1 for first and 0.2 for business, partition 0 stands 90 + 5 = 95 from the left end and
    // partition 1 at 90 + 180 + 10 + 5 = 285.
    partitions[0]->setPosition(ratios[2] * usableLength + kStripLeft + w / 2, kPartitionY);
    partitions[1]->setPosition(
        ratios[2] * usableLength + kStripLeft + ratios[1] * usableLength + w + w / 2, kPartitionY);
  }
  partitions[0]->setVisible(classes >= 3);
  partitions[1]->setVisible(classes >= 2);
}

float SetClass::leftEdge(int partition) const {
  return partitions[partition]->position().x - partitionWidth / 2;
}

float SetClass::rightEdge(int partition) const {
  return partitions[partition]->position().x + partitionWidth / 2;
}

void SetClass::calcClassBorder() {
  // A partition parked outside the strip would give a start left of it; the maximum holds the
  // class to the strip's own left end.
  const auto start = [](float x) {
    return std::max(static_cast<int>(x), static_cast<int>(kStripLeft));
  };
  classStarts[2] = static_cast<int>(kStripLeft);
  classEnds[2] = static_cast<int>(leftEdge(0));
  classStarts[1] = start(rightEdge(0));
  classEnds[1] = static_cast<int>(leftEdge(1));
  classStarts[0] = start(rightEdge(1));
  classEnds[0] = static_cast<int>(kStripRight);
}

// --- view ---------------------------------------------------------------------------------

void SetClass::updateView() {
  const std::int32_t model = global->selectedModel;
  if (model >= 0 && model < static_cast<std::int32_t>(kModelCount)) {
    modelName->setString(global->aircraftModelNames[model]);
  }
  drawDiagram();
  ratiosFromPartitions();
  const CabinModel figures = cabinModelOf(*global, model);
  // These counts replace the stored ones, so opening the screen already rewrites them from the
  // partitions. A model with no classes gets no seats at all.
  global->cabinSeats =
      figures.classCount == 0
          ? ClassArray<std::int32_t>{}
          : seatsFromRatios(global->cabinClassRatios, global->cabinPitches, figures.maxSeats);
  // Works on the global state, so it has to follow the new seat counts and come before the price
  // and satisfaction are shown.
  priceLayout(*global);

  price->setString(fmt::sprintf("$ %sK", Currency(global->cabinPrice)));
  // The stored figure is ten times the percentage: 870 reads 87.0%.
  satisfaction->setString(fmt::sprintf("%3.1f%%", global->cabinSatisfaction / 10));
  int total = 0;
  for (std::size_t c = 0; c < kClassCount; ++c) {
    const float ratio = global->cabinClassRatios[c];
    // Each share is rounded to the nearest whole on its own, so the three need not add up to 100:
    // 0.336, 0.336 and 0.328 show as 34, 34 and 33.
    rows[c].ratio->setString(fmt::sprintf("%d%%", static_cast<int>(ratio * 100 + 0.5f)));
    rows[c].seats->setString(fmt::sprintf("%d", global->cabinSeats[c]));
    changeStrokeButtonLabel(rows[c].pitch, inchesText(global->cabinPitches[c]));
    total += global->cabinSeats[c];
  }
  totalSeats->setString(fmt::sprintf("%d", total));
}

// First class at the nose, then business, then economy; each seat a slot stretched by the pitch.
void SetClass::drawDiagram() {
  // k runs on through all three classes, so they share one pool of sprites and the classes nearer
  // the nose are served first.
  auto& frames = SpriteFrameCache::instance();
  std::size_t k = 0;
  // A freighter's hold has no seats to draw.
  const bool seated = classCount() > 0;
  for (std::size_t c : {std::size_t{2}, std::size_t{1}, std::size_t{0}}) {
    diagramSeats[c] = 0;
    if (!seated) continue;
    const float slot = kSlotWidth[c];
    // A pitch a tenth above the class's base turns economy's slot of 20 points into a step of 22,
    // so fewer seats fit between the same borders.
    const float step = slot * static_cast<float>(pitchInUse(c, global->cabinPitches[c])) /
                       static_cast<float>(kClassBasePitch[c]);
    int placed = 0;
    // A seat is drawn only if its whole step ends short of the border. Each start is cut to a
    // whole point: from 100 with a step of 21.5, the next seats stand at 121 and 142.
    for (float x = static_cast<float>(classStarts[c]);
         x + step < static_cast<float>(classEnds[c]) && k < seatSprites.size();
         x = static_cast<float>(static_cast<int>(x + step))) {
      Sprite* seat = seatSprites[k++];
      seat->setSpriteFrame(frames.frame(seatFrameName(c)));
      seat->setPosition(x + slot / 2, kSeatsY);
      // Stretches the frame to the slot, for economy 20 / 14 or about 1.43. The pitch does not
      // widen the seat, only the distance to the next one.
      seat->setScale(slot / kFrameWidth[c], 1);
      ++placed;
    }
    // Counts the seats drawn, which is separate from the cabinSeats that updateView works out and
    // prices.
    diagramSeats[c] = placed;
  }
  // Sprites left over from a fuller drawing keep their old places, so their picture is swapped for
  // kNoSeat.
  for (; k < seatSprites.size(); ++k) seatSprites[k]->setSpriteFrame(frames.frame(kNoSeat));
}

void SetClass::ratiosFromPartitions() {
  ClassArray<float>& ratios = global->cabinClassRatios;
  // Reads the widths back from the partition edges. These are first values; the switch settles
  // them for the number of classes, as a partition that is not in use gives no meaningful edge.
  ratios[0] = (kStripRight - rightEdge(1)) / usableLength;
  ratios[1] = (leftEdge(1) - rightEdge(0)) / usableLength;
  switch (classCount()) {
    case 2:
      // Business takes the remainder, so the shares add up to 1: economy at 0.7 gives 0.7, 0.3 and
      // 0.
      ratios = {ratios[0], 1 - ratios[0], 0};
      break;
    case 3:
      ratios[2] = 1 - ratios[0] - ratios[1];
      break;
    default:
      // One class, or a freighter's none, puts the whole length on economy and clears shares left
      // by another model.
      ratios = {1, 0, 0};
  }
}

// --- handlers -----------------------------------------------------------------------------

void SetClass::Next() {
  // Without a cabin host above this screen the button does nothing; Cancel and Close follow the
  // same rule.
  if (CabinHost* host = cabinHostOf(*this)) host->NextSelectSeatFromSetClass();
}

void SetClass::Cancel() {
  if (CabinHost* host = cabinHostOf(*this)) host->CancelFromSetClass();
}

void SetClass::Close() {
  // In a renovation there is no step to go back to from here, which is also why init hides the
  // back button.
  if (global->renovationMode) return;
  if (CabinHost* host = cabinHostOf(*this)) host->CloseSetClass();
}

void SetClass::openPitch(int travelClass) {
  PlaySound_main_menu();
  // Set before the pop-up is created, so that the class to edit is known from its start.
  global->pitchEditClass = travelClass;
  loadClassPitchVC();
  showClassPitchVC(true);
}

void SetClass::loadClassPitchVC() {
  if (pitch_) return;
  pitch_ = ClassPitch::create();
  if (pitch_) addChild(pitch_, 10, cabinScreenLevel(1).tag);
}

void SetClass::showClassPitchVC(bool show) {
  if (!pitch_) return;
  if (show) {
    pitch_->fadeIn(0.2f);
  } else {
    closeChildScreen(pitch_, 0.2f);
  }
}

void SetClass::CloseClassPitch() {
  PlaySound_ok_button();
  showClassPitchVC(false);
  // Partitions have not moved, so the shares stay as they were; the diagram, seats and price are
  // worked out again with the pitches now stored.
  updateView();
}

// --- dragging -----------------------------------------------------------------------------

bool SetClass::touchBegan(Touch& touch) {
  // 0 means no partition is held; otherwise the value is the partition's index plus one. The first
  // visible partition under the touch wins if both are there.
  dragging = 0;
  for (int p = 0; p < 2; ++p) {
    if (partitions[p]->isVisible() && partitions[p]->boundingBox().contains(touch.location)) {
      dragging = p + 1;
      break;
    }
  }
  // True wherever the touch lands; a touch off the partitions leaves dragging at 0, and touchMoved
  // then ignores it.
  return true;
}

void SetClass::touchMoved(Touch& touch) {
  if (dragging == 0) return;
  const float w = partitionWidth;
  // Keeps the whole partition inside the strip, half its width in from either end.
  const float x = std::clamp(touch.location.x, kStripLeft + w / 2, kStripRight - w / 2);
  if (dragging == 1) {
    // Partitions may touch but not cross: with a width of 10 and partition 1 at 500, partition 0
    // stops at 490. The class between them can shrink to nothing.
    partitions[0]->setPosition(std::min(x, partitions[1]->position().x - w), kPartitionY);
  } else {
    partitions[1]->setPosition(std::max(x, partitions[0]->position().x + w), kPartitionY);
  }
  calcClassBorder();
  updateView();
}

void SetClass::touchEnded(Touch&) {
  dragging = 0;
}

void SetClass::onExit() {
  VTLayer::onExit();
  // The pointers are dropped along with the frames, so a later redraw would find an empty pool and
  // ask for no frame that has been removed.
  seatSprites.clear();
  SpriteFrameCache::instance().removeSpriteFramesFromFile(kSeatSheet);
}

}  // namespace vantorra
