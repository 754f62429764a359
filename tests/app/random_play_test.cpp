// A long random session from start-up: clicks are made up on the fly, biased
// toward the buttons, the dice and the sheet, and after every click the program
// is held against a model of its own: the screen it shows, the game state, the
// numbers on the sheet, the depth of its call stack and the memory it holds.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "app/program.h"
#include "app/screen_loop.h"
#include "app/start_up.h"
#include "game/screen_checks.h"
#include "platform/memory/memory_machine.h"
#include "support/temp_folder.h"
#include "support/throw_tones.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's allocator replaces malloc's, so its own count is the one to read.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kwibo::testing {
namespace {

// Both defaults can be replaced through environment variables, which the test at the end reads. A
// failure names the seed it ran with.
constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr long kDefaultClicks = 200'000;

// The values serve as indexes into depth_ and clicks_on_, which hold five entries each. A further
// screen needs larger arrays and a case in each switch over this type.
enum class Shown { kMenu, kGame, kDialog, kHelp, kInfo };

const char* Name(Shown shown) {
  switch (shown) {
    case Shown::kMenu:
      return "main menu";
    case Shown::kGame:
      return "game";
    case Shown::kDialog:
      return "end-of-game dialog";
    case Shown::kHelp:
      return "help viewer";
    case Shown::kInfo:
      return "info screen";
  }
  return "?";
}

// Both corners belong to the area, so a rectangle from 11 to 89 accepts 79 columns.
struct Rect {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The click areas, written down here once more from the screens' layout, so
// that the program's own hit tests are checked rather than reused.
constexpr Rect kPlay{170, 70, 470, 120}, kHelp{170, 150, 470, 200}, kInfo{170, 230, 470, 280},
    kEinde{170, 310, 470, 360};
// The right edge at 640 is one beyond the last pixel column, but the pointer's range runs up to
// 640, so a click can land there.
constexpr Rect kThrow{400, 300, 640, 350}, kStop{400, 380, 640, 430}, kSheet{10, 70, 340, 432},
    kDiceRow{418, 80, 626, 106};
constexpr Rect kYes{231, 236, 309, 274}, kNo{331, 236, 409, 274};
constexpr Rect kPrevious{11, 431, 89, 449}, kNext{551, 431, 629, 449},
    kMenuButton{271, 431, 369, 449};

// The sheet row a click height selects (0 for none) and the height its points are written at.
int RowAt(int y) {
  // Row 1 accepts y 72 to 87 and row 2 starts at 90, which leaves two dead lines between them. The
  // lower rows accept 17 lines each: row 7 takes 251 to 267 and row 8 starts at 269, so only one
  // line is dead there.
  for (int row = 1; row <= 6; ++row) {
    if (y >= 18 * row + 54 && y <= 18 * row + 69) return row;
  }
  for (int row = 7; row <= 13; ++row) {
    if (y >= 18 * row + 125 && y <= 18 * row + 141) return row;
  }
  return 0;
}
// In the upper part the points start on the first line that selects the row, in the lower part one
// line below it: row 7 is selected from 251 on but written at 252.
int PointsY(int row) {
  return row <= 6 ? 18 * row + 54 : 18 * row + 126;
}

// What five dice score in a row, by the rules as the sheet's labels state them.
int ExpectedPoints(const std::array<int, 5>& dice, int row) {
  // Indexed by face value, so slot 0 stays empty and the searches below start at slot 1.
  std::array<int, 7> count{};
  int sum = 0;
  for (const int value : dice) {
    ++count[static_cast<std::size_t>(value)];
    sum += value;
  }
  const int most = *std::max_element(count.begin() + 1, count.end());
  const auto has_run = [&](int from, int to) {
    for (int face = from; face <= to; ++face) {
      if (count[static_cast<std::size_t>(face)] == 0) return false;
    }
    return true;
  };
  // Counts faces that occur exactly twice. 3 3 3 5 5 gives most 3 and pairs 1 and scores 25 in row
  // 9, while 4 4 4 4 4 gives most 5 and pairs 0 and scores nothing there.
  const int pairs = static_cast<int>(std::count(count.begin() + 1, count.end(), 2));
  switch (row) {
    case 7:
      return most >= 3 ? sum : 0;
    case 8:
      return most >= 4 ? sum : 0;
    case 9:
      return most == 3 && pairs == 1 ? 25 : 0;
    case 10:
      // A longer run counts too: 1 2 3 4 5 contains 1 to 4 and scores 30 here as well as 40 in row
      // 11.
      return has_run(1, 4) || has_run(2, 5) || has_run(3, 6) ? 30 : 0;
    case 11:
      return has_run(1, 5) || has_run(2, 6) ? 40 : 0;
    case 12:
      return most == 5 ? 50 : 0;
    case 13:
      return sum;
    default:
      // Rows 1 to 6 score their own face only: 3 3 3 1 5 in row 3 gives 3 * 3 = 9.
      return count[static_cast<std::size_t>(row)] * row;
  }
}

bool AnyOf(const Screen& screen, const Rect& r, Colour colour) {
  for (int y = r.y1; y <= r.y2; ++y) {
    for (int x = r.x1; x <= r.x2; ++x) {
      if (screen.At(x, y) == colour) return true;
    }
  }
  return false;
}

// Pads on the left to four characters, so 25 becomes two blanks and "25". The sheet's numbers are
// looked for in this form, blanks included.
std::string FourWide(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%4d", number);
  return text;
}

// Bytes the allocator hands out right now.
std::size_t AllocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

// What the program should show and hold, kept by the player alone.
struct Model {
  Shown shown = Shown::kMenu;
  // One character per row, with row n at index n - 1: '0' is free and '1' is used.
  std::string used_rows = std::string(13, '0');
  // '1' marks a die that the next throw rolls and '0' one that is held, so five ones mean that all
  // dice are rolled.
  std::string hold_mask = "11111";
  int throw_count = 0;
  int upper_sum = 0;
  int lower_sum = 0;
  bool scored = false;        // whether this game posted a row yet
  std::array<int, 5> dice{};  // as the screen showed them after the last throw
  int help_page = 1;
  // Counted over the whole session. NewGame leaves it alone, as the machine's own count is not
  // reset between games either.
  int beeps = 0;

