#pragma once

class ShopPopupController;
namespace Gameplay {
class UIManager;
}

namespace content {

// The battle's item bar: the button `buttonMoreItem` at the bottom left that opens and closes the
// bar `moreItem` of five slots (`moreItem/itemBtn0` … `itemBtn4`: the meteor shower, the freeze,
// then three empty ones), and the `cover` spread over the field while an item is chosen. An empty
// item opens `shop`.
void BuildItemBar(Gameplay::UIManager& hud, ShopPopupController* shop);

}  // namespace content
