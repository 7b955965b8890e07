/*
 * Drives a text box the way a player would and checks what comes back: taps and synthetic SDL
 * events go in through the director, and the text, caret, label, delegate calls and captured
 * pixels are read afterwards. The fixture puts one box in the middle of the scene and turns any
 * report of a missing resource into a test failure. Delegates and extra touch handlers write to
 * one shared log, so the order of its entries shows who acted first. Table tests reuse the same
 * box, so several end a round with a tap elsewhere to stop editing before the next.
 */
#include "engine/EditBox.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/Diagnostics.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/EngineFixture.h"

namespace vantorra {
namespace {

constexpr Vec2 kCenter{568, 320};
constexpr Size kBoxSize{300, 48};
constexpr Color4B kPanel{30, 60, 120, 255};
// Outside the default box, which spans x 418 to 718 and y 296 to 344, so a tap here ends editing.
constexpr Vec2 kElsewhere{100, 100};

// Skips UTF-8 continuation bytes, whose top two bits are 10. "한" is ED 95 9C: only ED is counted,
// giving 1.
size_t codePoints(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::string repeat(const std::string& s, size_t n) {
  std::string out;
  while (n-- > 0) out += s;
  return out;
}

// Tells light text and the caret from the panel, whose brightest channel is 120. The gap up to 170
// leaves room for blended glyph edges.
bool isLit(Color4B c) {
  return c.r > 170 && c.g > 170 && c.b > 170;
}

class EditBoxTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Installed before the box is made, so that resources missing while its font is set up count
    // as failures too. The old reporter is kept for TearDown.
    previous_ = setMissingReporter([](Missing kind, const std::string& what) {
      ADD_FAILURE() << missingKindName(kind) << " missing: " << what;
    });
    box = makeBox("box", kCenter);
  }
  void TearDown() override {
    // The handlers capture this fixture, so they leave the dispatcher before the fixture goes. The
    // reporter is put back last, which keeps reports made during teardown visible as failures.
    for (auto h : handlers_) director().touchDispatcher().remove(h);
    EngineFixture::TearDown();
    setMissingReporter(previous_);
  }

  std::shared_ptr<EditBox> makeBox(const std::string& name, Vec2 center, Size size = kBoxSize) {
    auto b = EditBox::create(size, LayerColor::create(kPanel));
    b->setFont("Font/helvetica regular.ttf", 28);
    b->setPosition(center);
    // The closures outlive this call, so each takes its own copy of the name. Entries carry that
    // name, which keeps two boxes apart in the log.
    b->setDelegate({
        [this, name](EditBox&) { log.push_back(name + " begin"); },
        [this, name](EditBox&, const std::string& t) { log.push_back(name + " changed " + t); },
        [this, name](EditBox&) { log.push_back(name + " end"); },
        [this, name](EditBox&) { log.push_back(name + " return"); },
    });
    scene().addChild(b);
    return b;
  }

  // A menu-like handler: claims and swallows touches inside the rectangle.
  void addHandler(const std::string& name, Rect area, int priority) {
    handlers_.push_back(director().touchDispatcher().addTargeted(
        nullptr, priority, true,
        TargetedHandler{
            [this, name, area](Touch& t) {
              // Declining the touch keeps the handler out of the log altogether: it hears no end
              // for a touch it did not claim.
              if (!area.contains(t.location)) return false;
              log.push_back(name + " began");
              return true;
            },
            nullptr,
            [this, name](Touch&) { log.push_back(name + " ended"); },
            nullptr,
            nullptr,
        }));
  }

