#include "playtest/session.h"
#include "support/testing.h"

using namespace Playtest;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

TEST(UiCommandsTest, ScriptsReadAndWorkAPageThroughRealInput) {
    Testing::MountContent();
    Testing::AddContent(R"(
      <scene name="Loading"><canvas name="Form">
        <text-field name="field" anchor="top-left" size="300 80"/>
        <switch name="switch"/>
        <button name="buried" anchor="bottom" size="80"/> <image name="lid" anchor="bottom" size="90"/>
        <button name="away" anchor="right" at="200 0" size="80"/>
      </canvas></scene>)",
                        "scenes/form.xml");
    Session session;
    session.Run(
        "tap Form/field\ntype Rialtos\nerase\nexpect field/typed Rialto\ntap switch\nuntil whenOn\ngone whenOff");
    EXPECT_THAT(session.Run("ui"), HasSubstr(R"("rect":[0,0,300,80],"button":true,"enabled":true)"));

    const std::pair<const char*, const char*> failures[] = {
        {"tap buried", "would go to Form/lid"}, {"tap away", "off screen"},     {"until nothing 0.1", "did not show"},
        {"expect typed Odeon", "Rialto"},       {"gone switch", "still shows"},
    };
    for (const auto& failure : failures)
        EXPECT_THAT([&] { session.Run(failure.first); }, ThrowsMessage<Failure>(HasSubstr(failure.second)));
}

}  // namespace
