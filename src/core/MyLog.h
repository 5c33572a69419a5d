#pragma once
// The game's two log levels. The coloured variants are silent on purpose:
// they were editor-only noise.
#include <string_view>

#include "engine/core/Math.h"

class MyLog {
  public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    static void ColorInfo(const eng::Color&, std::string_view) {}
    static void RedInfo(std::string_view) {}
    static void GreenInfo(std::string_view) {}
    static void BlueInfo(std::string_view) {}
};