  // The bonus of 35 starts at 63: a sum of 62 stays 62, while 63 becomes 98.
  int UpperTotal() const { return upper_sum > 62 ? upper_sum + 35 : upper_sum; }
  // The dice keep their old values. That does no harm, as the first throw of a game rolls all five
  // and so replaces each of them.
  void NewGame() {
    shown = Shown::kGame;
    used_rows = std::string(13, '0');
    hold_mask = "11111";
    throw_count = 0;
    upper_sum = lower_sum = 0;
    scored = false;
  }
};

// Ends the run at the first fault; the fault itself went to the test's report.
struct StopPlay {};

// The mouse driver the program talks to: it passes every request on to the
// machine's scripted mouse and, whenever a new wait begins, judges what the
// last click did and makes up the next one.
class RandomPlayer : public MouseDriver {
 public:
  RandomPlayer(ScriptedMouseDriver& mouse, std::uint32_t seed, long clicks)
      : mouse_(mouse), seed_(seed), clicks_wanted_(clicks), random_(seed) {}

  // Must be called before the program first waits for the mouse, since that wait already uses the
  // machine. It is a separate step because the player is part of the machine, and the program can
  // only be built once the machine exists.
  void Attach(Program& program, MemoryMachine& machine) {
    program_ = &program;
    machine_ = &machine;
  }

