#pragma once

#include "engine/loop/loop.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine
{

// An empty scene on a hand-cranked loop. A logged exception fails the test unless the test takes it.
class EngineTest : public testing::Test
{
protected:
    static constexpr float kFrame = 1.f / 60.f;

    ~EngineTest() override
    {
        Loop::Reset();
        EXPECT_THAT(m_Exceptions, testing::IsEmpty());
    }

    static void RunFrames(int count)
    {
        for (int i = 0; i < count; ++i)
            Loop::RunFrame(kFrame);
    }

    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

    std::vector<std::string> TakeExceptions() { return std::exchange(m_Exceptions, {}); }

private:
    std::vector<std::string> m_Exceptions;
    Platform::Log::Subscription m_Log{[this](Platform::Log::Level level, std::string_view message) {
        if (level == Platform::Log::Level::Exception)
            m_Exceptions.emplace_back(message);
    }};
};

} // namespace Engine
