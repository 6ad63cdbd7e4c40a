// Helpers shared by every test program.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "model/Messages.h"

// A folder of this test process's own under the system's temporary folder, so
// that test runs side by side never share a file.
std::filesystem::path TestTempDir();

// |expected - actual| within rel * |expected| + abs.
inline ::testing::AssertionResult Near(double expected, double actual, double rel = 1e-9,
                                       double abs = 1e-12) {
    const double tolerance = rel * std::fabs(expected) + abs;
    if (std::isfinite(actual) && std::fabs(expected - actual) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected " << expected << ", got " << actual << " (tolerance " << tolerance << ")";
}

// Records what the core said to the user and answers its questions.
class TRecordingMessages final : public TMessages {
public:
    std::vector<std::string> Infos;
    std::vector<std::string> Questions;
    std::vector<std::string> Errors;
    bool Answer = false;

    TRecordingMessages() { SetMessages(this); }
    ~TRecordingMessages() override { SetMessages(nullptr); }

    void Info(const std::string& text) override { Infos.push_back(text); }
    bool YesNo(const std::string& text) override {
        Questions.push_back(text);
        return Answer;
    }
    void Error(const std::string& text) override { Errors.push_back(text); }

    // Everything said, in one list, for tests that only care about the texts.
    std::vector<std::string> All() const {
        std::vector<std::string> all = Infos;
        all.insert(all.end(), Errors.begin(), Errors.end());
        return all;
    }
};
