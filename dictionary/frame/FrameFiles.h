#pragma once

namespace kantova::frame {

/// Registers the files the frame's services declare (parameters, translations,
/// saved values, presets, per-computer values) with the data library's file
/// registry, so that generic code and the schema creator know them. Safe to
/// call any number of times, from any thread.
void registerFrameFiles();

}  // namespace kantova::frame
