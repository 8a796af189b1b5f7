#pragma once

#include "content/modelhouse/gallery/Lettering.h"
#include "engine/assets/Image.h"

namespace plinth::content::modelhouse {

/// The complex by the harbour on a clear afternoon, as the sale's brochure paints it: towers, water and sky, in a
/// square `side` pixels wide. At dusk its windows are lit.
Painter Harbour(int side, bool dusk);
/// The same view on a picture of any shape, stretched to it.
Painter Harbour(IVec2 size, bool dusk);

/// The banners of the tour's screens, by file name: one thanks the visitor on leaving, the other invites them to ask
/// for the sale's news.
std::vector<std::pair<std::string, Image>> EventImages(const Lettering& lettering);

}  // namespace plinth::content::modelhouse
