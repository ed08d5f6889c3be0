/*
 * Turns a replay into one self-checking string of bytes and back, and moves it to and from disk.
 * Encode writes a magic, the header, three lists and a stream of frame entries, then a SHA-256 of
 * everything before it. Decode checks size, magic and digest before it parses, and the game
 * version before the rest of the header. Fields carry no names, so a change to the writing side
 * needs its match on the reading side. A right digest does not prove sensible values, so counts
 * and ranges are checked as they are read.
 */
#include "app/replay/ReplayFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string_view>
#include <type_traits>
#include <variant>

#include "app/replay/ReplayBytes.h"
#include "platform/crypto/Sha256.h"
#include "platform/files/Files.h"

namespace vel::replay_file {

namespace {

using replay_bytes::Reader;
using replay_bytes::Writer;

// Decode skips MAGIC.size() bytes for either form, so both magics must stay the same length.
constexpr std::string_view MAGIC = "VELRPLY2";
// The same but for the script's changes of the run, which it cannot hold.
constexpr std::string_view MAGIC_WITHOUT_CHANGES = "VELRPLY1";
constexpr std::size_t DIGEST_BYTES = 32;
// These limits are applied on reading only; a run that comes to record more needs them raised, or
// its file will be refused.
constexpr std::size_t MAX_VERSION_BYTES = 64;
constexpr std::size_t MAX_VALUES = 1024;
constexpr std::size_t MAX_KEY_BYTES = 256;
constexpr std::size_t MAX_TEXT_BYTES = 4096;
constexpr std::size_t MAX_LIST = 4096;
constexpr std::size_t MAX_EVENTS_A_FRAME = 256;
constexpr int MAX_SCREEN_SIDE = 16384;

// QUICK_FRAME is a window's common frame: no input, its time in whole
// nanoseconds, written as the change from the frame before (zigzag varint).
enum Entry : std::uint8_t { END = 0, FRAME = 1, SAME_FRAMES = 2, CHECK = 3, QUICK_FRAME = 4 };
// The byte ahead of a FRAME's time. Like the Entry numbers these stand in kept files, so they must
// not be renumbered.
enum TimeForm : std::uint8_t { RAW = 0, NANOSECONDS = 1, AS_BEFORE = 2 };
// About 1,100 seconds. Values below it take at most six varint bytes, still fewer than a raw
// double.
constexpr std::uint64_t MAX_NANOSECONDS = std::uint64_t{1} << 40;

// A window's frame times are whole nanoseconds of its counter: four bytes
// instead of eight, where that gives back the very same double.
bool AsNanoseconds(double seconds, std::uint64_t& ns) {
  // Written as a negation so that NaN is refused too; the upper bound keeps llround within range.
  if (!(seconds >= 0) || seconds * 1e9 >= static_cast<double>(MAX_NANOSECONDS)) return false;
  ns = static_cast<std::uint64_t>(std::llround(seconds * 1e9));
  // A frame of 16683412 ns comes back exactly, but 1.0 / 60.0 rounds to 16666667 ns, which gives
  // another double, so it is stored raw.
  return static_cast<double>(ns) / 1e9 == seconds;
}

void WriteSeconds(Writer& w, double seconds, double before) {
  std::uint64_t ns = 0;
  // Tried first because it costs one byte in all, against nine for RAW. Bits are compared, not
  // values, so 0.0 and -0.0 count as different.
  if (std::bit_cast<std::uint64_t>(seconds) == std::bit_cast<std::uint64_t>(before)) {
    w.U8(AS_BEFORE);
  } else if (AsNanoseconds(seconds, ns)) {
    w.U8(NANOSECONDS);
    w.Varint(ns);
  } else {
    w.U8(RAW);
    w.F64(seconds);
  }
}

// The caller must pass the same time before as the writer had, or AS_BEFORE gives a wrong time:
// the last frame's seconds, or -1 ahead of the first.
double ReadSeconds(Reader& r, double before) {
  switch (r.U8()) {
    case AS_BEFORE:
      return before;
    case RAW:
      return r.F64();
    case NANOSECONDS:
      return static_cast<double>(r.Count(MAX_NANOSECONDS)) / 1e9;
    default:
      r.Count(0);  // fails the reader on any form it does not know
      return 0;
  }
}

// Asked by both WriteEvent and ReadEvent, so they agree on which kinds are followed by
// coordinates.
bool CarriesPosition(InputEvent::Kind kind) {
  using K = InputEvent::Kind;
  return kind == K::TOUCH_DOWN || kind == K::TOUCH_MOVE || kind == K::TOUCH_UP;
}

void WriteEvent(Writer& w, const ReplayEvent& e) {
  w.U8(static_cast<std::uint8_t>(e.kind));
  if (CarriesPosition(e.kind)) {
    w.F32(e.x);
    w.F32(e.y);
  } else if (e.kind == InputEvent::Kind::RESIZE) {
    w.Varint(static_cast<std::uint64_t>(e.width));
    w.Varint(static_cast<std::uint64_t>(e.height));
  }
}

bool ReadEvent(Reader& r, ReplayEvent& e) {
  const std::uint8_t kind = r.U8();
  // Takes RESIZE as the highest kind; one added after it would be refused here until this bound
  // moves.
  if (kind > static_cast<std::uint8_t>(InputEvent::Kind::RESIZE)) return false;
  e.kind = static_cast<InputEvent::Kind>(kind);
  if (CarriesPosition(e.kind)) {
    e.x = r.F32();
    e.y = r.F32();
    if (!std::isfinite(e.x) || !std::isfinite(e.y)) return false;
  } else if (e.kind == InputEvent::Kind::RESIZE) {
    e.width = static_cast<int>(r.Count(MAX_SCREEN_SIDE));
    e.height = static_cast<int>(r.Count(MAX_SCREEN_SIDE));
  }
  // Reads past the end give zeros, which pass the checks above, so the reader's own flag has the
  // last word.
  return !r.Failed();
}

// The variant's index is the value's type on disk.
void WriteValue(Writer& w, const SaveValue& value) {
  w.U8(static_cast<std::uint8_t>(value.index()));
  std::visit(
      [&w](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        // One branch runs for each value. A type added to SaveValue without a branch here would
        // leave its type byte with no value behind it.
        if constexpr (std::is_same_v<T, std::int32_t>) w.U32(static_cast<std::uint32_t>(v));
        if constexpr (std::is_same_v<T, std::int64_t>) w.U64(static_cast<std::uint64_t>(v));
        if constexpr (std::is_same_v<T, std::uint64_t>) w.U64(v);
        if constexpr (std::is_same_v<T, float>) w.F32(v);
        if constexpr (std::is_same_v<T, bool>) w.U8(v ? 1 : 0);
        if constexpr (std::is_same_v<T, std::string>) w.Text(v);
        if constexpr (std::is_same_v<T, glm::vec3>) {
          w.F32(v.x);
          w.F32(v.y);
          w.F32(v.z);
        }
        if constexpr (std::is_same_v<T, BoolList>) {
          w.Varint(v.size());
          for (bool b : v) w.U8(b ? 1 : 0);
        }
      },
      value);
}

bool ReadValue(Reader& r, SaveValue& value) {
  // These numbers repeat the order of SaveValue's alternatives by hand; reordering the variant
  // would give values in kept files another type.
  switch (r.U8()) {
    case 0:
      value = static_cast<std::int32_t>(r.U32());
      break;
    case 1:
      value = static_cast<std::int64_t>(r.U64());
      break;
    case 2:
      value = r.U64();
      break;
    case 3:
      value = r.F32();
      break;
    case 4: {
      const std::uint8_t b = r.U8();
      // A lone bool must be exactly 0 or 1, while in the list below any byte but 0 counts as true.
      if (b > 1) return false;
      value = b == 1;
      break;
    }
    case 5:
      value = r.Text(MAX_TEXT_BYTES);
      break;
    case 6: {
      glm::vec3 v;
      v.x = r.F32();
      v.y = r.F32();
      v.z = r.F32();
      value = v;
      break;
    }
    case 7: {
      BoolList list(r.Count(MAX_LIST));
      for (std::size_t i = 0; i < list.size(); ++i) list[i] = r.U8() != 0;
      value = std::move(list);
      break;
    }
    default:
      return false;
  }
  return !r.Failed();
}

// Writes a run's first frame as QUICK_FRAME or FRAME and the rest as SAME_FRAMES. Checks go in
// right behind their frames, since ReadFrames accepts one only for the frame it has just read.
// They must be in frame order, because the cursor over them only moves forward.
void WriteFrames(Writer& w, const Replay& replay) {
  // Below zero means no frame has been written yet, which keeps the first one from being a
  // QUICK_FRAME with nothing to differ from.
  double before = -1;
  std::uint64_t beforeNs = 0;
  std::size_t check = 0;
  std::uint64_t frame = 0;
  auto checksUpTo = [&](std::uint64_t last) {
    for (; check < replay.checks.size() && replay.checks[check].frame <= last; ++check) {
      w.U8(CHECK);
      w.Varint(replay.checks[check].frame);
      w.U64(replay.checks[check].checksum);
    }
  };
  for (const ReplayFrames& run : replay.frames) {
    // A check splits a run so it stands right after its frame.
    std::uint32_t left = run.count;
    bool first = true;
    while (left > 0) {
      // Ten frames starting at frame 20 with a check at 23 give a take of 4: the first frame,
      // SAME_FRAMES 3, the CHECK, then SAME_FRAMES 6 on the next pass.
      std::uint32_t take = left;
      if (check < replay.checks.size() && replay.checks[check].frame >= frame &&
          replay.checks[check].frame < frame + left)
        take = static_cast<std::uint32_t>(replay.checks[check].frame - frame + 1);
      std::uint64_t ns = 0;
      // A difference needs whole nanoseconds on both sides; if either time is not, the frame is
      // written as a full FRAME.
      if (first && run.eventCount == 0 && before >= 0 && AsNanoseconds(run.seconds, ns) &&
          AsNanoseconds(before, beforeNs)) {
        const auto change = static_cast<std::int64_t>(ns) - static_cast<std::int64_t>(beforeNs);
        w.U8(QUICK_FRAME);
        // Zigzag keeps small changes of either sign short: 3 becomes 6 and -3 becomes 5, and
        // changes from -64 to 63 fit in one byte.
        w.Varint(static_cast<std::uint64_t>(change < 0 ? -2 * change - 1 : 2 * change));
        before = run.seconds;
        // The first frame is already written, so only the others are counted; a count of zero is
        // left out because the reader refuses it.
        if (take > 1) {
          w.U8(SAME_FRAMES);
          w.Varint(take - 1);
        }
        first = false;
      } else if (first) {
        w.U8(FRAME);
        // Must come before the update of the time before, or each frame would look the same as its
        // predecessor.
        WriteSeconds(w, run.seconds, before);
        before = run.seconds;
        w.Varint(run.eventCount);
        for (const ReplayEvent& e : replay.EventsOf(run)) WriteEvent(w, e);
        if (take > 1) {
          w.U8(SAME_FRAMES);
          w.Varint(take - 1);
        }
        first = false;
      } else {
        w.U8(SAME_FRAMES);
        w.Varint(take);
      }
      frame += take;
      left -= take;
      // At least one frame has been taken by now, so frame - 1 is the last one written and cannot
      // wrap.
      checksUpTo(frame - 1);
    }
  }
  checksUpTo(UINT64_MAX);
  w.U8(END);
}

// Rebuilds runs, events and checks entry by entry, and gives up at the first that does not fit
// what came before. The local count is of single frames, not of runs.
bool ReadFrames(Reader& r, Replay& replay) {
  std::uint64_t frames = 0;
  while (true) {
    switch (r.U8()) {
      case END:
        // A reader that has run out returns 0, which is also END, so the flag tells a real end
        // from a cut stream. At least one frame must lie after the run's start frame.
        return !r.Failed() && frames > replay.runStartFrame;
      case FRAME: {
        ReplayFrames run;
        // A first frame that claims the time before gets -1 here and is refused on the next line.
        run.seconds = ReadSeconds(r, replay.frames.empty() ? -1.0 : replay.frames.back().seconds);
        if (!std::isfinite(run.seconds) || run.seconds < 0) return false;
        // Not stored in the file: it follows from how many events have been read so far.
        run.firstEvent = static_cast<std::uint32_t>(replay.events.size());
        run.eventCount = static_cast<std::uint32_t>(r.Count(MAX_EVENTS_A_FRAME));
        // The same limit bounds the events of the whole replay, beside the 256 allowed in one
        // frame.
        if (replay.events.size() + run.eventCount > MAX_FRAMES) return false;
        for (std::uint32_t i = 0; i < run.eventCount; ++i) {
          if (!ReadEvent(r, replay.events.emplace_back())) return false;
        }
        replay.frames.push_back(run);
        ++frames;
        break;
      }
      case QUICK_FRAME: {
        std::uint64_t beforeNs = 0;
        if (replay.frames.empty() || !AsNanoseconds(replay.frames.back().seconds, beforeNs)) return false;
        const std::uint64_t zigzag = r.Count(2 * MAX_NANOSECONDS);
        // Undoes the zigzag: 5 gives 2 * -1 - 1 = -3. The unsigned last term makes the whole
        // expression unsigned, so a negative change is held wrapped, and the sum on the next line
        // wraps back to the right signed value.
        const auto change = static_cast<std::int64_t>(zigzag >> 1) * ((zigzag & 1) ? -1 : 1) - (zigzag & 1);
        const std::int64_t ns = static_cast<std::int64_t>(beforeNs) + change;
        // Keeps the time within what AsNanoseconds accepts, so the next quick frame can build on
        // it.
        if (ns < 0 || ns >= static_cast<std::int64_t>(MAX_NANOSECONDS)) return false;
        replay.frames.push_back(
            {static_cast<double>(ns) / 1e9, 1, static_cast<std::uint32_t>(replay.events.size()), 0});
        ++frames;
        break;
      }
      case SAME_FRAMES: {
        const std::uint64_t more = r.Count(MAX_FRAMES);
        // There must be a frame to repeat, and the total is checked before the run's 32-bit count
        // grows.
        if (replay.frames.empty() || more == 0 || frames + more > MAX_FRAMES) return false;
        ReplayFrames& last = replay.frames.back();
        // Frames with input stand alone; the frames after them start a run of their own.
        if (last.eventCount > 0) {
          // After a frame with two events, SAME_FRAMES 5 adds a run of five without input, the
          // same split AddFrames makes; extending the run would break the rule that input stands
          // in a single frame.
          replay.frames.push_back({last.seconds, static_cast<std::uint32_t>(more),
                                   static_cast<std::uint32_t>(replay.events.size()), 0});
        } else {
          last.count += static_cast<std::uint32_t>(more);
        }
        frames += more;
        break;
      }
      case CHECK: {
        ReplayCheck c;
        c.frame = static_cast<std::uint32_t>(r.Count(MAX_FRAMES));
        c.checksum = r.U64();
        // Frames count from zero, so after 24 frames only a check for frame 23 fits.
        if (frames == 0 || c.frame != frames - 1) return false;
        replay.checks.push_back(c);
        break;
      }
      default:
        return false;
    }
    // Tested after each entry, since a failed read leaves plausible zeros. The frame limit here
    // also covers FRAME and QUICK_FRAME, which add one without looking.
    if (r.Failed() || frames > MAX_FRAMES) return false;
  }
}

}  // namespace

std::vector<std::uint8_t> Encode(const Replay& replay) {
  Writer w;
  // Stands without a length ahead of it, so Decode can compare it before a reader exists.
  w.bytes.assign(MAGIC.begin(), MAGIC.end());
  w.Text(replay.gameVersion);
  w.U64(static_cast<std::uint64_t>(replay.clocks.frameCount));
  w.F64(replay.clocks.unscaledTime);
  w.F64(replay.clocks.realtimeSinceStartup);
  w.F64(replay.clocks.time);
  w.F64(replay.clocks.utcSeconds);
  w.Varint(static_cast<std::uint64_t>(replay.screenWidth));
  w.Varint(static_cast<std::uint64_t>(replay.screenHeight));
  w.Varint(static_cast<std::uint64_t>(replay.startLevel));
  // Shifted up by one because a varint has no sign: -1 for no held level is stored as 0, level 2
  // as 3.
  w.Varint(static_cast<std::uint64_t>(replay.heldQualityLevel + 1));
  w.Varint(replay.runStartFrame);
  w.U64(replay.randomAtRunStart.seed);
  w.U64(replay.randomAtRunStart.draws);
  w.U8(replay.finished ? 1 : 0);
  w.U64(static_cast<std::uint64_t>(replay.score));
  w.Varint(replay.startValues.size());
  for (const auto& [key, value] : replay.startValues) {
    w.Text(key);
    WriteValue(w, value);
  }
  w.Varint(replay.clockMarks.size());
  for (const ReplayClockMark& mark : replay.clockMarks) {
    w.Varint(mark.frame);
    w.F64(mark.utcSeconds);
  }
  w.Varint(replay.changes.size());
  for (const ReplayChange& made : replay.changes) {
    w.Varint(made.frame);
    w.U8(static_cast<std::uint8_t>(made.change.kind));
    w.Varint(static_cast<std::uint64_t>(made.change.amount));
  }
  WriteFrames(w, replay);
  // Covers the magic as well, and must stay the last step: bytes added later would not be covered.
  const crypto::Sha256Digest digest = crypto::Sha256(w.bytes);
  w.bytes.insert(w.bytes.end(), digest.begin(), digest.end());
  // A member is not moved by a plain return; without the move the whole buffer would be copied.
  return std::move(w.bytes);
}

Result<Replay> Decode(std::span<const std::uint8_t> bytes, const std::string& gameVersion) {
  auto fail = [](std::string why) { return Fail(std::move(why)); };
  if (bytes.size() > MAX_FILE_BYTES) return fail("too large to be a replay");
  // The smaller size keeps the view inside a short or empty input, which then simply fails to
  // match.
  const std::string_view magic(reinterpret_cast<const char*>(bytes.data()),
                               std::min(bytes.size(), MAGIC.size()));
  if (magic != MAGIC && magic != MAGIC_WITHOUT_CHANGES) return fail("not a replay file");
  // Without this the subtraction on the next line could wrap for a file shorter than its digest.
  if (bytes.size() < MAGIC.size() + DIGEST_BYTES) return fail("damaged (cut short)");
  const auto body = bytes.first(bytes.size() - DIGEST_BYTES);
  const crypto::Sha256Digest digest = crypto::Sha256(body);
  if (!std::equal(digest.begin(), digest.end(), bytes.end() - DIGEST_BYTES))
    return fail("damaged (its checksum does not match)");

  // The digest lies outside the reader's span, so AtEnd() at the close means the frames stop
  // exactly where it begins.
  Reader r(body.subspan(MAGIC.size()));
  Replay replay;
  replay.gameVersion = r.Text(MAX_VERSION_BYTES);
  if (r.Failed()) return fail("damaged (no game version)");
  // A replay holds input rather than outcomes, and input played under other rules could lead
  // elsewhere, so the version must match exactly.
  if (replay.gameVersion != gameVersion)
    return fail("recorded by version " + replay.gameVersion + " of the game; this is " + gameVersion);
  // Masking the top bit off keeps the frame count from coming out negative.
  replay.clocks.frameCount = static_cast<long>(r.U64() & INT64_MAX);
  replay.clocks.unscaledTime = r.F64();
  replay.clocks.realtimeSinceStartup = r.F64();
  replay.clocks.time = r.F64();
  replay.clocks.utcSeconds = r.F64();
  replay.screenWidth = static_cast<int>(r.Count(MAX_SCREEN_SIDE));
  replay.screenHeight = static_cast<int>(r.Count(MAX_SCREEN_SIDE));
  replay.startLevel = static_cast<int>(r.Count(1'000'000));
  replay.heldQualityLevel = static_cast<int>(r.Count(100)) - 1;
  replay.runStartFrame = static_cast<std::uint32_t>(r.Count(MAX_FRAMES));
  replay.randomAtRunStart.seed = r.U64();
  replay.randomAtRunStart.draws = r.U64();
  const std::uint8_t finished = r.U8();
  replay.finished = finished == 1;
  replay.score = static_cast<std::int64_t>(r.U64());
  const bool clocksFinite = std::isfinite(replay.clocks.unscaledTime) &&
                            std::isfinite(replay.clocks.realtimeSinceStartup) &&
                            std::isfinite(replay.clocks.time) && std::isfinite(replay.clocks.utcSeconds);
  // One check serves the whole header, as a failed reader goes on giving zeros. A screen side or
  // level of 0 passes Count, so it is refused here.
  if (r.Failed() || finished > 1 || !clocksFinite || replay.screenWidth < 1 || replay.screenHeight < 1 ||
      replay.startLevel < 1)
    return fail("damaged (its header does not add up)");
  // A count that fails sizes the list to zero and skips its loop; the sticky flag then stops the
  // decoding in ReadFrames at the latest.
  replay.startValues.resize(r.Count(MAX_VALUES));
  for (auto& [key, value] : replay.startValues) {
    key = r.Text(MAX_KEY_BYTES);
    if (r.Failed() || key.empty() || !ReadValue(r, value)) return fail("damaged (its start values)");
  }
  // Each mark takes at least nine bytes: a count beyond what is left is a lie.
  replay.clockMarks.resize(r.Count(std::min<std::uint64_t>(MAX_FRAMES, r.Remaining() / 9)));
  for (ReplayClockMark& mark : replay.clockMarks) {
    mark.frame = static_cast<std::uint32_t>(r.Count(MAX_FRAMES));
    mark.utcSeconds = r.F64();
    if (r.Failed() || !std::isfinite(mark.utcSeconds)) return fail("damaged (its clock)");
  }
  // Each change takes at least three bytes.
  if (magic == MAGIC) replay.changes.resize(r.Count(std::min<std::uint64_t>(MAX_FRAMES, r.Remaining() / 3)));
  // Changes must come in frame order, though several may share a frame. With the older magic the
  // list is empty and the loop does nothing.
  std::uint32_t changedBefore = 0;
  for (ReplayChange& made : replay.changes) {
    made.frame = static_cast<std::uint32_t>(r.Count(MAX_FRAMES));
    if (made.frame < changedBefore) return fail("damaged (its scripted changes)");
    changedBefore = made.frame;
    const std::uint8_t kind = r.U8();
    made.change.kind = static_cast<RunChange::Kind>(kind);
    made.change.amount = static_cast<std::int64_t>(r.Count(INT32_MAX));
    if (r.Failed() || kind > static_cast<std::uint8_t>(RunChange::LAST_KIND))
      return fail("damaged (its scripted changes)");
  }
  // Bytes left over after END count as damage too.
  if (!ReadFrames(r, replay) || !r.AtEnd()) return fail("damaged (its frames)");
  return replay;
}

Result<Replay> Read(const std::string& path, const std::string& gameVersion) {
  // The limit goes to the file reader as well, so an oversized file is turned away with the same
  // words Decode uses.
  files::ReadResult file = files::ReadWholeFile(path, MAX_FILE_BYTES);
  switch (file.status) {
    case files::ReadResult::Status::OK:
      return Decode(file.bytes, gameVersion);
    case files::ReadResult::Status::MISSING:
      return Fail("no such file");
    case files::ReadResult::Status::TOO_LARGE:
      return Fail("too large to be a replay");
    default:
      return Fail("cannot be read: " + file.error);
  }
}

Status Write(const std::string& path, const Replay& replay) {
  // The replay is encoded whole in memory first, so its digest goes to disk in the same write.
  return files::WriteFileAtomically(path, Encode(replay));
}

}  // namespace vel::replay_file
