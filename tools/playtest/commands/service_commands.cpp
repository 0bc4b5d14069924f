/*
 * Makes a local service fail, answer late or work again while the game runs. The table gives for
 * each name two members of Outages, and the one command writes both through member pointers.
 */
#include <map>

#include "playtest/command.h"
#include "services/local/local_providers.h"
#include "store/outside.h"

namespace Playtest {
namespace {

using Services::Outages;

struct Switches {
    bool Outages::* fails;
    std::optional<float> Outages::* lag;
};

const std::map<std::string, Switches> kServices{
    {"store", {&Outages::store, &Outages::storeLag}},
    {"ads", {&Outages::ads, &Outages::adsLag}},
    {"backend", {&Outages::backend, &Outages::backendLag}},
    {"redeem", {&Outages::redeem, &Outages::redeemLag}},
};

// service NAME ok|fail|slow [S]: slow answers S seconds late, or without S one frame late.
const Command service("service", [](Session&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string state = arguments.Word();
    if (!kServices.contains(name)) throw Failure("the services are store, ads, backend and redeem");
    if (state != "ok" && state != "fail" && state != "slow") throw Failure("a service is ok, fail or slow");
    const double lag = state == "slow" ? arguments.Number(0) : 0;
    if (lag < 0) throw Failure("a service cannot answer before it is asked");
    // Casting to a reference throws std::bad_cast when the providers in use are not the local
    // ones.
    Outages& outages = dynamic_cast<Services::LocalProviders&>(Pellix::Outside()).outages;
    const Switches& switches = kServices.at(name);
    // Both are written each time, so ok also ends an earlier lag. A plain slow stores a lag of 0,
    // which still differs from no lag.
    outages.*switches.fails = state == "fail";
    outages.*switches.lag = state == "slow" ? std::optional(static_cast<float>(lag)) : std::nullopt;
});

}  // namespace
}  // namespace Playtest
