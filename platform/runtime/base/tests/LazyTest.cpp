#include "platform/runtime/base/Lazy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using kantova::runtime::Lazy;

namespace {

std::atomic<int> builds = 0;

struct Slow {
  std::string text;
  std::vector<int> numbers;
};

// Initialised as a constant: nothing runs for it at the program's start.
constinit const Lazy<Slow> kSlow{[] {
  ++builds;
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return Slow{.text = "construido", .numbers = {1, 2, 3}};
}};

std::atomic<int> attempts = 0;
constinit const Lazy<std::string> kFailsOnce{[] {
  if (++attempts == 1) throw std::runtime_error("primera vez");
  return std::string("segunda vez");
}};

const Slow& takesReference(const Slow& slow) { return slow; }

TEST(Lazy, BuildsOnceOnFirstUseFromManyThreadsAndKeepsOneObject) {
  EXPECT_FALSE(kSlow.built());
  EXPECT_EQ(builds, 0);
  std::vector<const Slow*> seen(8, nullptr);
  {
    std::vector<std::jthread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
      threads.emplace_back([&seen, i] { seen[i] = &kSlow.get(); });
  }
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(kSlow.built());
  for (const Slow* slow : seen) EXPECT_EQ(slow, seen.front());
  EXPECT_EQ(&takesReference(kSlow), seen.front());
  EXPECT_EQ(kSlow->text, "construido");
  EXPECT_EQ((*kSlow).numbers.size(), 3U);
  EXPECT_EQ(builds, 1);
}

TEST(Lazy, BuilderThatThrowsIsTriedAgainAtTheNextUse) {
  EXPECT_THROW(kFailsOnce.get(), std::runtime_error);
  EXPECT_FALSE(kFailsOnce.built());
  EXPECT_EQ(kFailsOnce.get(), "segunda vez");
  EXPECT_EQ(&kFailsOnce.get(), &kFailsOnce.get());
  EXPECT_EQ(attempts, 2);
}

}  // namespace