  // The whole test is driven from here, inside the program's own polling of the mouse. Forwarding
  // comes last, so the request that opened the wait already meets the newly queued click.
  void Interrupt(MouseRegisters& registers) override {
    // A button-state request with the script used up opens a new wait: the
    // last click has been fully acted on.
    if (registers.ax == 5 && mouse_.steps_left() == 0) {
      // The first wait follows start-up, when there is no click to judge yet.
      if (clicks_made_ > 0) Judge();
      // Comes after Judge, because the depth is filed under the screen now shown and Judge has
      // just brought that up to date.
      CheckStackDepth(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
      if (clicks_made_ == kWarmUpClicks) memory_after_warm_up_ = AllocatedBytes();
      if (clicks_made_ == clicks_wanted_) {
        memory_at_end_ = AllocatedBytes();
        // Closing the window takes the place of a further click, so the number of clicks made ends
        // at the number asked for.
        mouse_.CloseWindow();
      } else {
        MakeClick();
      }
    }
    mouse_.Interrupt(registers);
  }

  long clicks_made() const { return clicks_made_; }
  long clicks_on(Shown shown) const { return clicks_on_[static_cast<std::size_t>(shown)]; }
  long games_finished() const { return games_finished_; }
  long throws() const { return throws_; }
  long rows_scored() const { return rows_scored_; }
  // The two sizes are made signed before the subtraction; unsigned, a session that gave memory
  // back would appear as a huge growth.
  long memory_growth() const {
    return static_cast<long>(memory_at_end_) - static_cast<long>(memory_after_warm_up_);
  }

 private:
  static constexpr long kWarmUpClicks = 20'000;

  // The exception is needed to get out: a fatal assertion only returns from its own function, and
  // the program would play on. before_ names the screen on which the click was made, even if the
  // model has moved on since.
  [[noreturn]] void Fail(const std::string& what) {
    ADD_FAILURE() << "random play, seed " << seed_ << " (KWIBO_RANDOM_PLAY_SEED), click "
                  << clicks_made_ << " at (" << x_ << "," << y_ << ") on the "
                  << Name(before_.shown) << ": " << what;
    throw StopPlay{};
  }
  void Require(bool ok, const char* what) {
    if (!ok) Fail(what);
  }

  int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }
  bool Chance(double p) { return std::uniform_real_distribution(0.0, 1.0)(random_) < p; }
  void Inside(const Rect& r) {
    x_ = Between(r.x1, r.x2);
    y_ = Between(r.y1, r.y2);
  }
  // Anywhere, beyond the screen too; the driver holds the pointer in its range.
  void Anywhere() {
    x_ = Between(-20, 660);
    y_ = Between(-20, 500);
  }
  // Uses the driver's current range, as Judge later demands that the program saw exactly x_ and
  // y_.
  void ClampToRange() {
    x_ = std::clamp(x_, mouse_.min_x(), mouse_.max_x());
    y_ = std::clamp(y_, mouse_.min_y(), mouse_.max_y());
  }

