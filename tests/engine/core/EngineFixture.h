#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

struct Journal {
    std::vector<std::string> lines;
    void Add(std::string s) { lines.push_back(std::move(s)); }
};

// A fresh engine per test. The journal is declared first so it outlives the
// engine: teardown callbacks still write to it.
class EngineTest : public ::testing::Test {
  protected:
    Journal j;
    eng::Engine engine;
};

class Recorder : public eng::Component {
  public:
    Recorder(Journal* jr, std::string t) : journal(jr), tag(std::move(t)) {}
    Journal* journal;
    std::string tag;
    bool logUpdates = true;

  protected:
    void Awake() override { journal->Add(tag + ".Awake"); }
    void OnEnable() override { journal->Add(tag + ".OnEnable"); }
    void Start() override { journal->Add(tag + ".Start"); }
    void FixedUpdate() override {
        if (logUpdates) journal->Add(tag + ".FixedUpdate");
    }
    void Update() override {
        if (logUpdates) journal->Add(tag + ".Update");
    }
    void LateUpdate() override {
        if (logUpdates) journal->Add(tag + ".LateUpdate");
    }
    void OnDisable() override { journal->Add(tag + ".OnDisable"); }
    void OnDestroy() override { journal->Add(tag + ".OnDestroy"); }
};

// A bare component for owning routines.
class Host : public eng::Component {};
