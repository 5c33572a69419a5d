/*
 * Writes a price and colours it against the coins held: exactly enough coins still gives white,
 * and a null label is skipped.
 */
#include "game/screens/CoinPriceLabel.h"

#include "engine/core/StrFormat.h"
#include "engine/ui/Text.h"

namespace CoinPriceLabel {

void Show(eng::Text* label, int price, int coins) {
    if (!label) return;
    label->SetText(eng::StrFormat("X{0}", price));
    Recolour(label, price, coins);
}

void Recolour(eng::Text* label, int price, int coins) {
    if (label) label->SetColor(coins < price ? eng::Color{1, 0, 0, 1} : eng::Color::White());
}

}  // namespace CoinPriceLabel
