/*
 * Enters the journey map's components, the box effect and the badge flight into the shared
 * component registry by name.
 */
#include "meta/journey/JourneyScreens.h"

#include "engine/assets/ComponentRegistry.h"
#include "meta/home/HomeBoxEffect.h"
#include "meta/home/UI_BadgeFlyAnim.h"
#include "meta/journey/JourneyPage.h"
#include "meta/journey/JourneySVController.h"
#include "meta/journey/JourneyScrollView.h"
#include "meta/journey/UI_JourneyBgCell.h"
#include "meta/journey/UI_JourneyCell.h"

void JourneyScreens::Register() {
    auto& r = eng::ComponentRegistry::Shared();
    // Each string repeats the class name. Where a class reports a TypeName, a rename has to change
    // both together.
    r.Register<JourneyPage>("JourneyPage");
    r.Register<JourneySVController>("JourneySVController");
    r.Register<JourneyScrollView>("JourneyScrollView");
    r.Register<UI_JourneyCell>("UI_JourneyCell");
    r.Register<UI_JourneyBgCell>("UI_JourneyBgCell");
    r.Register<HomeBoxEffect>("HomeBoxEffect");
    r.Register<UI_BadgeFlyAnim>("UI_BadgeFlyAnim");
}