  void typeText(const std::string& s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Strictly less, because the event holds a fixed array and the zeroed byte after the text has
    // to remain as its terminator. A failed assertion leaves only this helper, not the calling
    // test.
    ASSERT_LT(s.size(), sizeof(e.text.text));
    std::memcpy(e.text.text, s.data(), s.size());
    director().handleEvent(e);
  }
  // An empty string stands for the input method dropping its composition.
  void compose(const std::string& s, int cursor) {
    SDL_Event e{};
    e.type = SDL_TEXTEDITING;
    ASSERT_LT(s.size(), sizeof(e.edit.text));
    std::memcpy(e.edit.text, s.data(), s.size());
    e.edit.start = cursor;
    director().handleEvent(e);
  }
  void pressKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    director().handleEvent(e);
  }
  // Goes through the SDL clipboard and the Ctrl+V key, so the box reads the text itself as it
  // would for a user.
  void paste(const std::string& clipboard) {
    ASSERT_EQ(SDL_SetClipboardText(clipboard.c_str()), 0) << SDL_GetError();
    pressKey(SDLK_v, KMOD_LCTRL);
  }

  // The box's left edge and its middle row, in world points.
  Vec2 leftMiddle(const EditBox& b) const { return b.convertToWorldSpace(Vec2(0, 24)); }
  // Where the caret stands before character `i` of what the box shows.
  float caretWorldX(const EditBox& b, size_t i) const {
    // Text of n characters has edges 0 to n, so for "ab  " index 4 is the place after the last
    // blank. The index counts shown characters, including bullets and a composition.
    Label* label = b.textLabel();
    return label->convertToWorldSpace(Vec2(label->characterEdges().at(i), 0)).x;
  }
  // World y grows upwards and image rows grow downwards, so y 100 is read from row 540. One lit
  // pixel is enough, and a letter's stroke counts as much as the caret; callers looking for the
  // caret need blanks around it.
  bool litColumn(const Image& shot, float x, float y, float halfHeight = 6) {
    for (float dy = -halfHeight; dy <= halfHeight; dy += 1) {
      if (isLit(shot.pixel(static_cast<int>(x), static_cast<int>(640 - (y + dy))))) return true;
    }
    return false;
  }

  std::shared_ptr<EditBox> box;
  std::vector<std::string> log;

 private:
  std::function<void(Missing, const std::string&)> previous_;
  // Kept only so that TearDown can remove them.
  std::vector<TouchDispatcher::Handle> handlers_;
};

TEST_F(EditBoxTest, BackgroundCoversTheBox) {
  auto pixel = Texture2D::fromImage(Image(1, 1, {255, 0, 0, 255}));
  const std::pair<const char*, std::shared_ptr<Node>> cases[] = {
      {"a one-pixel sprite", Sprite::createWithTexture(pixel)},
      {"a colour layer", LayerColor::create(Color4B{255, 0, 0, 255})},
  };
  box->removeFromParent();
  for (const auto& [name, background] : cases) {
    SCOPED_TRACE(name);
    auto b = EditBox::create(Size(212, 48), background);
    b->setPosition(344, 144);
    scene().addChild(b);
    auto red = [&](Vec2 p) { return pixelAt(p).r > 200; };
    // A box of 212 by 48 centred on (344, 144) covers x 238 to 450 and y 120 to 168. These points
    // lie one point inside its corners, and the later ones two or three points beyond its sides.
    // The one-pixel sprite passes only if it is stretched to the box.
    for (Vec2 corner : {Vec2(239, 121), Vec2(449, 121), Vec2(239, 167), Vec2(449, 167)}) {
      EXPECT_TRUE(red(corner)) << corner.x << "," << corner.y;
    }
    for (Vec2 outside : {Vec2(236, 144), Vec2(452, 144), Vec2(344, 117), Vec2(344, 171)}) {
      EXPECT_FALSE(red(outside)) << outside.x << "," << outside.y;
    }
    b->removeFromParent();
  }
}

TEST_F(EditBoxTest, TapStartsEditingWithTheKeyboardAndTheCaretAtTheTap) {
  box->setText("abcdef");
  // The text begins 8 points in from the left edge, so 3 points is before the first letter and the
  // caret goes to 0.
  tap(leftMiddle(*box) + Vec2(3, 0));
  EXPECT_TRUE(box->isEditing());
  EXPECT_EQ(director().textInputClient(), box.get());
  EXPECT_TRUE(SDL_IsTextInputActive());
  EXPECT_EQ(box->caretIndex(), 0u);
  typeText("X");
  EXPECT_EQ(box->text(), "Xabcdef");

  // A tap inside while editing only moves the caret.
  tap(leftMiddle(*box) + Vec2(290, 0));
  // The tap is far right of the seven letters, so the caret stops at the end. The log below holds
  // a single "box begin", which shows that this tap did not start a second session.
  EXPECT_EQ(box->caretIndex(), 7u);
  EXPECT_EQ(log, (std::vector<std::string>{"box begin", "box changed Xabcdef"}));
}

