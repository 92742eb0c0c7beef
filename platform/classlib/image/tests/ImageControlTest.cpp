#include "platform/classlib/image/ImageControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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

}  // namespace
}  // namespace kantova::classlib
