/*
 * Tints the loading image with one of three colours set through Describe's fields.
 */
#include "ui/UI_LoadingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"

void UI_LoadingPanel::ShowColor(int difficult) {
    if (!_imgLoading || difficult < 1 || difficult > 3) return;
    const eng::Color colors[] = {_color1, _color2, _color3};
    // Difficulty counts from 1 and the array from 0, so 3 picks _color3.
    _imgLoading->SetColor(colors[difficult - 1]);
}

void UI_LoadingPanel::Describe(eng::ComponentFields& f) {
    f.Add("_imgLoading", &UI_LoadingPanel::_imgLoading);
    f.Add("_color1", &UI_LoadingPanel::_color1);
    f.Add("_color2", &UI_LoadingPanel::_color2);
    f.Add("_color3", &UI_LoadingPanel::_color3);
}
