/*
 * Ties a scratch folder to the life of one object; declare it before whatever keeps files open
 * inside, so that those are closed first.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed afterwards.
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

struct TestTempDir {
    std::filesystem::path path;
    TestTempDir() {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("lumoro-test-" + std::to_string(getpid()) + "-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~TestTempDir() {
        std::error_code ec;
        // The error_code overload reports a failed removal without throwing, which in a destructor
        // would end the process.
        std::filesystem::remove_all(path, ec);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
};
