/*
 * Gives store tests a whole game with its tutorial skipped, and reads back what the services were
 * sent. The session is built as a member, before SetUp plays it until it is ready.
 */
#pragma once

#include <sstream>

#include "data/save/record_manager.h"
#include "engine/assets/files.h"
#include "engine/core/device.h"
#include "playtest/session.h"
#include "services/local/local_providers.h"
#include "support/testing.h"

// The whole game, past its tutorial, talking to the local stand-ins.
class ServicesTest : public testing::Test {
protected:
    void SetUp() override { Play("ready\nwait 1"); }

    std::string Play(std::string_view script) { return session.Run(script); }
    static PellixQuenby::RecordData& Record() { return *PellixQuenby::PellixRecordManager::Data(); }
    static Services::LocalProviders& StandIns() { return *Services::LocalProviders::Current(); }

    // The lines that a service has been sent for that event.
    static std::vector<std::string> Sent(const std::string& service, const std::string& event) {
        // Events may still wait in memory, so they are flushed before the file is read. A missing
        // file counts as no lines.
        StandIns().Flush();
        const auto file = Engine::Device::Current().dataFolder / "analytics" / (service + ".jsonl");
        std::istringstream lines(Engine::Files::Read(file).value_or(""));
        std::vector<std::string> found;
        // The closing quote is part of the match, so "ad" does not find "ad_request".
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(R"({"event":")" + event + '"')) found.push_back(line);
        return found;
    }

    Playtest::Session session{[] {
        Playtest::Options options;
        options.skipTutorial = true;
        return options;
    }()};
};
