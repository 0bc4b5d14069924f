#include <map>

#include "playtest/command.h"
#include "services/local/local_providers.h"
#include "store/outside.h"

namespace Playtest {
namespace {

using Services::Outages;

const std::map<std::string, bool Outages::*> kServices{
    {"store", &Outages::store},
    {"ads", &Outages::ads},
    {"backend", &Outages::backend},
    {"redeem", &Outages::redeem},
};

const Command service("service", [](Session&, Arguments& arguments) {
    const std::string name = arguments.Word();
    const std::string state = arguments.Word();
    if (!kServices.contains(name)) throw Failure("the services are store, ads, backend and redeem");
    if (state != "ok" && state != "fail") throw Failure("a service is either ok or fail");
    dynamic_cast<Services::LocalProviders&>(Pellix::Outside()).outages.*kServices.at(name) = state == "fail";
});

}  // namespace
}  // namespace Playtest
