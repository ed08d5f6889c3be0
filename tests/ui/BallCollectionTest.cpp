/*
 * Plays the ball inventory as a player would: opens it from the menu, steps the carousel with
 * input events and presses select, then compares the screen, the wallet and the save file.
 * BallCollectionTest supplies these steps, and BallPurchaseTest repeats one purchase for several
 * wallets. Select depends on the focused ball: on a locked one it tries to buy, on an owned one it
 * makes the ball the player's and closes the inventory. SavedKeys reads the file, so a change held
 * only in memory does not pass as saved.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <map>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "MenuFixture.h"
#include "config/BallPrices.h"
#include "data/SaveInspector.h"
#include "data/StorageManager.h"
#include "pools/PoolManager.h"
#include "ui/UIScrollView.h"
#include "ui/UIScrollViewItem.h"

namespace vel::test {
namespace {

// The file as `--dump-save` decodes it: each key with its value.
std::map<std::string, nlohmann::json> SavedKeys() {
  // The inspector writes one JSON object per line, each with a key and a value; its error text
  // goes into the failure message.
  std::ostringstream out, err;
  EXPECT_EQ(0, InspectSaveFile(StorageManager::SaveFile, out, err)) << err.str();
  std::map<std::string, nlohmann::json> keys;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) {
    const nlohmann::json record = nlohmann::json::parse(line);
    keys[record["key"].get<std::string>()] = record["value"];
  }
  return keys;
}

class BallCollectionTest : public MenuFixture {
 protected:
  // The lookup's pointer is dereferenced unchecked, so the id must belong to a ball in the pool;
  // the tests use 1 to 5.
  static InventoryObject& Ball(int id) { return *PoolManager::Instance().GetInventoryObjectById(0, id); }
  static int FocusedId() {
    const InventoryObject* object = Ui().inventory.focusedObject;
    return object ? object->id : -1;
  }
  static std::string Coin() {
    return DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS).smallTextSpriteTag;
  }
  bool Open() {
    if (!Press("CurrencyAmountClicked")) return false;
    // Waits for a focused ball as well as for the scroll view, because FocusOn picks its direction
    // from the focused id.
    return RunUntil([] { return Ui().inventory.scrollView->initialized && FocusedId() > 0; }, 1);
  }
  // Steps the carousel's focus onto the ball with that id.
  bool FocusOn(int id) {
    // Moves towards the id one arrow at a time, giving the carousel 0.6 seconds to settle after
    // each. Balls 1 to 5 are at most four steps apart, so five tries suffice; the result tells
    // whether the focus arrived.
    for (int step = 0; step < 5 && FocusedId() != id; ++step) {
      InputEvent arrow{FocusedId() < id ? InputEvent::Kind::NEXT : InputEvent::Kind::PREVIOUS};
      arrow.sideways = true;
      device.Push(arrow);
      Seconds(0.6);
    }
    return FocusedId() == id;
  }
};

TEST_F(BallCollectionTest, AFreshSaveOwnsTheClassicBallAndChoosesIt) {
  EXPECT_TRUE(Ball(1).unlocked);
  for (int id = 2; id <= 5; ++id) EXPECT_FALSE(Ball(id).unlocked) << id;
  // The unlock is in the file before the inventory has ever been opened.
  EXPECT_EQ(true, SavedKeys()["itemunlocked_0_1"]);
  ASSERT_TRUE(Open());
  EXPECT_EQ(1, FocusedId());
  EXPECT_FALSE(Shows(Ui().inventory.lockIcon));
}

// Each locked ball shows the price of its rarity under it.
TEST_F(BallCollectionTest, ALockedBallShowsThePriceOfItsRarity) {
  ASSERT_TRUE(Open());
  // Indexed by an item's place in the carousel; the null leaves the first item unchecked.
  const char* prices[] = {nullptr, "250", "750", "750", "2000"};
  for (const UIScrollViewItem* item : Ui().inventory.scrollView->scrollviewItems) {
    const char* price = prices[item->index];
    if (!price) continue;
    EXPECT_EQ(price + Coin(), item->itemButtonLabel->text) << item->itemId;
    EXPECT_EQ(std::atoi(price), BallPrices::PriceOf(static_cast<INVENTORY_OBJECT>(item->itemId)));
  }
  EXPECT_EQ(std::nullopt, BallPrices::PriceOf(INVENTORY_OBJECT::NONE)) << "not for sale";
}

struct PurchaseCase {
  const char* name;
  int coins;
  int ball;
  bool bought;
  int coinsAfter;
  const char* notice;  // null: none shows
};

class BallPurchaseTest : public BallCollectionTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BallPurchaseTest, SelectBuysALockedBallOnlyWithTheWholePrice) {
  const PurchaseCase& c = GetParam();
  SetCoins(c.coins);
  // Puts the starting wallet into the file, so the comparison of wallet_2 at the end also holds
  // for a refused purchase, which changes no coins.
  DataManager::Instance().SaveAllData();
  ASSERT_TRUE(Open());
  ASSERT_TRUE(FocusOn(c.ball));
  const RectTransform& button = *Ui().inventory.selectButton->Object().GetComponent<RectTransform>();
  const glm::vec2 rest = button.anchoredPosition;
  ASSERT_TRUE(Press("InventoryMenuSelectButtonClicked"));
  // Six frames in, a refusal's shake still holds the button off its resting place; a second later
  // it must be back there exactly.
  Frames(6);
  EXPECT_EQ(!c.bought, button.anchoredPosition != rest) << "a refused purchase shakes the button";
  Seconds(1);
  EXPECT_EQ(rest, button.anchoredPosition) << "and it comes to rest where it was";

  EXPECT_EQ(c.bought, Ball(c.ball).unlocked);
  EXPECT_EQ(c.coinsAfter, DataManager::Instance().GetCurrencyAmount(CURRENCY_TYPE::COINS));
  EXPECT_EQ(std::to_string(c.coinsAfter) +
                DataManager::Instance().GetCurrency(CURRENCY_TYPE::COINS).bigTextSpriteTag,
            Ui().coinCounter.label->text)
      << "the counter has counted to the wallet";
  EXPECT_EQ(c.bought ? 1 : 0, analytics->Count("Inventory_Set_Ball"));
  EXPECT_EQ(c.bought, !Shows(Ui().inventory.lockIcon));
  EXPECT_EQ(c.notice != nullptr, Shows(&Ui().inventory.noticeLabel->Object()));
  // Compared only when a text is expected, since a null pointer cannot be compared with a string.
  if (c.notice) {
    EXPECT_EQ(c.notice, Ui().inventory.noticeLabel->text);
  }
  EXPECT_EQ(GAMESTATE::LOADING_INVENTORY_MENU, State()) << "buying leaves the inventory open";

  // The coins and the flag reach the file together, or neither does.
  std::map<std::string, nlohmann::json> saved = SavedKeys();
  const std::string key = "itemunlocked_0_" + std::to_string(c.ball);
  // A refused ball may have no key or a false one. contains is asked first, because operator[]
  // would add a missing key with a null value.
  EXPECT_EQ(c.bought, saved.contains(key) && saved[key] == true);
  EXPECT_EQ(c.coinsAfter, saved["wallet_2"]);
}

// The wallets sit around the prices: 300 - 250 leaves 50, 750 - 750 leaves 0, 749 falls 1 short of
// 750 and is left untouched, and 0 lacks the whole 2000. The names become part of the test names,
// so they hold letters only.
INSTANTIATE_TEST_SUITE_P(
    Wallets, BallPurchaseTest,
    ::testing::Values(PurchaseCase{"CommonWithMoreThanEnough", 300, 2, true, 50, nullptr},
                      PurchaseCase{"RareWithExactlyThePrice", 750, 3, true, 0, nullptr},
                      PurchaseCase{"RareOneCoinShort", 749, 4, false, 749, "1 more coins needed"},
                      PurchaseCase{"LegendaryWithNothing", 0, 5, false, 0, "2000 more coins needed"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BallCollectionTest, SelectOnAnOwnedBallMakesItThePlayersAndClosesTheInventory) {
  // Exactly the price of ball 2: the first press buys it and leaves the inventory open, the second
  // finds it owned and chooses it.
  SetCoins(250);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(FocusOn(2));
  ASSERT_TRUE(Press("InventoryMenuSelectButtonClicked"));
  Seconds(0.5);
  ASSERT_TRUE(Ball(2).unlocked);
  ASSERT_TRUE(Press("InventoryMenuSelectButtonClicked"));
  Seconds(0.5);
  EXPECT_EQ(GAMESTATE::MAIN_MENU, State());
  EXPECT_FALSE(Shows(Ui().inventory.root));
  EXPECT_EQ(2, Ui().inventory.chosenBall);
  EXPECT_EQ(2, SavedKeys()["dataChosenBall"]);
  EXPECT_EQ(2, analytics->Count("Inventory_Set_Ball")) << "bought, then set";
  ASSERT_TRUE(Open());
  EXPECT_EQ(2, FocusedId()) << "the player's ball is in the middle on the next opening";
}

// Back leaves the player's ball as it was.
TEST_F(BallCollectionTest, BackChoosesNothing) {
  ASSERT_TRUE(Open());
  // Unlocked directly, without a purchase, so the focused ball is one that select would have
  // chosen.
  Ball(3).unlocked = true;
  ASSERT_TRUE(FocusOn(3));
  ASSERT_TRUE(Press("InventoryBackClicked"));
  Seconds(0.5);
  EXPECT_EQ(1, Ui().inventory.chosenBall);
  // No choice was written at all: without the key in the file, the player's ball is still 1.
  EXPECT_FALSE(SavedKeys().contains("dataChosenBall"));
}

}  // namespace
}  // namespace vel::test
