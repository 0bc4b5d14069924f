/*
 * Checks that what the tables hand out is of a kind and amount that can be given there, and that
 * ids, thresholds and chains of rows are in order. Rewards held as a Vec2 are read through KindOf,
 * and those for the reward manager meet in CheckGrant, while the season pass has its own list of
 * kinds. Each group of tables is a separate Check that shares no state with the others. Within a
 * group the first broken rule throws, so later lines may rely on earlier ones.
 */
#include "content/check/tables/rule.h"
#include "data/config/table_extensions.h"

// Movies, the collection, and every table that hands something out.
namespace Content {
namespace {

using enum CommonRewardType;

// This is 2 to the power 24. Beyond it a float skips whole numbers: 16,777,217 would be stored as
// 16,777,216.
constexpr float kLargestExactFloat = 16'777'216;

// x holds the number of the kind and y the amount, or the id for a movie or an assistant. The cast
// accepts numbers that name no kind, so callers have to test the result.
CommonRewardType KindOf(const Vec2& reward) { return static_cast<CommonRewardType>(TruncToInt(reward.x)); }
bool IsMovie(int id) { return TableManager::TbMovies().GetOrDefault(id); }
// This and IsPlain compare positions in the enum, so a kind added between the two ends would count
// as one of them.
bool IsDiy(CommonRewardType kind) { return kind >= DiyMovieC && kind <= DiyMovieSPlus; }
bool IsPlain(CommonRewardType kind) { return kind >= Diamond && kind <= KeySuperRare; }

// For what goes through the reward manager.
void CheckGrant(const Subject& subject, CommonRewardType kind, float amount) {
    // An amount of 2.5 fails because it differs from its truncated value, 2. The rule covers ids
    // too, which travel in the same float.
    subject.Must(amount >= 1 && amount < kLargestExactFloat && amount == std::trunc(amount), "give whole amounts");
    // The range also turns away numbers that name no kind. The exceptions lie inside it and have
    // to be listed one by one.
    subject.Must(kind >= Diamond && kind <= Film && kind != CashFixed && kind != Collection && !IsDiy(kind),
                 "give kinds that can be granted here");
    subject.Must(kind != Movie || IsMovie(TruncToInt(amount)), "give a movie that exists");
    subject.Must(kind != Assistant || TableManager::TbAssistant().GetOrDefault(TruncToInt(amount)),
                 "give an assistant that exists");
}

void CheckGrants(const Subject& subject, const std::vector<Vec2>& rewards) {
    for (const Vec2& reward : rewards) CheckGrant(subject, KindOf(reward), reward.y);
}

void CheckMovieTask(const MovieTaskData& task) {
    const Subject subject("TbMovieTask", task.Id);
    subject.Must(task.Slot >= 1 && task.Slot <= 5 && task.Time > 0, "have 1 to 5 slots, and take time");
    subject.Must(IsOneOf<std::string_view>(task.Rarity, {"S", "A", "B", "C"}), "have a Rarity of S, A, B or C");
    // Equal thresholds pass; only an XWeight above YWeight fails.
    subject.Must(task.XWeight <= task.YWeight, "have rising thresholds");
    // A range of 2 to 5 passes, and so does 3 to 3, but 5 to 2 does not.
    for (const auto* range : {&task.SRange, &task.ARange, &task.BRange, &task.CRange})
        subject.Must(range->size() == 2 && std::ranges::is_sorted(*range), "have ranges of least and most");
    for (const auto* rewards : {&task.XReward, &task.YReward, &task.ZReward}) {
        subject.Must(rewards->size() >= 2, "have two rewards for each difficulty");
        CheckGrants(subject, *rewards);
    }
}

const Check movies([](const Folders&) {
    TableFile("TbMovieQualities").Must(IsNumbered(TableManager::TbMovieQualities(), 1001, 5), "have ids 1001 to 1005");
    TableFile("TbMovieElite").Must(IsNumbered(TableManager::TbMovieElite(), 0, 5), "have ids 0 to 4");
    TableFile("MovieFragments").Must(IsNumbered(TableManager::TbMovieFragments(), 1, 4), "have ids 1 to 4");
    TableFile("MovieTaskIDT").Must(TableManager::TbMovieTaskIDT().GetOrDefault(1), "have id 1");
    for (const MovieQualityData& quality : TableManager::TbMovieQualities().DataList()) {
        const Subject subject("TbMovieQualities", quality.Id);
        subject.Must(!TableExtensions::GetAllMovieByQuality(TableManager::TbMovies(), quality.Id).empty(),
                     "have a movie");
        // A 64th is exact in binary and ends after six decimals. A bonus of 0.25 gives 16 and
        // passes, while 0.1 gives about 6.4 and fails.
        for (const float bonus : {quality.InitBuff, quality.LevelBuff})
            subject.Must(std::fmod(bonus * 64, 1) == 0, "have bonuses in 64ths, which print without a tail of digits");
    }
    for (const MovieData& movie : TableManager::TbMovies().DataList())
        Subject("TbMovies", movie.Id)
            .Must(TableManager::TbMovieQualities().GetOrDefault(movie.QualityId), "have a quality");
    // The ids were found to be 1 to 4 above, so each row has to lie one quality below the row
    // before it, starting just under SPlus.
    for (const MovieFragmentsData& row : TableManager::TbMovieFragments().DataList())
        Subject("MovieFragments", row.Id)
            .Must(row.Rarity == ToInt(MovieQualityType::SPlus) - row.Id, "run from S to C");
    // Rows whose four weights add up to nothing are ignored. Each box type needs exactly one row
    // with odds, so a second one fails just as a missing one does.
    for (const Enumerator& type : Enumerators<GachaBoxType>()) {
        const auto rows = TableManager::TbGachaBox().Where([&](const GachaBoxData& box) {
            return ToInt(box.GachaBoxType) == type.value && box.WeightC + box.WeightB + box.WeightA + box.WeightS > 0;
        });
        TableFile("TbGachaBox").Must(rows.size() == 1, fmt::format("have odds for {}", type.name));
    }
    const TbMovieTask& tasks = TableManager::TbMovieTask();
    TableFile("TbMovieTask").Must(tasks.GetOrDefault(4), "have the tutorial's task, 4");
    TableFile("TbMovieTask")
        .Must(tasks.Where([](auto& task) { return task.Weight > 0; }).size() >= 2, "have two rows with a Weight");
    std::ranges::for_each(tasks.DataList(), CheckMovieTask);
});

const Check collection([](const Folders&) {
    using enum CollectBuffType;
    // The sum of the highest bonuses for each type, gathered from collection items and managers
    // together.
    std::map<CollectBuffType, float> topBonuses;
    const auto checkBonus = [&](const Subject& subject, const auto& row, const std::vector<int>& steps) {
        const auto type = static_cast<CollectBuffType>(row.BuffType);
        // The steps are the costs of the levels, one for each. As they may not be empty, BuffValue
        // has at least one entry by the time its last is read below.
        subject.Must(!steps.empty() && row.BuffValue.size() >= steps.size(), "have a BuffValue for each level");
        subject.Must((type > Unknow && type <= OfflineMaxTime) || type == BarProfit || type == BarCashier,
                     "have a BuffType that works");
        topBonuses[type] += row.BuffValue.back();
    };
    for (const auto& item : TableManager::TbCollection().DataList())
        checkBonus({"TbCollection", item.Id}, item, item.UnlockCost);
    for (const auto& manager : TableManager::TbEliteManager().DataList())
        checkBonus({"TbEliteManager", manager.Id}, manager, manager.LevelupPiece);
    // This has to follow both loops, as the totals are complete only then. Bonuses of 0.5 and 0.25
    // pass, but two of 0.5 reach 1 and fail. A type that no row uses reads as 0 and passes.
    for (const auto type :
         {TicketCenterEfficiency, ArcadeHallCashier, FoodCounterCashier, SouvenirShopCashier, BarCashier})
        TableFile("TbCollection").Must(topBonuses[type] < 1, "keep the total of " + EnumName(type) + " below 1");
    const auto firstManagers =
        TableManager::TbEliteManager().Where([](auto& row) { return row.MapId == 1 && row.Weight > 0; });
    TableFile("TbEliteManager").Must(!firstManagers.empty(), "have someone to hire in the first cinema");
});

// The season pass differs from CheckGrant in both directions: it accepts CashFixed and Collection,
// which are refused there, and turns away kinds such as Assistant. The id matters only for movies
// and collection items.
void CheckSeasonReward(const Subject& subject, CommonRewardType kind, int id) {
    subject.Must(IsOneOf(kind, {Diamond, KeyNormal, KeyRare, KeySuperRare, Movie, CashFixed, GoldCoin, Collection}),
                 "give kinds that the season pass can");
    subject.Must(kind != Movie || IsMovie(id), "give a movie that exists");
    subject.Must(kind != Collection || IsOneOf(id, {9, 15, 16}), "give collection item 9, 15 or 16");
}

const Check seasonPasses([](const Folders&) {
    for (const SeasonPassConfigData& pass : TableManager::TbSeasonPassConfig().DataList())
        Subject("TbSeasonPassConfig", pass.Id).Must(pass.ShowRank <= pass.ActiveRank, "show before it starts");
    for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
        CheckGrants({"TbLevels", cinema.Id}, cinema.LevelTaskRewards);
        // Counts the rows in list order, so the levels must run 1, 2, 3 without a gap or a repeat
        // in each cinema.
        int level = 0;
        for (const SeasonPassRewardData* row : cinema.SeasonPassRewardList()) {
            const Subject subject("TbSeasonPassReward", row->Id);
            subject.Must(row->Level == ++level && row->Exp > 0, "be the next level, and take experience");
            CheckSeasonReward(subject, row->FreeRewardType, row->FreeRewardId);
            CheckSeasonReward(subject, row->PaidRewardType, row->PaidRewardId);
        }
    }
});

const Check dailyRewards([](const Folders&) {
    // Two weeks are required, 1001 to 1007 and 2001 to 2007. The loop after this one tests the
    // rows that exist, so it could not notice a missing day.
    for (const int week : {1000, 2000})
        for (int day = 1; day <= 7; ++day)
            Subject("TbSignIn", week + day).Must(TableManager::TbSignIn().GetOrDefault(week + day), "exist");
    for (const SignInData& day : TableManager::TbSignIn().DataList()) {
        const Subject subject("TbSignIn", day.Id);
        // For day 1007 the value is a movie's id, and this call is what makes sure that the movie
        // exists.
        CheckGrant(subject, day.RewardType, day.Value);
        subject.Must(day.Id == 1007 ? day.RewardType == Movie && day.Isdouble == 0 : IsPlain(day.RewardType),
                     "give diamonds, cash or keys, or on the first seventh day a movie that cannot be doubled");
    }
    const TbOnlineTime& online = TableManager::TbOnlineTime();
    // Rises is strict, so two rows with the same Time fail.
    TableFile("TbOnlineTime")
        .Must(IsNumbered(online, 1) && Rises(online.DataList(), &OnlineTimeData::Time), "rise from id 1");
    for (const OnlineTimeData& row : online.DataList())
        Subject("TbOnlineTime", row.Id).Must(IsOneOf(row.RewardType, {Cash, Diamond}), "give cash or diamonds");

    const DailyIncome& goals = TableManager::TbDailyIncome();
    TableFile("DailyIncome")
        .Must(IsNumbered(goals, 1) && Rises(goals.DataList(), &DailyIncomeData::Goal), "rise from id 1");
    for (const DailyIncomeData& goal : goals.DataList()) {
        // The second range adds gold coins and the boosts up to SuperAccItem4, which IsPlain
        // leaves out.
        const auto isShown = [](CommonRewardType kind) {
            return IsPlain(kind) || (kind >= GoldCoin && kind <= SuperAccItem4);
        };
        Subject("DailyIncome", goal.Id)
            .Must(goal.Reward.size() == 3 && std::ranges::all_of(goal.Reward, isShown, KindOf),
                  "have three rewards of currencies, keys or boosts");
    }
    TableFile("TbSuperAcceleration").Must(IsNumbered(TableManager::TbSuperAcceleration(), 1, 4), "have ids 1 to 4");
});

const Check events([](const Folders&) {
    const std::vector<RankData>& anchors = TableManager::TbRank().DataList();
    // The test for an empty table comes first because front() needs a row.
    TableFile("TbRank").Must(!anchors.empty() && anchors.front().Rank == 1 && Rises(anchors, &RankData::Rank),
                             "rise from Rank 1");
    for (const RankData& row : anchors)
        Subject("TbRank", row.Id)
            .Must(row.Rank < 16 && row.IncreaseProfitParameter == Clamp01(row.IncreaseProfitParameter),
                  "lie above the player's best start, and grow by 0 to 1");
    for (const RankReward& row : TableManager::TbRankReward().DataList())
        Subject("TbRankReward", row.Id).Must(row.Reward.size() <= 2, "have two rewards at most");
    TableFile("TbRandomName").Must(TableManager::TbRandomName().DataList().size() >= 25, "have a name for each place");

    const TbActivityTask& tasks = TableManager::TbActivityTask();
    for (const ActivityTask& task : tasks.DataList()) {
        // A PreviousId of 0 starts a chain, so there is nothing to follow.
        if (task.PreviousId == 0) continue;
        const ActivityTask* previous = tasks.GetOrDefault(task.PreviousId);
        // The followers include the task itself, so a count of 1 means no rival. If tasks 5 and 6
        // both followed 4, each would find two and fail. Since the earlier task must have the
        // lower id, a chain cannot loop back on itself.
        const auto followers =
            tasks.Where([&](const ActivityTask& other) { return other.PreviousId == task.PreviousId; });
        Subject("TbActivityTask", task.Id)
            .Must(previous && previous->Season == task.Season && previous->Id < task.Id && followers.size() == 1,
                  "be the only one to follow an earlier task of its season");
    }
    for (const ActivityShop& offer : TableManager::TbActivityShop().DataList())
        Subject("TbActivityShop", offer.Id)
            .Must(offer.RewardType != ActivityShopRewardType::Movie || IsMovie(offer.RewardValue),
                  "offer a movie that exists");
});

const Check packs([](const Folders&) {
    for (const GiftPackData& pack : TableManager::TbGiftPack().DataList()) {
        const Subject subject("TbGiftPack", pack.Id);
        // Whether the pack holds at least one reward between the two kinds, both included; pass
        // the same kind twice to look for just one.
        const auto gives = [&](CommonRewardType first, CommonRewardType last) {
            return std::ranges::any_of(pack.Rewards, [&](auto kind) { return kind >= first && kind <= last; }, KindOf);
        };
        const bool isOnceOnly = pack.PurchaseTime == 1 && pack.Refresh == 0;
        subject.Must(pack.PurchaseTime >= 1 && IsOneOf(pack.Refresh, {0, 1}), "be for sale, once or daily");
        // These packs hold the kinds that CheckGrant refuses, so they are tested here and skip the
        // rules below.
        if (pack.IapId.starts_with("FavesPick")) {
            subject.Must(!pack.Rewards.empty() && std::ranges::all_of(pack.Rewards, IsDiy, KindOf),
                         "hold only slots to fill");
            continue;
        }
        CheckGrants(subject, pack.Rewards);
        // CheckGrant lets both of these kinds through, so packs need a rule of their own.
        subject.Must(!gives(Movie, Movie) && !gives(Film, Film), "hold only what a purchase grants");
        // Matches the start of the id, so it covers a whole family of packs, whereas the last
        // three rules each match one exact id.
        if (pack.IapId.starts_with("Diamond"))
            subject.Must(gives(Diamond, Diamond) && pack.Rewards.size() == 1, "hold diamonds");
        if (pack.IapId.starts_with("Assistant"))
            subject.Must(gives(Assistant, Assistant) && pack.Rewards.size() == 1 && isOnceOnly,
                         "hold one assistant, once");
        if (pack.IapId == "Fund") subject.Must(gives(Fund, Fund) && isOnceOnly, "unlock the fund, once");
        if (pack.IapId == "LuckyMoviesPack") subject.Must(gives(MovieC, MovieSPlus), "hold movies");
        if (pack.IapId == "RoyalPack") subject.Must(gives(NoAds, NoAds), "remove the ads");
    }
    // Pages send the player to the offline, profit and builder assistants.
    for (const int perk : {1, 2, 8})
        TableFile("TbAssistant")
            .Must(TableManager::TbAssistant().Where([&](auto& row) { return row.Effect.x == perk; }).size() == 1,
                  fmt::format("have one assistant with perk {}", perk));
});

}  // namespace
}  // namespace Content