  void ChooseOnMenu() {
    do {
      // Each chance applies to what the earlier ones left over: 55% play, 0.45 * 0.3 = 13.5% help,
      // 12.6% info and 18.9% anywhere, before any retry.
      if (Chance(0.55)) {
        Inside(kPlay);
      } else if (Chance(0.3)) {
        Inside(kHelp);
      } else if (Chance(0.4)) {
        Inside(kInfo);
      } else {
        Anywhere();
      }
      // Clamped inside the loop, so that the place tested against "EINDE" is the place that will
      // be clicked.
      ClampToRange();
    } while (kEinde.Contains(x_, y_));  // "EINDE" would end the session early
  }
  void ChooseInGame() {
    // One number picks the kind of click: 30% throw, 22% the dice, 33% the sheet, 0.3% stop and
    // 14.7% anywhere. Stopping has to stay rare, as a game needs 13 scored rows to reach its end
    // and the test expects more than 100 finished games.
    const double p = std::uniform_real_distribution(0.0, 1.0)(random_);
    if (p < 0.30) {
      Inside(kThrow);
    } else if (p < 0.52) {
      Inside({414, 76, 630, 110});  // the dice row and a little around it
    } else if (p < 0.85) {
      x_ = Between(5, 345);
      // Holds row numbers as raw character values 1 to 13, not as digits.
      std::string free_rows;
      for (int row = 1; row <= 13; ++row) {
        if (model_.used_rows[static_cast<std::size_t>(row - 1)] == '0') free_rows += char(row);
      }
      if (!free_rows.empty() && Chance(0.7)) {
        const int row =
            free_rows[static_cast<std::size_t>(Between(0, static_cast<int>(free_rows.size()) - 1))];
        // Reaches a little beyond the row on both sides. For row 1 this gives y 69 to 90, which
        // takes in the dead lines and the first line of row 2.
        y_ = PointsY(row) + Between(-3, 18);
      } else {
        y_ = Between(65, 437);
      }
    } else if (p < 0.853) {
      Inside(kStop);
    } else {
      Anywhere();
    }
  }
  void ChooseInDialog() {
    if (Chance(0.45)) {
      Inside(kYes);
    } else if (Chance(0.35)) {
      Inside(kNo);
    } else {
      // The box is wider than the range 220 to 420 the pointer has here, so clicks beyond it are
      // pulled onto the dialog's edge.
      Inside({215, 150, 425, 285});  // the dialog, its outlines and beyond
    }
  }
  void ChooseInHelp() {
    // Next gets 0.7 * 0.5 = 35% against 30% for previous, so play drifts toward the last page as
    // well as beeping at the first.
    if (Chance(0.3)) {
      Inside(kPrevious);
    } else if (Chance(0.5)) {
      Inside(kNext);
    } else if (Chance(0.3)) {
      Inside(kMenuButton);
    } else {
      Anywhere();
    }
  }

  void MakeClick() {
    switch (model_.shown) {
      case Shown::kMenu:
        ChooseOnMenu();
        break;
      case Shown::kGame:
        ChooseInGame();
        break;
      case Shown::kDialog:
        ChooseInDialog();
        break;
      case Shown::kHelp:
        ChooseInHelp();
        break;
      case Shown::kInfo:
        // Any click leaves the info screen, so the place does not matter.
        Anywhere();
        break;
    }
    ClampToRange();
    // Judge updates model_ and still needs to know what the click met, so the state is copied
    // before the click is queued.
    before_ = model_;
    ++clicks_on_[static_cast<std::size_t>(model_.shown)];
    generation_before_ = machine_->screen().generation();
    // Tones are counted per click, unlike the beeps, which add up over the session.
    machine_->ClearTones();
    mouse_.Click(x_, y_);
    ++clicks_made_;
  }

  // Screens never nest: every wait of a screen starts at the same stack depth.
  void CheckStackDepth(std::uintptr_t frame) {
    // Zero means that this screen has not waited yet; its first wait sets the mark for the later
    // ones. The stack grows downward, so a positive difference in the report means deeper. The
    // test relies on each screen polling the mouse through one path of calls.
    std::uintptr_t& first = depth_[static_cast<std::size_t>(model_.shown)];
    if (first == 0) first = frame;
    if (frame != first) {
      Fail(std::string("the ") + Name(model_.shown) + " waits " +
           std::to_string(static_cast<long>(first) - static_cast<long>(frame)) +
           " bytes deeper in the stack than at its first wait");
    }
  }

  // -------- judging the last click --------

