#pragma once
// Loads an avatar (from the collection, or a downloaded picture for id -1)
// and a frame into images. A picture that arrives after its image was
// destroyed or hidden, or after the image was given another picture to
// wait for, is dropped.
#include <string>

namespace eng {
class Image;
}

namespace RankHead {
void LoadHead(eng::Image* image, int headIconId, const std::string& avatarUrl);
void LoadBorder(eng::Image* image, int headBorderId);
}  // namespace RankHead
