#pragma once
// Test sources: one answers from a script and logs every call, one walks every answer sequence.

#include "generation/RandomSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pellox::test {

// Answers draws from a fixed list and logs the calls: "reseed", or the bound of a draw.
class ScriptedRandomSource final : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<std::uint32_t> answers) : answers_(std::move(answers)) {}

    void Reseed() override { Calls.push_back("reseed"); }

    std::uint32_t Draw(std::uint32_t n) override
    {
        Calls.push_back(std::to_string(n));
        if (next_ == answers_.size()) {
            ADD_FAILURE() << "draw " << next_ + 1 << " (bound " << n << ") is past the script";
            return 0;
        }
        const std::uint32_t answer = answers_[next_++];
        if (answer >= n) {
            ADD_FAILURE() << "scripted answer " << answer << " is not below the bound " << n;
            return 0;
        }
        return answer;
    }

    bool AllAnswersUsed() const { return next_ == answers_.size(); }

    std::vector<std::string> Calls;

private:
    std::vector<std::uint32_t> answers_;
    std::size_t next_ = 0;
};

// Walks, one run after another, every sequence of answers to the draws whose bound is at most
// maxBound; a larger bound always gets fixedAnswer(bound). Use as
//   do { run; check; } while (source.NextRun());
class ExploringRandomSource final : public RandomSource {
public:
    ExploringRandomSource(std::uint32_t maxBound, std::function<std::uint32_t(std::uint32_t)> fixedAnswer)
        : maxBound_(maxBound), fixedAnswer_(std::move(fixedAnswer))
    {}

    void Reseed() override {}

    std::uint32_t Draw(std::uint32_t n) override
    {
        if (n > maxBound_) {
            return fixedAnswer_(n);
        }
        if (depth_ == path_.size()) {
            path_.push_back({0, n});
        }
        EXPECT_EQ(path_[depth_].second, n) << "the same answers must lead to the same draws";
        return path_[depth_++].first;
    }

    // The probability of this run's answers to the walked draws, each answer of a draw with
    // bound n having 1/n; read it before NextRun.
    long double RunProbability() const
    {
        long double probability = 1;
        for (std::size_t draw = 0; draw < depth_; ++draw) {
            probability /= path_[draw].second;
        }
        return probability;
    }

    // Moves to the next answer sequence; false when every sequence has been walked.
    bool NextRun()
    {
        path_.resize(depth_);
        depth_ = 0;
        while (!path_.empty() && path_.back().first + 1 == path_.back().second) {
            path_.pop_back();
        }
        if (path_.empty()) {
            return false;
        }
        ++path_.back().first;
        return true;
    }

private:
    std::uint32_t maxBound_;
    std::function<std::uint32_t(std::uint32_t)> fixedAnswer_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path_; // answer and bound of each draw
    std::size_t depth_ = 0;
};

} // namespace pellox::test