TEST_F(EditBoxTest, KeysEditAroundTheCaret) {
  struct Step {
    std::string text;  // typed when not empty
    SDL_Keycode key = SDLK_UNKNOWN;
  };
  // K makes a key step and T a typing step. The key is looked at only when the text is empty.
  auto K = [](SDL_Keycode k) { return Step{"", k}; };
  auto T = [](std::string s) { return Step{std::move(s)}; };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string text;
    size_t caret;
  };
  // In the Hangul row the caret goes from 3 to 2, backspace removes "국" and leaves it at 1, left
  // takes it to 0 and delete removes "한". "어" remains with the caret at 0, which fails if any of
  // these keys works on bytes.
  const Case cases[] = {
      {"typing appends", {T("ab"), T("c")}, "abc", 3},
      {"backspace", {T("abc"), K(SDLK_BACKSPACE)}, "ab", 2},
      {"insert after left", {T("abc"), K(SDLK_LEFT), K(SDLK_LEFT), T("X")}, "aXbc", 2},
      {"delete after home", {T("abc"), K(SDLK_HOME), K(SDLK_DELETE)}, "bc", 0},
      {"end after home", {T("abc"), K(SDLK_HOME), K(SDLK_END), T("d")}, "abcd", 4},
      {"right moves back", {T("abc"), K(SDLK_HOME), K(SDLK_RIGHT), T("-")}, "a-bc", 2},
      {"backspace at the start", {T("ab"), K(SDLK_HOME), K(SDLK_BACKSPACE)}, "ab", 0},
      {"delete at the end", {T("ab"), K(SDLK_DELETE), K(SDLK_RIGHT)}, "ab", 2},
      {"left at the start", {T("ab"), K(SDLK_HOME), K(SDLK_LEFT), T("<")}, "<ab", 1},
      {"one code point at a time",
       {T("한국어"), K(SDLK_LEFT), K(SDLK_BACKSPACE), K(SDLK_LEFT), K(SDLK_DELETE)},
       "어",
       0},
      {"cyrillic", {T("мир"), K(SDLK_HOME), K(SDLK_RIGHT), T("ы")}, "мыир", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box->setText("");
    tap(kCenter);
    ASSERT_TRUE(box->isEditing());
    for (const Step& s : c.steps) {
      if (!s.text.empty()) {
        typeText(s.text);
      } else {
        pressKey(s.key);
      }
    }
    EXPECT_EQ(box->text(), c.text);
    EXPECT_EQ(box->caretIndex(), c.caret);
    EXPECT_EQ(box->textLabel()->string(), c.text);
    // Ends the session, so that the next case's tap begins a fresh one instead of moving a caret
    // left over from this case.
    tap(kElsewhere);
    EXPECT_FALSE(box->isEditing());
  }
}

TEST_F(EditBoxTest, TextChangedOnlyForTheUsersChanges) {
  tap(kCenter);
  typeText("ab");
  pressKey(SDLK_LEFT);
  pressKey(SDLK_DELETE);
  pressKey(SDLK_DELETE);  // nothing left to delete
  // Setting the text logs nothing, but it moves the caret from 1 to the end: the backspace that
  // follows takes the "e" and reports "cod".
  box->setText("code");
  pressKey(SDLK_BACKSPACE);
  EXPECT_EQ(log, (std::vector<std::string>{"box begin", "box changed ab", "box changed a",
                                           "box changed cod"}));
}