  void Judge() {
    const Mouse& mouse = program_->mouse;
    // Checked first, as everything after it is judged by x_ and y_.
    Require(mouse.MouseX == x_ && mouse.MouseY == y_, "the click was seen somewhere else");
    // Taken from before_, because JudgeGame raises the model's throw count. A fourth throw is
    // refused and has to be silent.
    const bool tones_expected =
        before_.shown == Shown::kGame && kThrow.Contains(x_, y_) && before_.throw_count < 3;
    switch (before_.shown) {
      case Shown::kMenu:
        JudgeMenu();
        break;
      case Shown::kGame:
        JudgeGame();
        break;
      case Shown::kDialog:
        JudgeDialog();
        break;
      case Shown::kHelp:
        JudgeHelp();
        break;
      case Shown::kInfo:
        model_.shown = Shown::kMenu;
        break;
    }
    if (!tones_expected) Require(machine_->tones().empty(), "a click sounded tones");
    Require(machine_->beeps() == model_.beeps, "the beeps do not add up");
    Require(mouse_.cursor_visible(), "the cursor is hidden while the program waits");
    CheckScreenShown();
    // The dialog appears over a finished game whose sums are still held, so they are checked there
    // too.
    if (model_.shown == Shown::kGame || model_.shown == Shown::kDialog) CheckGameState();
  }

  void NothingChanged() {
    Require(machine_->screen().generation() == generation_before_,
            "a click that hits nothing redrew the screen");
  }

  void JudgeMenu() {
    if (kPlay.Contains(x_, y_)) {
      model_.NewGame();
    } else if (kHelp.Contains(x_, y_)) {
      model_.shown = Shown::kHelp;
      model_.help_page = 1;
    } else if (kInfo.Contains(x_, y_)) {
      model_.shown = Shown::kInfo;
    } else {
      // Clicks on "EINDE" do not get here, as ChooseOnMenu picks another place for them.
      NothingChanged();
    }
  }

  void JudgeDialog() {
    if (kYes.Contains(x_, y_)) {
      model_.NewGame();
    } else if (kNo.Contains(x_, y_)) {
      model_.shown = Shown::kMenu;
    } else {
      NothingChanged();
    }
  }

  void JudgeHelp() {
    // A step to page 0 or 5 has to beep and leave both the page and the screen alone.
    const auto turn = [&](int step) {
      const int page = model_.help_page + step;
      if (page < 1 || page > 4) {
        ++model_.beeps;
        NothingChanged();
      } else {
        model_.help_page = page;
      }
    };
    if (kPrevious.Contains(x_, y_))
      turn(-1);
    else if (kNext.Contains(x_, y_))
      turn(+1);
    else if (kMenuButton.Contains(x_, y_))
      model_.shown = Shown::kMenu;
    else
      NothingChanged();
    if (model_.shown == Shown::kHelp) {
      Require(program_->help_page == model_.help_page, "the help viewer is on another page");
    }
  }

  void JudgeGame() {
    const GameState& state = program_->game;
    if (kThrow.Contains(x_, y_)) {
      if (before_.throw_count == 3) return NothingChanged();
      ++model_.throw_count;
      ++throws_;
      Require(machine_->tones().size() == std::size_t{kThrowTones},
              "a throw did not play 25 tones");
      for (int die = 1; die <= 5; ++die) {
        const auto i = static_cast<std::size_t>(die - 1);
        const int shown = ReadDie(machine_->screen(), 42 * die + 376, 80);
        Require(shown >= 1 && shown <= 6, "a die shows no readable face");
        // The thrown values cannot be predicted, so the model takes them from the screen. Only a
        // held die has a known value, and it must be compared before the new reading replaces it.
        if (model_.hold_mask[i] == '0') Require(shown == model_.dice[i], "a held die changed");
        model_.dice[i] = shown;
        // DiceString holds the face values as raw bytes, not as digits. The size is tested first,
        // so the index is valid.
        Require(state.DiceString.size() == 5 &&
                    static_cast<unsigned char>(state.DiceString[i]) == shown,
                "DiceString differs from the dice on the screen");
      }
    } else if (kStop.Contains(x_, y_)) {
      model_.shown = Shown::kMenu;
    } else if (kSheet.Contains(x_, y_) && before_.throw_count >= 1) {
      // Before the first throw of a turn the sheet and the dice do not react, and such clicks end
      // up in NothingChanged below.
      const int row = RowAt(y_);
      if (row == 0 || model_.used_rows[static_cast<std::size_t>(row - 1)] == '1') {
        return NothingChanged();
      }
      Score(row);
    } else if (kDiceRow.Contains(x_, y_) && before_.throw_count >= 1) {
      // Dice start every 42 pixels and are 27 wide. x 444 gives 26, the last column of die 1; x
      // 445 gives 27 and falls in the gap; x 460 gives 42 and so die 2.
      const int die = (x_ - 418) % 42 <= 26 ? (x_ - 418) / 42 + 1 : 0;
      if (die == 0 || die > 5) return NothingChanged();
      // A reference into the mask, so the toggle changes the model itself and a second click on
      // the same die undoes the first.
      char& mark = model_.hold_mask[static_cast<std::size_t>(die - 1)];
      mark = mark == '1' ? '0' : '1';
      const Colour outline = mark == '0' ? vga::kRed : vga::kBlue;
      const int left = 42 * die + 376;
      Require(machine_->screen().At(left, 80) == outline &&
                  machine_->screen().At(left + 26, 106) == outline,
              "a die's outline does not show whether it is held");
    } else {
      NothingChanged();
    }
  }

