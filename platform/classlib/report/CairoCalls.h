#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <string>

namespace kantova::classlib {

// The Cairo functions the report writers draw with, each named without its
// "cairo_" prefix.
#define KANTOVA_CAIRO_FUNCTIONS(X)                                                                      \
  X(create) X(destroy) X(fill) X(image_surface_create) X(image_surface_create_from_png)                \
  X(image_surface_create_from_png_stream) X(image_surface_get_height) X(image_surface_get_width)       \
  X(line_to) X(move_to) X(paint) X(pdf_surface_create_for_stream) X(pdf_surface_set_metadata)         \
  X(pdf_surface_set_size) X(rectangle) X(restore) X(save) X(scale) X(select_font_face)                \
  X(set_font_size) X(set_line_width) X(set_source_rgb) X(set_source_surface) X(show_page)             \
  X(show_text) X(status_to_string) X(stroke) X(surface_destroy) X(surface_finish) X(surface_status)   \
  X(surface_write_to_png_stream) X(text_extents) X(translate)

/// Cairo, the drawing library of PDF reports, reached through its functions'
/// addresses: the library is opened the first time a report is drawn, so a
/// process that never draws one does not load it (nor the X, font and image
/// libraries it loads in turn).
struct CairoCalls {
#define KANTOVA_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  KANTOVA_CAIRO_FUNCTIONS(KANTOVA_CAIRO_MEMBER)
#undef KANTOVA_CAIRO_MEMBER

  /// Cairo's functions, the library opened on the first call; null, with
  /// `why` set to what could not be done in the system's words, when it is
  /// missing (the loader's text goes to the loader trace).
  static const CairoCalls* get(std::string& why);
};

}  // namespace kantova::classlib
