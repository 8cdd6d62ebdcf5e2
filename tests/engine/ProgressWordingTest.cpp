// The one wording of a running job, as both front ends show it.

#include <gtest/gtest.h>

#include <limits>

#include "engine/base/ProgressWording.h"
#include "tests/support/Locales.h"

using namespace velto;
using namespace std::chrono_literals;

namespace {

// The expected texts use binary units, so each step up is a factor of 1024.
constexpr std::int64_t KiB = 1024;
constexpr std::int64_t MiB = 1024 * KiB;
constexpr std::int64_t GiB = 1024 * MiB;

// The locale is held as a member, so it is in force for the whole body of every test run under it.
// Each test runs once per locale given to INSTANTIATE_TEST_SUITE_P.
class ProgressWordingUnder : public ::testing::TestWithParam<LocaleCase> {
 protected:
  ScopedLocale locale_{GetParam()};
};

// The rows fix the rules. A negative count reads as 0 bytes, and one byte is singular. A size
// under 100 units gets one decimal and from 100 on none. Values are cut, not rounded: GiB - 1
// stays "1023 MiB" instead of becoming "1.0 GiB".
TEST_P(ProgressWordingUnder, Sizes) {
  struct Row {
    std::int64_t bytes;
    const char* text;  // with "." for the user's separator
  };
  const Row rows[] = {
      {-5, "0 bytes"},
      {0, "0 bytes"},
      {1, "1 byte"},
      {1023, "1023 bytes"},
      {KiB, "1.0 KiB"},
      {KiB + KiB / 2, "1.5 KiB"},
      {1457644, "1.3 MiB"},  // 1.39: never rounded up
      {100 * MiB - 1, "99.9 MiB"},
      {100 * MiB, "100 MiB"},
      {GiB - 1, "1023 MiB"},
      {GiB, "1.0 GiB"},
      {1536 * MiB, "1.5 GiB"},
      {5000 * GiB, "4.8 TiB"},
      {std::numeric_limits<std::int64_t>::max(), "7.9 EiB"},
  };
  // Local swaps the "." in the expected text for the locale's separator, so under German "1.5 KiB"
  // is expected as "1,5 KiB".
  for (const Row& row : rows) EXPECT_EQ(ReadableSize(row.bytes), Local(row.text)) << row.bytes;
}

// Under a minute shows seconds, and under an hour shows minutes and seconds. From an hour on it
// shows hours and minutes, with the seconds dropped, and a negative duration reads 0 s. These
// texts carry no decimals, so they skip Local.
TEST_P(ProgressWordingUnder, Durations) {
  struct Row {
    std::chrono::seconds duration;
    const char* text;
  };
  const Row rows[] = {
      {-3s, "0 s"},          {0s, "0 s"},           {59s, "59 s"},
      {60s, "1 min 0 s"},    {125s, "2 min 5 s"},   {3599s, "59 min 59 s"},
      {3600s, "1 h 0 min"},  {3661s, "1 h 1 min"},  {360300s, "100 h 5 min"},
  };
  for (const Row& row : rows) EXPECT_EQ(ReadableDuration(row.duration), row.text) << row.duration.count();
}

// By the rows, JobProgress holds the kind, the name, the current disk, the disk count (0 when
// unknown), the bytes done and the bytes total.
TEST_P(ProgressWordingUnder, Jobs) {
  struct Row {
    const char* name;
    JobProgress progress;
    std::chrono::milliseconds elapsed;
    const char* action;
    const char* disk;
    const char* percent;
    const char* amount;  // "." for the user's separator
    const char* speed;
    const char* timeLeft;
  };
  using K = JobProgress::Kind;
  // Speed is bytes done over elapsed time, and the time left is the remaining bytes over that
  // speed, rounded up. In the long split, 4 MiB in 10 s is 409.6 KiB/s, shown 409. The remaining
  // 3068 MiB then take about 7670 s, shown "2 h 7 min". A total of 0 gives no percent and no "of"
  // part.
  const Row rows[] = {
      {"at the start, no speed yet", {K::Split, "report.doc", 1, 737, 0, 400 * MiB}, 100ms,
       "Splitting report.doc", "Disk 1 of 737", "0%", "0 bytes of 400 MiB", "", ""},
      {"after half a second, a speed but no time", {K::Split, "report.doc", 12, 737, 20 * MiB, 400 * MiB}, 1000ms,
       "Splitting report.doc", "Disk 12 of 737", "5%", "20.0 MiB of 400 MiB", "20.0 MiB/s", ""},
      // 220 MiB at 45 MiB/s is 4.9 s: the time is rounded up, never promised short.
      {"after the first seconds, the time left", {K::Split, "report.doc", 330, 737, 180 * MiB, 400 * MiB}, 4000ms,
       "Splitting report.doc", "Disk 330 of 737", "45%", "180 MiB of 400 MiB", "45.0 MiB/s", "5 s left"},
      {"a long split", {K::Split, "big.iso", 3, 2210, 4 * MiB, 3 * GiB}, 10000ms,
       "Splitting big.iso", "Disk 3 of 2210", "0%", "4.0 MiB of 3.0 GiB", "409 KiB/s", "2 h 7 min left"},
      {"a join without the checksum list counts no disks", {K::Join, "report.doc", 3, 0, 3 * MiB, 10 * MiB}, 3000ms,
       "Joining report.doc", "Disk 3", "30%", "3.0 MiB of 10.0 MiB", "1.0 MiB/s", "7 s left"},
      {"an empty file has no total", {K::Join, "empty", 1, 0, 0, 0}, 5000ms,
       "Joining empty", "Disk 1", "", "0 bytes", "0 bytes/s", ""},
      {"a verify is called a verify", {K::Verify, "report.doc", 2, 4, 5 * MiB, 10 * MiB}, 5000ms,
       "Verifying report.doc", "Disk 2 of 4", "50%", "5.0 MiB of 10.0 MiB", "1.0 MiB/s", "5 s left"},
      {"done", {K::Split, "report.doc", 4, 4, 10 * MiB, 10 * MiB}, 5000ms,
       "Splitting report.doc", "Disk 4 of 4", "100%", "10.0 MiB of 10.0 MiB", "2.0 MiB/s", "0 s left"},
      {"nothing done yet after seconds: no time can be told", {K::Split, "slow", 1, 2, 0, 10}, 4000ms,
       "Splitting slow", "Disk 1 of 2", "0%", "0 bytes of 10 bytes", "0 bytes/s", ""},
  };
  // The percent is cut too: 4 MiB of 3 GiB is about 0.13%, shown "0%".
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ProgressWording words = WordProgress(row.progress, row.elapsed);
    EXPECT_EQ(words.Action(), row.action);
    EXPECT_EQ(words.disk, row.disk);
    EXPECT_EQ(words.percent, row.percent);
    EXPECT_EQ(words.amount, Local(row.amount));
    EXPECT_EQ(words.speed, Local(row.speed));
    EXPECT_EQ(words.timeLeft, row.timeLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ProgressWordingUnder, ::testing::Values(kEnglish, kGerman),
                         [](const ::testing::TestParamInfo<LocaleCase>& info) { return std::string(info.param.name); });

}  // namespace