  void Score(int row) {
    const Screen& screen = machine_->screen();
    const GlyphTable& glyphs = program_->glyphs;
    // Worked out from the dice of the last throw, which the screen no longer shows: by now the
    // program has put all dice back to six.
    const int points = ExpectedPoints(model_.dice, row);
    (row <= 6 ? model_.upper_sum : model_.lower_sum) += points;
    model_.used_rows[static_cast<std::size_t>(row - 1)] = '1';
    model_.throw_count = 0;
    model_.hold_mask = "11111";
    model_.scored = true;
    ++rows_scored_;
    const int grand_total = model_.UpperTotal() + model_.lower_sum;
    const bool full = model_.used_rows == std::string(13, '1');
    // The dialog covers part of the sheet; everything it leaves visible is read.
    const auto shows = [&](int number, int y) {
      // Numbers are 16 lines high, so with the dialog open those starting at y 139 to 280 may be
      // covered and pass unread. Row 5 at 144 is skipped, while row 4 at 126 ends above the dialog
      // and is still read.
      return full && y + 16 >= 155 && y <= 280
                 ? true
                 : static_cast<bool>(
                       ShowsText(screen, glyphs, FourWide(number), 300, y, 1, 1, vga::kYellow));
    };
    if (!shows(points, PointsY(row)))
      Fail("row " + std::to_string(row) + " does not show " + std::to_string(points) + " points");
    if (row <= 6) {
      Require(shows(model_.upper_sum, 180), "the upper sum is not shown");
      Require(shows(model_.UpperTotal(), 216), "the upper total is not shown");
      Require(shows(model_.UpperTotal(), 396), "the second upper total is not shown");
      if (model_.upper_sum > 62) Require(shows(35, 198), "the bonus is not shown");
    } else {
      Require(shows(model_.lower_sum, 378), "the lower sum is not shown");
    }
    // Below 63 points the bonus field must stay free of yellow. With a full sheet the dialog lies
    // over that field, so the check is left out.
    if (model_.upper_sum <= 62 && !full) {
      Require(!AnyOf(screen, {301, 199, 335, 214}, vga::kYellow), "a bonus is shown below 63");
    }
    Require(shows(grand_total, 414), "the grand total is not shown");
    for (int die = 1; die <= 5; ++die) {
      Require(ReadDie(screen, 42 * die + 376, 80) == 6, "a die shows no six after scoring");
    }
    if (full) {
      model_.shown = Shown::kDialog;
      ++games_finished_;
      Require(ShowsText(screen, glyphs, "U HEEFT" + FourWide(grand_total) + " PUNTEN", 240, 165, 1,
                        1, vga::kYellow),
              "the dialog does not show the total");
    }
  }

