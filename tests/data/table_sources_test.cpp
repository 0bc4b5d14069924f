/*
 * Compiles a changed copy of the table sources with the real compiler and checks the tips that
 * come out. The test edits one JSON source in a temporary folder, runs the compiler as a separate
 * process, then reads the resulting facility table into a local object, so the tables loaded
 * elsewhere are not involved.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "data/config/byte_buf.h"
#include "data/config/tables.h"
#include "engine/assets/files.h"
#include "engine/text/strings.h"
#include "playtest/session.h"
#include "support/testing.h"

namespace Pellix {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using testing::HasSubstr;

// The table compiler, run on the shipped sources with one facility's tips written as 0: it earns nothing, while
// every other facility still earns more at each level than at the one before.
TEST(TableSources, ATipOfZeroStaysZeroAtEveryLevel) {
    // Found relative to the test binary, while the sources below are relative to the working
    // directory, so the test depends on both.
    const fs::path compiler =
        fs::read_symlink("/proc/self/exe").parent_path() / "../tools/content/tables/compile-tables";
    const fs::path work = Playtest::MakeTemporaryFolder();
    fs::create_directories(work / "source");
    fs::copy("content/tables", work / "source/tables", fs::copy_options::recursive);
    const fs::path plan = work / "source/tables/districts.json";
    const std::string text = Files::Read(plan).value();
    // Must match the source to the space; the assertion below stops the test when the row is
    // written differently.
    const std::string sign = R"({"Type": "PlazaCinemaSign", "InitLevel": 1, "levels": {"UpCostCash": 0.7, "Tip": 0.4,)";
    ASSERT_THAT(text, HasSubstr(sign));
    // The inner replacement lowers the tip within the sign's text, the outer one puts that text
    // into the file. Other types with a tip of 0.4 are thus left alone.
    Files::Write(plan, ReplaceAll(text, sign, ReplaceAll(sign, R"("Tip": 0.4)", R"("Tip": 0)")));
    ASSERT_EQ(std::system(fmt::format("'{}' '{}' '{}' >/dev/null", compiler.string(), (work / "source").string(),
                                      (work / "out").string())
                              .c_str()),
              0);

    ByteBuf buf(Files::Read(work / "out/Data/idlegame_tbfacilites.bytes").value());
    Cfg::IdleGame::TbFacilites facilities;
    Deserialize(buf, facilities);
    int signs = 0;
    for (const FacilityData& facility : facilities.DataList()) {
        // Starts at 1 because each level is compared with the one before it, down to entry 0.
        for (int level = 1; level <= facility.MaxLevel(); ++level) {
            const int tip = facility.LevelInfo[level].Tip, before = facility.LevelInfo[level - 1].Tip;
            if (facility.Type == FacilityType::PlazaCinemaSign)
                EXPECT_EQ(tip, 0) << facility.Id << " at " << level;
            else if (before > 0)
                EXPECT_GT(tip, before) << facility.Id << " at " << level;
        }
        signs += facility.Type == FacilityType::PlazaCinemaSign;
    }
    // Shows that the branch for signs was reached at all.
    EXPECT_EQ(signs, 3);
    fs::remove_all(work);
}

}  // namespace
}  // namespace Pellix