TEST_F(EditBoxTest, CaretBlinksAtTheInsertionPoint) {
  tap(kCenter);
  // The two blanks keep letters away from both columns examined below, so a lit pixel there can
  // only be the caret.
  typeText("ab  ");
  float y = leftMiddle(*box).y;
  float atEnd = caretWorldX(*box, 4);
  EXPECT_TRUE(litColumn(director().capture(), atEnd, y));
  frames(16);  // a little over half a second
  EXPECT_FALSE(litColumn(director().capture(), atEnd, y));
  frames(16);
  EXPECT_TRUE(litColumn(director().capture(), atEnd, y));

  // Moving shows the caret at once, at its new place between the two blanks.
  frames(16);
  // The caret would be in a dark half of its blink by now, so finding it lit shows that the key
  // restarted the blink.
  pressKey(SDLK_LEFT);
  float between = caretWorldX(*box, 3);
  Image shot = director().capture();
  EXPECT_TRUE(litColumn(shot, between, y));
  EXPECT_FALSE(litColumn(shot, atEnd, y));

  // The caret was lit a moment ago and no frames are stepped in between, so its absence comes from
  // the end of editing and not from the blink.
  tap(kElsewhere);
  EXPECT_FALSE(litColumn(director().capture(), between, y));
}

TEST_F(EditBoxTest, PasswordsShowOneBulletPerCharacter) {
  box->setInputFlag(EditBox::InputFlag::kPassword);
  tap(kCenter);
  // Five characters in seven bytes: the number of bullets follows characters, while text() still
  // returns what was typed.
  typeText("s3cr한");
  EXPECT_EQ(box->text(), "s3cr한");
  EXPECT_EQ(box->textLabel()->string(), repeat("•", 5));
  box->setText("Пароль");
  EXPECT_EQ(box->textLabel()->string(), repeat("•", 6));
}

TEST_F(EditBoxTest, CapitalsFlagUpperCasesWhatIsTyped) {
  box->setInputFlag(EditBox::InputFlag::kAllCapitals);
  // "straße" grows from six letters to seven, so upper-casing cannot work letter for letter in
  // place. Hangul has no case and passes unchanged.
  const std::pair<std::string, std::string> cases[] = {
      {"vto 747", "VTO 747"},
      {"привет", "ПРИВЕТ"},
      {"straße", "STRASSE"},
      {"한국", "한국"},
  };
  for (const auto& [typed, shown] : cases) {
    SCOPED_TRACE(typed);
    box->setText("");
    tap(kCenter);
    typeText(typed);
    EXPECT_EQ(box->text(), shown);
    tap(kElsewhere);
  }
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersNotBytes) {
  struct Case {
    std::vector<std::string> typed;
    std::string text;
  };
  // Text that does not fit is cut, not refused whole: after "ab" there is room for three, so
  // "한국어항공" gives "한국어". In "Привет" the sixth letter is dropped, and "мир" then finds no room.
  const Case cases[] = {
      {{"한국어항공사"}, "한국어항공"},   {{"Привет", "мир"}, "Приве"},
      {{"ab", "한국어항공"}, "ab한국어"}, {{"abcde", "f"}, "abcde"},
      {{"한국", "abc", "d"}, "한국abc"},
  };
  box->setMaxLength(5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box->setText("");
    tap(kCenter);
    for (const auto& t : c.typed) typeText(t);
    EXPECT_EQ(box->text(), c.text);
    // A full box takes nothing more and tells nobody.
    size_t before = log.size();
    // Both ways of entering text are tried, because a composition accepted at the limit would show
    // a character that could not be committed.
    typeText("z");
    compose("ㅎ", 1);
    EXPECT_EQ(box->composition(), "");
    EXPECT_EQ(box->text(), c.text);
    EXPECT_EQ(log.size(), before);
    tap(kElsewhere);
  }
}

TEST_F(EditBoxTest, TextSetByCodeIsNotCut) {
  box->setMaxLength(5);
  // Fourteen characters against a limit of five: the limit holds for the user's input, not for
  // this call.
  box->setText("Вантора-Онлайн");
  EXPECT_EQ(box->text(), "Вантора-Онлайн");
  tap(kCenter);
  pressKey(SDLK_END);
  typeText("x");
  EXPECT_EQ(box->text(), "Вантора-Онлайн");
  // Deleting still works above the limit. It leaves 13 characters, still more than five, so the
  // next letter is refused as well.
  pressKey(SDLK_BACKSPACE);
  typeText("й");
  EXPECT_EQ(box->text(), "Вантора-Онлай");
  EXPECT_EQ(codePoints(box->text()), 13u);
}