  void CheckGameState() {
    const GameState& state = program_->game;
    Require(state.ThrowCount >= 0 && state.ThrowCount <= 3, "ThrowCount left 0 to 3");
    Require(state.ThrowCount == model_.throw_count, "ThrowCount is off");
    Require(state.HoldMask == model_.hold_mask, "HoldMask is off");
    Require(state.UsedRows == model_.used_rows, "UsedRows is off");
    // An entirely free sheet means that a new game may have begun, and then rows used in the last
    // one are rightly free again.
    if (model_.used_rows != std::string(13, '0')) {
      for (std::size_t r = 0; r < 13; ++r) {
        Require(before_.used_rows[r] == '0' || state.UsedRows[r] == '1',
                "a used row became free within a game");
      }
    }
    Require(state.UpperSum == model_.upper_sum, "UpperSum is off");
    Require(state.UpperTotal == model_.UpperTotal(), "UpperTotal or the bonus is off");
    Require(state.LowerSum == model_.lower_sum, "LowerSum is off");
    // Before the first scored row of a game, GrandTotal is not held to the model.
    if (model_.scored) {
      Require(state.GrandTotal == model_.UpperTotal() + model_.lower_sum, "GrandTotal is off");
    }
  }

  // Each screen by a few pixels that only it has, and the frame intact.
  void CheckScreenShown() {
    const Screen& s = machine_->screen();
    Require(s.At(0, 0) == vga::kBlue && s.At(639, 40) == vga::kBlue && s.At(0, 460) == vga::kBlue &&
                s.At(639, 479) == vga::kBlue,
            "the title bars were drawn over");
    const bool menu = s.At(171, 71) == vga::kRed && s.At(171, 311) == vga::kRed &&
                      s.At(11, 71) == vga::kLightGrey;
    // Stays true beneath the dialog, which leaves these two pixels visible. That is why the game
    // must show without the dialog's pixels and the dialog together with the game's.
    const bool game = s.At(11, 71) == vga::kCyan && s.At(401, 381) == vga::kRed;
    const bool dialog = s.At(221, 156) == vga::kDarkGrey && s.At(220, 155) == vga::kLightRed;
    const bool help =
        s.At(11, 431) == vga::kRed && s.At(551, 431) == vga::kRed && s.At(271, 431) == vga::kRed;
    // The dialog confines the pointer to its own box, so this also shows that the full range was
    // restored after it closed.
    const bool range_full = mouse_.min_x() == 0 && mouse_.max_x() == 640 && mouse_.min_y() == 0 &&
                            mouse_.max_y() == 480;
    bool right = false;
    switch (model_.shown) {
      case Shown::kMenu:
        right = menu && range_full;
        break;
      case Shown::kGame:
        right = game && !dialog && range_full;
        break;
      case Shown::kDialog:
        right = game && dialog && mouse_.min_x() == 220 && mouse_.max_x() == 420 &&
                mouse_.min_y() == 155 && mouse_.max_y() == 280;
        break;
      case Shown::kHelp:
        right = help && range_full;
        break;
      case Shown::kInfo:
        // The strip of dice starts with a one at the left edge.
        right = !menu && !game && !help && s.At(10, 238) == vga::kBlue &&
                s.At(11, 239) == vga::kWhite && range_full;
        break;
    }
    if (!right) Fail(std::string("the screen is not the ") + Name(model_.shown));
  }

  ScriptedMouseDriver& mouse_;
  std::uint32_t seed_;
  long clicks_wanted_;
  std::mt19937 random_;
  Program* program_ = nullptr;
  MemoryMachine* machine_ = nullptr;

