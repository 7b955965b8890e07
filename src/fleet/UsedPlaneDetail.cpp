/*
 * Shows one used-aircraft offer and carries its purchase through. init builds the widgets once and
 * updateView fills them from global->usedPlaneOffer, so a live screen can be refilled for another
 * offer. Buy checks cash and fleet size, then asks for confirmation; the Yes handler finds the
 * screen again in the running scene and calls CloseMessageYes, which sends the request.
 * responseFromServer then takes the price off the cash and adds the aircraft to the own fleet.
 * Each step reads the global offer afresh, so it must not change between the question and the
 * reply.
 */
#include "fleet/UsedPlaneDetail.h"

#include <fmt/printf.h>

#include <algorithm>

#include "core/protocol/FormBody.h"
#include "core/rules/Money.h"
#include "core/state/Global.h"
#include "core/state/MessageIds.h"
#include "core/text/Language.h"
#include "core/text/Translate.h"
#include "core/ui/Builders.h"
#include "core/ui/Hub.h"
#include "core/ui/MessageBox.h"
#include "core/ui/MessageCloseRoutes.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "fleet/OwnFleet.h"
#include "fleet/UsedPlaneList.h"

namespace vantorra {
namespace {

// Where things stand, in design points: the aircraft on the left, its figures in two columns of
// captions and values, the price above Buy on the right.
constexpr Vec2 kBackgroundAt{568, 300};
constexpr Vec2 kTitleAt{150, 522};
constexpr Vec2 kPictureAt{278, 280};
constexpr Rect kPictureRect{0, 0, 400, 660};
// The whole 400 by 660 rectangle comes out about 260 by 400 points. The scale is fixed, so a
// smaller picture also appears smaller.
constexpr float kPictureScaleX = 0.65f;
constexpr float kPictureScaleY = 0.606f;
constexpr float kCaptionX = 450;
constexpr float kValueX = 620;
constexpr float kModelY = 462;
constexpr float kOwnerY = 418;
constexpr float kClassY = 378;
constexpr float kSeatsY = 338;
constexpr float kSeatClassY = 298;
// The groups are 130 apart: the icon is centred on x, the letter starts at +22 and the count at
// +50, which leaves the count less than 80 points before the next icon.
constexpr std::array<float, 3> kSeatClassX{466, 596, 726};
// Rows in the order of the captions and values arrays, 36 points apart.
constexpr std::array<float, 5> kFigureY{250, 214, 178, 142, 106};
constexpr Vec2 kPriceAt{890, 260};
constexpr Vec2 kBuyAt{890, 190};
// Clear of the panel, at the left edge.
constexpr Vec2 kBackAt{64, 40};
// Values start at 620 and so end by 770, short of the price centred on 890.
constexpr float kValueWidth = 150;
constexpr float kSellerWidth = 320;

constexpr float kModelSize = 36;
constexpr float kCaptionSize = 28;
constexpr float kSpanishSeatsSize = 21;
constexpr float kPriceSize = 34;
constexpr float kBuySize = 34;
constexpr float kIconScale = 0.75f;
constexpr float kSeatIconScale = 0.5f;
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kCaptionColor{150, 220, 255};

constexpr char kPurchasePath[] = "RU_Dodove/plane/buy_used_plane.php";
constexpr std::string_view kPurchaseOk = "buy_used_plane_ok";

constexpr std::array<const char*, 3> kSeatIcons{
    "Image/Misc/seat_eco.png", "Image/Misc/seat_biz.png", "Image/Misc/seat_first.png"};

// The sprite shows the rectangle of the picture file, or all of a picture smaller than it.
void showPicture(Sprite* sprite, const std::string& file, Rect rect) {
  std::shared_ptr<Texture2D> texture = Director::instance().textureCache().addImage(file);
  sprite->setTexture(texture);
  // Without a texture there is no size to clip by and the rectangle stays as given. Otherwise each
  // side is cut by itself: of a 512 by 512 picture, 400 by 660 becomes 400 by 512.
  if (texture) {
    const Size size = texture->contentSize();
    rect.size =
        Size(std::min(rect.size.width, size.width), std::min(rect.size.height, size.height));
  }
  sprite->setTextureRect(rect);
}

// Finds the detail by its tags in the running scene: hub, market, detail. Null when there is no
// scene or when the screen found there is of another type.
UsedPlaneDetail* runningDetail() {
  Scene* scene = Director::instance().runningScene();
  return scene ? dynamic_cast<UsedPlaneDetail*>(
                     screenUnderMain(*scene, {TAG_SCREEN_1, TAG_SCREEN_2, TAG_SCREEN_3}))
               : nullptr;
}

}  // namespace

bool UsedPlaneDetail::init() {
  if (!CVTLayer::init()) return false;
  setTag(TAG_SCREEN_3);
  setModal(kTouchPriority);
  createLayout();
  // Writes through the pointers that createLayout sets, and needs the offer in place already;
  // UsedPlaneList::selectRow stores it before it loads this screen.
  updateView();
  return true;
}

void UsedPlaneDetail::createLayout() {
  const int language = global->language;
  const std::string font = fontForLanguage(language);
  const float adjust = static_cast<float>(global->fontSizeAdjust);
  addImage("Image/Background/used_plane_detail_bg.png", kBackgroundAt, this);
  // Holds the place until updateView sets the offer's picture, rectangle and scale.
  picture = addImageScale("Image/Empty/1by1tp.png", kPictureAt, 1, 1, this);
  titleLabel = addGlowLabel(trc("used detail", "Airplane Detail"), font, 2 * (18 - adjust),
                            kTitleAt, Vec2(0, 0.5f), this);
  modelLabel = addColorLabel("", kLabelFont, kModelSize, Vec2(kCaptionX, kModelY), Vec2(0, 0.5f),
                             kYellow, this);
  ownerCaption = addColorLabel(trc("used detail", "Owned : "), font, kCaptionSize,
                               Vec2(kCaptionX, kOwnerY), Vec2(0, 0.5f), kCaptionColor, this);
  sellerLabel = addLabel("", kLabelFont, kCaptionSize, Vec2(kValueX, kOwnerY), Vec2(0, 0.5f), this);
  classCaption = addColorLabel(trc("used detail", "Class :"), font, kCaptionSize,
                               Vec2(kCaptionX, kClassY), Vec2(0, 0.5f), kCaptionColor, this);
  // The 64-point icon is 48 wide at this scale, so a centre 24 to the right of kValueX lines its
  // left edge up with the values.
  classIcon = addImageScale("Image/Route/icon_passenger.png", Vec2(kValueX + 24, kClassY),
                            kIconScale, kIconScale, this);
  // The text waits for updateView, because it differs between passenger and cargo models.
  seatsCaption = addColorLabel("", font, language == kSpanish ? kSpanishSeatsSize : kCaptionSize,
                               Vec2(kCaptionX, kSeatsY), Vec2(0, 0.5f), kCaptionColor, this);
  seatsLabel = addLabel("", kLabelFont, kCaptionSize, Vec2(kValueX, kSeatsY), Vec2(0, 0.5f), this);
  constexpr std::array<const char*, 3> kSeatClassCaptions{"E :", "B :", "F :"};
  for (std::size_t c = 0; c < 3; ++c) {
    seatIcons[c] = addImageScale(kSeatIcons[c], Vec2(kSeatClassX[c], kSeatClassY), kSeatIconScale,
                                 kSeatIconScale, this);
    seatCaptions[c] = addLabel(kSeatClassCaptions[c], kLabelFont, kCaptionSize,
                               Vec2(kSeatClassX[c] + 22, kSeatClassY), Vec2(0, 0.5f), this);
    seatCounts[c] =
        addColorLabel("", kLabelFont, kCaptionSize, Vec2(kSeatClassX[c] + 50, kSeatClassY),
                      Vec2(0, 0.5f), kYellow, this);
  }
  // Same order as kFigureY here and as figures in updateView; a row added to one has to be added
  // to the others, or captions and values no longer match.
  const std::array<std::string, 5> figureCaptions{
      trc("used detail", "Value :"), trc("used detail", "Satisfaction :"),
      trc("used detail", "Lifespan :"), trc("used detail", "Range :"),
      trc("used detail", "Cruise Speed :")};
  for (std::size_t i = 0; i < captions.size(); ++i) {
    captions[i] = addColorLabel(figureCaptions[i], font, kCaptionSize, Vec2(kCaptionX, kFigureY[i]),
                                Vec2(0, 0.5f), kCaptionColor, this);
    values[i] =
        addLabel("", kLabelFont, kCaptionSize, Vec2(kValueX, kFigureY[i]), Vec2(0, 0.5f), this);
  }
  // The language sizes, 24 for German speed and 25 for the range in Chinese and Russian, are set
  // before the fitting below, which then works from the final font size.
  if (language == kGerman) captions[4]->setFontSize(kCaptionSize - 4);
  if (language == kChineseTraditional || language == kChineseSimplified || language == kRussian)
    captions[3]->setFontSize(kCaptionSize - 3);
  // 620 - 450 - 8 leaves 162 points, so a caption stops 8 short of its value.
  for (Label* caption : captions) fitLabelWidth(caption, kValueX - kCaptionX - 8);
  fitLabelWidth(ownerCaption, kValueX - kCaptionX - 8);
  fitLabelWidth(classCaption, kValueX - kCaptionX - 8);
  priceLabel = addColorLabel("", kLabelFont, kPriceSize, kPriceAt, Vec2(0.5f, 0.5f), kYellow, this);

  Menu* menu = addMenu(this, kMenuPriority);
  const char* green = "Image/Button/green_btn.png";
  buyButton = addStrokeMenuItemImage(
      green, "Image/Button/green_btn_dn.png", green, [this](Node*) { Buy(); }, kBuyAt, menu, 1, 1,
      trc("used detail", "BUY"), font, kBuySize);
  fitButtonLabel(buyButton, 16);
  backButton = addMenuItemImage(
      "Image/Button/back_btn.png", "Image/Button/back_btn_dn.png",
      [this](Node*) {
        // Closing is the market's work, since it holds this screen in detail_. Under a parent of
        // another type the button does nothing.
        if (auto* market = dynamic_cast<UsedPlaneList*>(parent())) market->CloseUsedPlaneDetail();
      },
      kBackAt, menu);
}

// Called by init and again by the market when a row is chosen while the detail is still loaded, so
// it has to set everything that depends on the offer. The offer's model must be a valid index into
// both model tables.
void UsedPlaneDetail::updateView() {
  const UsedPlaneOffer& o = global->usedPlaneOffer;
  const auto index = static_cast<std::size_t>(o.model);
  const AircraftModel& model = global->aircraftModels[index];
  const std::string& name = global->aircraftModelNames[index];
  const std::string folder = global->makerImageFolders[static_cast<std::size_t>(model.makerIndex)];
  showPicture(picture, fmt::sprintf("Image/Plane/%s/%s.png", folder, name), kPictureRect);
  picture->setScale(kPictureScaleX, kPictureScaleY);
  modelLabel->setString(name);
  fitLabelWidth(modelLabel, 2 * kSellerWidth - 60);
  sellerLabel->setString(o.sellerName);
  fitLabelWidth(sellerLabel, kSellerWidth);

  // A model without seat classes counts as a freighter, whose seats[0] is the payload in tons. For
  // passengers the three classes are added: 100, 20 and 8 show as 128.
  const bool passenger = model.classCount > 0;
  showPicture(classIcon,
              passenger ? "Image/Route/icon_passenger.png" : "Image/Route/icon_cargo2.png",
              Rect{0, 0, 64, 64});
  seatsCaption->setString(passenger ? trc("used detail", "Total Seats :")
                                    : trc("used detail", "Payload :"));
  fitLabelWidth(seatsCaption, kValueX - kCaptionX - 8);
  seatsLabel->setString(passenger ? fmt::sprintf("%d", o.seats[0] + o.seats[1] + o.seats[2])
                                  : fmt::sprintf("%d ton", o.seats[0]));
  // Visibility is set both ways, because the offer shown before may have been of the other kind.
  for (std::size_t c = 0; c < 3; ++c) {
    seatIcons[c]->setVisible(passenger);
    seatCaptions[c]->setVisible(passenger);
    seatCounts[c]->setVisible(passenger);
    seatCounts[c]->setString(fmt::sprintf("%d", o.seats[c]));
  }
  // Satisfaction is kept in tenths of a percent and the division drops the rest: 876 shows as 87%.
  const std::array<std::string, 5> figures{
      fmt::sprintf("$ %sK", Currency(o.value)), fmt::sprintf("%d%%", o.satisfaction / 10),
      fmt::sprintf("%d mo", o.lifespan), fmt::sprintf("%s km", Currency(model.range)),
      fmt::sprintf("%3.2f mach", model.cruiseSpeed)};
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i]->setString(figures[i]);
    fitLabelWidth(values[i], kValueWidth);
  }
  priceLabel->setString(fmt::sprintf("$ %sK", Currency(o.price)));
  // The player's own offer cannot be bought back.
  buyButton->setEnabled(o.sellerName != global->companyNames[0]);
}

