#pragma once
// Runs one request to its end by polling the client (tests only: the game
// never blocks its frame on the network).
#include <gtest/gtest.h>

#include <chrono>

#include "engine/platform/HttpClient.h"

inline eng::HttpResponse TestFetch(eng::HttpClient& client, eng::HttpRequest req) {
    eng::HttpResponse out;
    bool done = false;
    client.Send(std::move(req), [&](const eng::HttpResponse& r) {
        out = r;
        done = true;
    });
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done && std::chrono::steady_clock::now() < deadline) client.Poll(50);
    EXPECT_TRUE(done);
    return out;
}
