/*
 * Ties the names of UI components to their classes in a registry and describes CanvasGroup's
 * fields to it.
 */
#include "engine/ui/UIComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CutoutMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace eng {

// Exposes the three public members under their own names, through member pointers.
void CanvasGroup::Describe(ComponentFields& f) {
    f.Add("alpha", &CanvasGroup::alpha);
    f.Add("interactable", &CanvasGroup::interactable);
    f.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

// For Slider, Scrollbar and Text the name equals what TypeName() returns; keep the two in step
// when renaming one.
void RegisterUIComponents(ComponentRegistry& r) {
    r.Register<Canvas>("Canvas");
    r.Register<CanvasGroup>("CanvasGroup");
    r.Register<RectMask>("RectMask");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<CutoutMask>("CutoutMask");
    r.Register<Button>("Button");
    r.Register<InputField>("InputField");
    r.Register<Toggle>("Toggle");
    r.Register<Slider>("Slider");
    r.Register<Scrollbar>("Scrollbar");
    r.Register<ScrollRect>("ScrollRect");
}

}  // namespace eng
