#pragma once
// Which panel a key opens, on which layer, and whether it is kept.
#include <string>

enum class UILayer : int { BG = 0, Panel = 1, Pop = 2, Guide = 3 };
enum class UIType : int { Singleton = 0, Multiple = 1 };

struct PanelConfig {
    // The layout's alias in the resQueue table, the instance's object name and
    // the key of the live instance.
    std::string UIKey;
    UILayer Layer = UILayer::Pop;
    UIType Type = UIType::Singleton;
};
