#pragma once
// Pictures decoded straight at a reduced size, for thumbnails that are drawn
// small: a JPEG is then decoded at a fraction of its size instead of whole and
// reduced afterwards.
#include "framework/core/Ref.h"
#include "framework/gui/Picture.h"

#include <string>

namespace pluginkit {

// The picture held in file data, reduced while it is decoded to the size that
// fits maxWidth x maxHeight with its proportions kept (a limit of 0 or less
// sets none; never enlarged; sides at least 1), which is the size
// mGraphics.ScaleAspectRatio gives. Nil when the data holds no readable
// picture or one of more than maxPixels pixels.
fw::Ref<fw::Picture> StringtoThumbnailMBS(const std::string& data, fw::Integer maxWidth,
                                          fw::Integer maxHeight, fw::Int64 maxPixels = fw::Int64(1) << 26);

} // namespace pluginkit