TEST_F(EditBoxTest, CompositionShowsAtTheCaretUntilCommitted) {
  tap(kCenter);
  typeText("ab");
  pressKey(SDLK_LEFT);
  // Drops the entries for starting and typing, so the check after the commit sees only what
  // composing caused.
  log.clear();
  compose("ㅎ", 1);
  EXPECT_EQ(box->text(), "ab");
  EXPECT_EQ(box->composition(), "ㅎ");
  EXPECT_EQ(box->textLabel()->string(), "aㅎb");
  compose("하", 1);
  EXPECT_EQ(box->textLabel()->string(), "a하b");
  // The input method owns the editing keys while it composes.
  pressKey(SDLK_BACKSPACE);
  pressKey(SDLK_HOME);
  EXPECT_EQ(box->textLabel()->string(), "a하b");
  // Taken with the caret after "하", where it also stands after the commit, so the two captures can
  // be compared pixel by pixel.
  Image composing = director().capture();

  typeText("하");
  EXPECT_EQ(box->text(), "a하b");
  EXPECT_EQ(box->composition(), "");
  EXPECT_EQ(box->caretIndex(), 2u);
  // One entry for the commit and none for the two compositions before it: a composition is not yet
  // a change of the text.
  EXPECT_EQ(log, (std::vector<std::string>{"box changed a하b"}));

  // Same text, same caret: what differs is the mark under the composition, and only there.
  Image committed = director().capture();
  // The composed character is the second one shown, so it lies between edges 1 and 2.
  float from = caretWorldX(*box, 1), to = caretWorldX(*box, 2);
  int inside = 0, outside = 0;
  for (int y = 0; y < 640; ++y) {
    for (int x = 0; x < 1136; ++x) {
      if (composing.pixel(x, y) == committed.pixel(x, y)) continue;
      (x >= from - 1 && x <= to + 1 ? inside : outside)++;
    }
  }
  // A mark one pixel high under the whole character already changes this many pixels.
  EXPECT_GE(inside, static_cast<int>(to - from));
  EXPECT_EQ(outside, 0);

  // A composition that is dropped leaves neither text nor traces in the label.
  compose("ㄱ", 1);
  compose("", 0);
  EXPECT_EQ(box->textLabel()->string(), "a하b");
}

