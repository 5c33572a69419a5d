#pragma once
// Stands in for the boot object: keeps every host message in order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

class HostInbox : public eng::Component {
  public:
    std::vector<std::pair<std::string, std::string>> messages;
    bool OnMessage(std::string_view method, const std::string& argument) override {
        messages.emplace_back(std::string(method), argument);
        return true;
    }
};
