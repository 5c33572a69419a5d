#pragma once
// The province picker's argument: the province shown as chosen, what to do
// with the result, and how the picker asks (the rankings list "总榜" first;
// the profile confirms a change because it clears the week's ranking).
#include <functional>
#include <string>
#include <utility>

#include "ui/PanelData.h"

struct PanelData_SelectProvince : PanelData<> {
    std::string inputProvince;
    std::function<void(const std::string&)> saveCallback;
    bool hasGlobalRank = false;
    std::string btnText = "保存";
    bool needConfirmWhenSave = false;

    PanelData_SelectProvince(std::string input, std::function<void(const std::string&)> callback)
        : inputProvince(std::move(input)), saveCallback(std::move(callback)) {}
};