// --- the purchase ---------------------------------------------------------------------------

void UsedPlaneDetail::Buy() {
  // Cash equal to the price is enough. UsedPlaneList routes the closing of this alert, so the
  // detail then goes and the list is asked for again.
  if (global->cash < global->usedPlaneOffer.price) {
    showMessageBox(BOX_ALERT, MSG_NOT_ENOUGH_CASH);
    return;
  }
  // One free place is needed: a count of kMaxPlanes - 1 still passes.
  if (static_cast<std::size_t>(global->planeCount[0]) >= kMaxPlanes) {
    showMessageBox(BOX_ALERT, MSG_PLANE_LIMIT);
    return;
  }
  // The handler is kept in the global state and may outlive this screen, so it captures nothing
  // and looks the screen up when Yes is pressed; if the detail has gone, nothing is bought.
  global->messageYesHandler = [] {
    if (UsedPlaneDetail* detail = runningDetail()) detail->CloseMessageYes();
  };
  showMessageBox(BOX_CONFIRM, MSG_CONFIRM_BUY_USED_PLANE);
}

// Sends the purchase and leaves cash and fleet alone; they change once the server has confirmed.
void UsedPlaneDetail::CloseMessageYes() {
  showMessageVC(false, false);
  const UsedPlaneOffer& o = global->usedPlaneOffer;
  requestToServer(
      kPurchaseTag, kPurchasePath,
      FormBody::login(*global).add("seller_id", o.sellerId).add("plane_idx", o.planeId));
}

void UsedPlaneDetail::responseFromServer(const std::string& reply) {
  if (requestTag != kPurchaseTag) return;
  // After a refused or broken reply the cash and the fleet stay as they were.
  if (!checkWholeReply(reply, kPurchaseOk, true)) return;
  showDelayMessageBox(BOX_NOTICE, MSG_USED_PLANE_ORDERED);
  // The local figures follow the server's confirmation: 5000 in cash and a price of 1200 leave
  // 3800. The subtraction comes before updateMoneyView so that the hub shows the new amount.
  global->cash -= global->usedPlaneOffer.price;
  if (Hub* hub = runningHub()) hub->updateMoneyView();
  appendUsedPlane(*global, global->usedPlaneOffer);
}

}  // namespace vantorra