  Model model_;
  Model before_;
  std::uint64_t generation_before_ = 0;
  int x_ = 0, y_ = 0;
  long clicks_made_ = 0;
  long games_finished_ = 0;
  long throws_ = 0;
  long rows_scored_ = 0;
  std::array<std::uintptr_t, 5> depth_{};
  std::array<long, 5> clicks_on_{};
  std::size_t memory_after_warm_up_ = 0;
  std::size_t memory_at_end_ = 0;
};

// The in-memory machine with the random player between the program and the mouse.
class RandomPlayMachine : public MemoryMachine {
 public:
  // The base class is built before player_, so mouse() can already be handed to it.
  RandomPlayMachine(std::uint32_t seed, long clicks) : player_(mouse(), seed, clicks) {}
  // Puts the player in front of the scripted mouse: the program sends its requests to the player,
  // which passes them on.
  MouseDriver& mouse_driver() override { return player_; }
  RandomPlayer& player() { return player_; }

 private:
  RandomPlayer player_;
};

long FromEnvironment(const char* name, long fallback) {
  const char* text = std::getenv(name);
  // An unset or empty variable gives the fallback. Text that does not start with a number gives 0,
  // as strtol reports it.
  return text != nullptr && *text != '\0' ? std::strtol(text, nullptr, 10) : fallback;
}

TEST(RandomPlay, TwoHundredThousandClicksKeepEveryScreenAndTheSheetRight) {
  const auto seed =
      static_cast<std::uint32_t>(FromEnvironment("KWIBO_RANDOM_PLAY_SEED", kDefaultSeed));
  const long clicks = FromEnvironment("KWIBO_RANDOM_PLAY_CLICKS", kDefaultClicks);
  // The corner font tells every character apart by its ink, so each number on
  // the sheet reads back exactly.
  TempFolder folder;
  std::string font(9, '\0');
  for (const std::string& glyph : CornerGlyphs()) font += glyph;
  folder.Write(kFontFileName, font);
  RandomPlayMachine machine(seed, clicks);
  Program program(machine);
  // Has to come before StartUp, which may be the first to reach a wait.
  machine.player().Attach(program, machine);

  const auto start = std::chrono::steady_clock::now();
  // Starts at -1, so the check for 0 at the end passes only if RunScreens has returned that value.
  int status = -1;
  try {
    ASSERT_FALSE(StartUp(program).has_value()) << "start-up should lead to the main menu";
    status = RunScreens(program);
  } catch (const StopPlay&) {
    // Thrown by the player from deep inside the program's mouse polling; it unwinds through
    // RunScreens to this point.
    return;  // the fault is reported already
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const RandomPlayer& player = machine.player();
  std::printf(
      "random play, seed %u: %ld clicks, %ld throws, %ld rows scored, %ld games "
      "finished, memory growth %ld bytes, %.1f s\n",
      seed, player.clicks_made(), player.throws(), player.rows_scored(), player.games_finished(),
      player.memory_growth(), seconds);

  for (const Shown shown :
       {Shown::kMenu, Shown::kGame, Shown::kDialog, Shown::kHelp, Shown::kInfo}) {
    std::printf("  %ld clicks on the %s\n", player.clicks_on(shown), Name(shown));
  }
  // A session that ended early, by whatever way out, would fall short here.
  EXPECT_EQ(player.clicks_made(), clicks) << "seed " << seed;
  // Closing the window at the end leaves as "EINDE" does.
  EXPECT_EQ(status, 0) << "seed " << seed;
  EXPECT_EQ(machine.printed_lines(),
            (std::vector<std::string>{"Adios: tot de volgende keer !!!", ""}));
  EXPECT_TRUE(machine.error_lines().empty());
  EXPECT_GT(player.games_finished(), 100) << "too few games reached their end";
  // The first sample is taken after 20,000 clicks. Above 40,000, more than as many again lie
  // between the two samples; in a session too short for the first sample it would stay 0, and the
  // growth would be the whole heap.
  if (clicks > 40'000) {
    EXPECT_LT(player.memory_growth(), 64 * 1024) << "memory grew, seed " << seed;
  }
}

}  // namespace
}  // namespace kwibo::testing
