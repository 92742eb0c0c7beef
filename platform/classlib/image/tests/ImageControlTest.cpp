#include "platform/classlib/image/ImageControl.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "platform/runtime/window/Control.h"
#include "platform/runtime/window/Window.h"
#include "platform/runtime/window/WindowDescription.h"

namespace kantova::classlib {
namespace {

namespace fs = std::filesystem;
using runtime::ControlKind;

const runtime::WindowDescription kWindow{
    .name = "FOTO$TEST",
    .caption = "Foto",
    .controls = {{.kind = ControlKind::Image, .use = "?Imagen", .at = {.x = 4, .y = 4, .width = 200, .height = 100}},
                 {.kind = ControlKind::Button, .use = "?Salir", .text = "&Salir"}}};

std::string readFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class ImageControlTest : public testing::Test {
protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("image-control-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    ASSERT_TRUE(image_.Init(window_, "?Imagen"));
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  runtime::Window window_{kWindow};
  ImageControl image_;
};

// The fixture picture is 120 by 150: it is fitted by the smaller ratio.
TEST_F(ImageControlTest, APictureSavedLoadsBackAndFitsItsAreaByTheSmallerRatio) {
  ASSERT_TRUE(image_.LoadFile(KANTOVA_FIXTURE_JPEG));
  EXPECT_EQ(image_.Width(), 120);
  EXPECT_EQ(image_.Height(), 150);
  EXPECT_DOUBLE_EQ(image_.FitZoom(), 100.0 / 150.0);
  const fs::path copy = folder_ / "copia.jpg";
  ASSERT_TRUE(image_.SaveFile(copy.string(), ImageControl::kJpeg)) << image_.lastError();
  ImageControl again;
  ASSERT_TRUE(again.LoadBytes(readFile(copy)));
  EXPECT_EQ(again.Width(), 120);
  EXPECT_EQ(readFile(copy).substr(0, 2), "\xFF\xD8") << "a JPEG file";
  const std::string png = image_.Encoded(ImageControl::kPng);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  ImageControl fromPng;
  ASSERT_TRUE(fromPng.LoadBytes(png));
  EXPECT_EQ(fromPng.Height(), 150);
  image_.Draw();
  EXPECT_EQ(window_.control("?Imagen").text(), copy.string());
  EXPECT_FALSE(window_.control("?Imagen").hidden());
}

TEST_F(ImageControlTest, WhatIsNoPictureLeavesThePictureShownAndFailuresSayWhy) {
  EXPECT_FALSE(image_.LoadFile((folder_ / "no-existe.jpg").string()));
  EXPECT_FALSE(image_.LoadBytes("esto no es una imagen"));
  EXPECT_FALSE(image_.LoadBytes(""));
  EXPECT_EQ(image_.Width(), 0);
  EXPECT_DOUBLE_EQ(image_.FitZoom(), 1);
  EXPECT_FALSE(image_.SaveFile((folder_ / "x.jpg").string(), ImageControl::kJpeg));
  EXPECT_EQ(image_.Encoded(ImageControl::kPng), "");
  ASSERT_TRUE(image_.LoadFile(KANTOVA_FIXTURE_JPEG));
  EXPECT_FALSE(image_.LoadBytes("basura"));
  EXPECT_FALSE(image_.LoadFile(folder_.string())) << "a folder is no picture";
  EXPECT_EQ(image_.Width(), 120) << "a failed load keeps the picture held";
  EXPECT_FALSE(image_.SaveFile((folder_ / "falta" / "x.jpg").string(), ImageControl::kJpeg));
  EXPECT_EQ(image_.lastErrorCode(), ImageControl::kFileNotFound);
  EXPECT_FALSE(image_.lastError().empty());
  EXPECT_FALSE(fs::exists(folder_ / "falta"));
}

TEST_F(ImageControlTest, OnlyAnImageControlOfTheWindowTakesThePicture) {
  ImageControl other;
  EXPECT_FALSE(other.Init(window_, "?Salir"));
  EXPECT_FALSE(other.Init(window_, "?NoEsta"));
}

// The first picture of a program is often read by a window's thread, which
// ends long before the program does: the program must still end cleanly,
// without writing into memory it freed. Run in a program of its own (this one
// again, with only the child's test), where that picture is the first.
constexpr const char* kEndedThreadChild = "KANTOVA_IMAGE_ENDED_THREAD_CHILD";

TEST(ImageOnEndedThreadTest, ChildReadsItsFirstPictureOnAThreadThatEnds) {
  if (std::getenv(kEndedThreadChild) == nullptr)
    GTEST_SKIP() << "run by AProgramWhoseFirstPictureWasReadOnAnEndedThreadEndsCleanly";
  // The image library's end, registered at the first picture, runs between
  // these two exit handlers. The later one gives blocks of the size of Qt's
  // record of a thread back to the allocator just before that end, so that
  // such a record freed then goes on top of them in the allocator's cache;
  // the earlier one, run after that end, takes blocks of that size again: one
  // written after it was freed breaks the cache's chain, and malloc aborts.
  static std::vector<void*> blocks;
  for (int block = 0; block < 3; ++block)
    blocks.push_back(std::malloc(152));
  std::atexit([] {
    for (int block = 0; block < 64; ++block)
      blocks.push_back(std::malloc(152));
    for (void* block : blocks)
      std::free(block);
  });
  // Two windows' threads in turn, each ending once its picture is read.
  for (int thread = 0; thread < 2; ++thread) {
    int width = 0;
    std::thread([&width] {
      ImageControl image;
      if (image.LoadFile(KANTOVA_FIXTURE_JPEG))
        width = image.Width();
    }).join();
    EXPECT_EQ(width, 120);
  }
  std::atexit([] {
    for (void* block : blocks)
      std::free(block);
    blocks.clear();
  });
}

TEST(ImageOnEndedThreadTest, AProgramWhoseFirstPictureWasReadOnAnEndedThreadEndsCleanly) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    const int quiet = ::open("/dev/null", O_WRONLY);
    if (quiet >= 0)
      ::dup2(quiet, STDOUT_FILENO);
    ::setenv(kEndedThreadChild, "1", 1);
    ::execl("/proc/self/exe", "test_classlib_image",
            "--gtest_filter=ImageOnEndedThreadTest.ChildReadsItsFirstPictureOnAThreadThatEnds", nullptr);
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the program ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kantova::classlib
