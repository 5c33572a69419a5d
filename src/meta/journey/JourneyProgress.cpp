/*
 * Draws the journey line row by row: full below the marker's row, empty above it and partly filled
 * on it. That row also moves its tag and reports it to the page.
 */
#include "meta/journey/JourneyProgress.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/journey/JourneyPage.h"

namespace JourneyProgress {

float RowFill(int index, int meIndex, float ownFill) {
    // Indices grow downwards, so a larger one is a lower row. A marker index of -1 leaves rows
    // from 0 up full.
    if (index > meIndex) return 1;
    if (index < meIndex) return 0;
    return std::clamp(ownFill, 0.0f, 1.0f);
}

void Show(eng::Component* cell, int index, float ownFill, float rowHeight, eng::Image* fill,
          eng::RectTransform* meTag) {
    // The row's own page: an old page's rows must not place a new page's marker.
    JourneyPage* page = cell->gameObject()->GetComponentInParent<JourneyPage>();
    const int meIndex = page ? page->meCellIndex() : -1;
    const float amount = RowFill(index, meIndex, ownFill);
    if (fill) fill->SetFillAmount(amount);
    if (index != meIndex || !meTag) return;
    // A height of 200 and an amount of 0.25 give y = -150.
    meTag->SetAnchoredPosition({meTag->anchoredPosition().x, -rowHeight + amount * rowHeight});
    page->UpdateMePosition(meTag);
}

}  // namespace JourneyProgress
