#pragma once
// A coin price "X{0}" that turns red while the player holds fewer coins.
namespace eng {
class Text;
}

namespace CoinPriceLabel {
void Show(eng::Text* label, int price, int coins);
void Recolour(eng::Text* label, int price, int coins);
}  // namespace CoinPriceLabel