TEST_F(EditBoxTest, PasteDropsLineBreaksAndStopsAtTheLimit) {
  struct Case {
    std::string before;
    std::string clipboard;
    int limit;
    std::string text;
  };
  // A limit of 0 means no limit. With "ab" and a limit of 5, "Привет мир" gives three letters. In
  // the last row FF and C3 are dropped as bad UTF-8, but "(" is kept, since it is not a
  // continuation of C3.
  const Case cases[] = {
      {"", "one\ntwo\r\n", 0, "onetwo"},
      {"", "\t한국\n항공", 0, "한국항공"},
      {"ab", "Привет мир", 5, "abПри"},
      {"", "ok\xff\xc3(", 0, "ok("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    box->setMaxLength(c.limit);
    box->setText(c.before);
    tap(kCenter);
    // Makes the place of insertion independent of where the tap put the caret.
    pressKey(SDLK_END);
    paste(c.clipboard);
    EXPECT_EQ(box->text(), c.text);
    tap(kElsewhere);
  }
}

TEST_F(EditBoxTest, BadUtf8NeverCrashes) {
  struct Case {
    std::string bytes;
    std::string set;    // as setText keeps it
    std::string typed;  // as typing or a composition keeps it
  };
  // setText puts one U+FFFD in place of each bad byte, so the cut-off sequence E2 82 gives two,
  // while typing and composing drop bad bytes. A zero byte is dropped on both paths.
  const Case cases[] = {
      {"a\xff"
       "b",
       "a\uFFFD"
       "b",
       "ab"},
      {"\xc3", "\uFFFD", ""},
      {"x\xe2\x82", "x\uFFFD\uFFFD", "x"},
      {"\xed\xa0\x80", "\uFFFD\uFFFD\uFFFD", ""},     // a surrogate
      {"\xc0\xaf!", "\uFFFD\uFFFD!", "!"},            // overlong
      {"\xf4\x90\x80\x80", repeat("\uFFFD", 4), ""},  // past the last code point
      {std::string("n\0m", 3), "nm", "nm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    box->setText(c.bytes);
    EXPECT_EQ(box->text(), c.set);
    tap(kCenter);
    // Nothing is checked after these keys; moving and deleting over replacement characters only
    // has to be survived.
    for (auto key : {SDLK_LEFT, SDLK_BACKSPACE, SDLK_RIGHT, SDLK_HOME, SDLK_DELETE}) pressKey(key);
    box->setText("");
    // Called directly because an SDL text event ends at its first zero byte and would cut the last
    // case to "n".
    box->insertText(c.bytes);
    EXPECT_EQ(box->text(), c.typed);
    // The cursor of 99 lies far past the end of each composition here and must do no harm.
    box->setComposition(c.bytes, 99);
    EXPECT_EQ(box->composition(), c.typed);
    box->insertText("");
    frames(1);
    tap(kElsewhere);
  }
}

TEST_F(EditBoxTest, DisabledBoxTakesNoEditingAndIsDimmed) {
  // Four points below the top edge and clear of any text, so the capture shows plain panel colour.
  Vec2 inside = leftMiddle(*box) + Vec2(150, 20);
  Color4B bright = pixelAt(inside);
  box->setEnabled(false);
  Color4B dim = pixelAt(inside);
  // Blue is the panel's strongest channel and shows dimming best. The margin of 20 rules out mere
  // rounding.
  EXPECT_LT(dim.b + 20, bright.b);

  tap(kCenter);
  typeText("x");
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(director().textInputClient(), nullptr);
  EXPECT_EQ(box->text(), "");

  box->setEnabled(true);
  tap(kCenter);
  ASSERT_TRUE(box->isEditing());
  // Disabling in mid-edit has to end the session properly, "box end" included. The log also shows
  // that the tap on the disabled box began nothing.
  box->setEnabled(false);
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(director().textInputClient(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"box begin", "box end"}));
}

TEST_F(EditBoxTest, EditingEndsBeforeTheTappedHandlerRuns) {
  // The area spans 50 to 150 both ways, around kElsewhere. The priority equals the box's, so the
  // expected order does not come from priority.
  addHandler("button", Rect(50, 50, 100, 100), EditBox::kDefaultTouchPriority);
  tap(kCenter);
  tap(kElsewhere);
  EXPECT_EQ(log,
            (std::vector<std::string>{"box begin", "box end", "button began", "button ended"}));
  EXPECT_EQ(director().textInputClient(), nullptr);
  EXPECT_FALSE(SDL_IsTextInputActive());

  // From one box to another: the first ends before the second begins.
  auto other = makeBox("other", kCenter + Vec2(0, 100));
  log.clear();
  tap(kCenter);
  tap(kCenter + Vec2(0, 100));
  typeText("x");
  // The second box must be the text input client by the time the letter arrives; the first one
  // ending late must not take that away from it.
  EXPECT_EQ(log,
            (std::vector<std::string>{"box begin", "box end", "other begin", "other changed x"}));
  EXPECT_EQ(director().textInputClient(), other.get());
}

TEST_F(EditBoxTest, ReturnAndEscapeEndEditing) {
  // "box return" comes after "box end", so a return handler finds editing already over. Escape
  // ends editing without it.
  const std::pair<SDL_Keycode, std::vector<std::string>> cases[] = {
      {SDLK_RETURN, {"box begin", "box end", "box return"}},
      {SDLK_KP_ENTER, {"box begin", "box end", "box return"}},
      {SDLK_ESCAPE, {"box begin", "box end"}},
  };
  for (const auto& [key, expected] : cases) {
    SCOPED_TRACE(SDL_GetKeyName(key));
    log.clear();
    tap(kCenter);
    pressKey(key);
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(box->isEditing());
    EXPECT_EQ(director().textInputClient(), nullptr);
  }
}

TEST_F(EditBoxTest, LongTextScrollsToTheCaretAndIsClipped) {
  auto narrow = makeBox("narrow", kCenter - Vec2(0, 150), Size(200, 48));
  narrow->setText(repeat("W", 40));
  Vec2 left = leftMiddle(*narrow);
  // Looks for light pixels in the 59 columns just right of the 200-point box, where unclipped text
  // would run on.
  auto nothingOutside = [&](const Image& shot) {
    for (float x = left.x + 201; x < left.x + 260; ++x) {
      if (litColumn(shot, x, left.y, 12)) return false;
    }
    return true;
  };
  // Not being edited, the text shows from its start.
  Image shot = director().capture();
  EXPECT_TRUE(litColumn(shot, left.x + 12, left.y, 12));
  EXPECT_TRUE(nothingOutside(shot));

  tap(left + Vec2(20, 0));
  pressKey(SDLK_END);
  float caretX = caretWorldX(*narrow, 40);
  EXPECT_GT(caretX, left.x + 180);
  EXPECT_LT(caretX, left.x + 200);
  // The label itself has moved over 500 points to the left: the text is scrolled, not shortened.
  EXPECT_LT(narrow->textLabel()->convertToWorldSpace(Vec2()).x, left.x - 500);
  EXPECT_TRUE(nothingOutside(director().capture()));

  typeText("W");
  // Once the caret is at the right edge, typing moves the text and leaves the caret where it is.
  EXPECT_NEAR(caretWorldX(*narrow, 41), caretX, 1);
  pressKey(SDLK_HOME);
  EXPECT_NEAR(caretWorldX(*narrow, 0), left.x + 8, 1);
}

TEST_F(EditBoxTest, PlaceholderShowsWhileTheTextIsEmpty) {
  box->setPlaceholder("Type Captain Name");
  box->setPlaceholderFontColor(Color3B{255, 60, 60});
  // Counts placeholder pixels over the box's own rectangle. The panel has too little red to count
  // and white text too much green. The box is centred on row 320 of 640, so its rows are the same
  // in either direction.
  auto reddish = [&] {
    Image shot = director().capture();
    int n = 0;
    for (int y = 296; y < 344; ++y)
      for (int x = 418; x < 718; ++x) {
        Color4B c = shot.pixel(x, y);
        n += c.r > 150 && c.g < 120;
      }
    return n;
  };
  EXPECT_GT(reddish(), 100);
  tap(kCenter);
  EXPECT_GT(reddish(), 100);
  // text() is still empty here, so the placeholder has to give way to the composition as well.
  compose("ㅎ", 1);
  EXPECT_EQ(reddish(), 0);
  typeText("한");
  EXPECT_EQ(reddish(), 0);
  pressKey(SDLK_BACKSPACE);
  EXPECT_GT(reddish(), 100);
}

TEST_F(EditBoxTest, TouchPriorityDecidesWhoGetsTheTap) {
  // Lower numbers are asked first. This handler covers the whole scene one step ahead of the box
  // and swallows the tap.
  addHandler("cover", Rect(0, 0, 1136, 640), EditBox::kDefaultTouchPriority - 1);
  tap(kCenter);
  EXPECT_FALSE(box->isEditing());
  box->setTouchPriority(EditBox::kDefaultTouchPriority - 2);
  log.clear();
  tap(kCenter);
  EXPECT_TRUE(box->isEditing());
  // No entry from the cover: the box now comes first and swallows the touch in turn.
  EXPECT_EQ(log, (std::vector<std::string>{"box begin"}));
}

TEST_F(EditBoxTest, LeavingTheSceneEndsEditing) {
  tap(kCenter);
  box->removeFromParent();
  EXPECT_EQ(director().textInputClient(), nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"box begin", "box end"}));
  frames(1);
  // The fixture still owns the removed box, so its text can be read to show that typing no longer
  // reaches it.
  typeText("x");
  EXPECT_EQ(box->text(), "");
}

}  // namespace
}  // namespace vantorra
