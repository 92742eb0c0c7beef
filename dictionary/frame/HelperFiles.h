#pragma once

namespace kantova::frame {

/// Registers the files of the window and report customisation (xVentanas,
/// xVentanas_Items, xVentanas_Items_Users, XReportes, XREPORTES_ITEMS and
/// Seg_UserInGroup) with the data library's file registry, so that the schema
/// creator makes their tables. Safe to call any number of times, from any
/// thread.
void registerHelperFiles();

}  // namespace kantova::frame
