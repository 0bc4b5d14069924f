/*
 * Reads, compares and changes the player's record while the game runs, and sets up the save, the
 * tables and the tutorial marks from the session's options. Comparing follows a path through the
 * serialised record; setting follows it through the live object, where Assign and AssignWithin
 * call each other one step at a time. After a change, set tells listeners which of the three
 * watched balances moved, and leaves the saving to the save command.
 */
#include <fmt/format.h>

#include "data/save/record_manager.h"
#include "data/storage/io_utils.h"
#include "engine/assets/resources.h"
#include "engine/storage/storage.h"
#include "engine/text/json_fields.h"
#include "framework/core/messenger.h"
#include "playtest/command.h"

namespace Playtest {
namespace {

using namespace PellixQuenby;
using Path = std::span<const std::string_view>;

constexpr const char* kTutorialPhases[] = {"StartPhase",         "ScreeningRoomPhase", "SeasonPhase",
                                           "ExCashPhase",        "FilmFestivalPhase",  "OfficeUpdatePhase",
                                           "BusinessReportPhase"};

RecordData& LiveRecord() {
    if (!PellixRecordManager::Data()) throw Failure("no record is loaded yet");
    return *PellixRecordManager::Data();
}

// As it would be saved, so that a script compares what a file would hold.
Json LiveJson() { return Json::Parse(IOUtils::SerializeObject(LiveRecord())); }

// Takes a copy and narrows it step by step: a/2/b goes to member a, its element 2, then member b.
// The inner Json copies the part out before it replaces the whole it lies in.
Json ValueAt(Json json, const std::string& pointer) {
    for (const std::string_view step : SplitList(pointer, '/'))
        json = Json(json.IsArray() ? json.AsArray().at(ParseAs<int>(step)) : json.At(step));
    return json;
}

template <class T>
void Create(std::optional<T>& holder) {
    holder.emplace();
}
template <class T>
void Create(std::shared_ptr<T>& holder) {
    holder = std::make_shared<T>();
}

template <class T>
void Assign(T& target, Path path, const Json& value);

// Goes one step down, and the type decides how: a field by name, a map entry by key, a list
// element by index. The choice is made with if constexpr because each branch compiles only for its
// own kind of type.
template <class T>
void AssignWithin(T& target, std::string_view step, Path rest, const Json& value) {
    if constexpr (HasFields<T>) {
        bool isFound = false;
        ForEachField(target, [&](std::string_view name, auto& field) {
            if (name != step) return;
            isFound = true;
            Assign(field, rest, value);
        });
        if (!isFound) throw Failure(fmt::format("the record has no {}", step));
    } else if constexpr (JsonKinds::Map<T>) {
        Assign(target[ParseAs<typename T::key_type>(step)], rest, value);
    } else if constexpr (requires { target.pop_back(); } && !JsonKinds::Scalar<T>) {
        // A step of - appends a new element and assigns to that; a number has to name an element
        // that exists.
        Assign(step == "-" ? target.emplace_back() : target.at(ParseAs<int>(step)), rest, value);
    } else {
        throw Failure(fmt::format("nothing lies below {}", step));
    }
}

// Changes the record in place, and merges objects into it, because the running game points into it.
template <class T>
void Assign(T& target, Path path, const Json& value) {
    if constexpr (JsonKinds::Nullable<T>) {
        // Null clears the holder, and is tested first so that an empty one is not created just to
        // be cleared. Any other value, or a longer path, needs an object to write into.
        if (path.empty() && value.IsNull()) return target.reset();
        if (!target) Create(target);
        Assign(*target, path, value);
    } else if (!path.empty()) {
        AssignWithin(target, path.front(), path.subspan(1), value);
    } else if (value.IsObject()) {
        // Only the members given are touched: an object with cash alone leaves its neighbours as
        // they were, and an empty object changes nothing. An array is not merged but goes to
        // FromJson whole.
        for (const auto& [name, member] : value.AsObject()) AssignWithin(target, name, {}, member);
    } else {
        FromJson(value, target);
    }
}

const Command record("record",
                     [](Session& session, Arguments&) { session.Report(IOUtils::SerializeObject(LiveRecord())); });

const Command stored("stored", [](Session& session, Arguments&) {
    session.Report(IOUtils::ReadDataViaStore(PellixRecordManager::kSaveKey).value_or("null"));
});

// For a figure that moves on its own, as cash does while customers pay: POINTER >= N, and <=, < and > the same.
void ExpectFigure(const std::string& pointer, const Json& actual, std::string_view comparison, double bound) {
    if (!actual.IsNumber()) throw Failure(fmt::format("{} is {}, not a number", pointer, actual.Dump()));
    const double value = actual.AsDouble();
    const bool holds = comparison == ">="   ? value >= bound
                       : comparison == "<=" ? value <= bound
                       : comparison == ">"  ? value > bound
                                            : value < bound;
    if (!holds) throw Failure(fmt::format("{} is {}, not {} {}", pointer, actual.Dump(), comparison, bound));
}

// expect-record POINTER JSON, or POINTER >= N.
const Command expectRecord("expect-record", [](Session&, Arguments& arguments) {
    const std::string pointer = arguments.Word();
    const Json actual = ValueAt(LiveJson(), pointer);
    const std::string rest = arguments.Rest();
    // Looks at the first word without using up rest, since anything but a comparison has to be
    // parsed as JSON in one piece, spaces included.
    if (Arguments words(rest); !words.IsEmpty()) {
        const std::string first = words.Word();
        if (first == ">=" || first == "<=" || first == ">" || first == "<")
            return ExpectFigure(pointer, actual, first, words.Number());
    }
    const Json expected = Json::Parse(rest);
    if (actual != expected) throw Failure(fmt::format("{} is {}, not {}", pointer, actual.Dump(), expected.Dump()));
});

const Command set("set", [](Session&, Arguments& arguments) {
    RecordData& live = LiveRecord();
    const int& cash = live.GetCurrentGameLevelRecordData().cash;
    // Each row holds a reference and a copy taken now. If cash goes from 100 to 250, now reads 250
    // and before still 100, so OnCashUpdate carries 250; a balance set to its own value sends
    // nothing.
    const std::tuple<const char*, const int&, int> watched[] = {{"OnCashUpdate", cash, cash},
                                                                {"OnDiamondUpdate", live.diamond, live.diamond},
                                                                {"OnGoldCoinUpdate", live.goldCoin, live.goldCoin}};
    const std::string pointer = arguments.Word();
    Assign(live, SplitList(pointer, '/'), Json::Parse(arguments.Rest()));
    for (const auto& [event, now, before] : watched)
        if (now != before) Messenger<int>::Broadcast(event, now);
});

// As the game saves after a change: nothing is saved before start-up is done, nor during the start tutorial.
const Command save("save", [](Session& session, Arguments&) {
    LiveRecord();
    PellixRecordManager::Instance()->Save();
    session.Frame();
});

// A typed preference, by the key its owner uses ("TaskValue0") or as stored ("settings_TaskValue0").
const Command prefs("prefs", [](Session& session, Arguments& arguments) {
    constexpr std::string_view kPrefix = "settings_";
    const std::string key = arguments.Word();
    const std::string stored = key.starts_with(kPrefix) ? key : std::string(kPrefix) + key;
    Json value = nullptr;
    if (Engine::Preferences::HasKey(stored)) {
        const std::string text = Engine::Preferences::GetString(stored);
        // Whole numbers are tried first, so 5 stays an integer and 2.5 becomes a fraction; what is
        // neither is reported as text.
        if (const auto whole = ToNumber<int64_t>(text))
            value = *whole;
        else if (const auto number = ToNumber<double>(text))
            value = *number;
        else
            value = text;
    }
    session.Report(fmt::format("{{{}:{}}}", Json(key).Dump(), value.Dump()));
});

const BeforeStart givenRecord([](Session& session) {
    const std::filesystem::path& file = session.GetOptions().record;
    if (file.empty()) return;
    if (!std::filesystem::exists(file)) throw Failure("there is no " + file.string());
    Storage::SaveStore().Set(PellixRecordManager::kSaveKey, IOUtils::ReadData(file));
});

const BeforeStart givenTables([](Session& session) {
    namespace fs = std::filesystem;
    const fs::path& given = session.GetOptions().tables;
    if (given.empty()) return;
    if (!fs::is_directory(given)) throw Failure("there is no folder " + given.string());
    // The game looks for tables in a folder called Data.
    const fs::path mount = session.GetOptions().data / "tables";
    fs::create_directories(mount);
    // An old link has to go, as a new one cannot be made over it. Removing a symlink leaves the
    // folder it points to alone.
    fs::remove(mount / "Data");
    // The target is made absolute because a relative one would be read from the link's own folder.
    fs::create_directory_symlink(fs::absolute(fs::is_directory(given / "Data") ? given / "Data" : given),
                                 mount / "Data");
    Resources::Mount(mount);
});

// Each record once, as it appears: the cloud's may replace the local one.
const BeforeStart skipTutorial([](Session& session) {
    if (!session.GetOptions().skipTutorial) return;
    session.onFrame.Add(&session, [] {
        static const RecordData* marked = nullptr;
        RecordData* live = PellixRecordManager::Data();
        // The exchange stores the new pointer and hands back the last one: A, A, B over three
        // frames marks at the first A and at B.
        if (live == std::exchange(marked, live)) return;
        for (const char* phase : kTutorialPhases) live->SetComplete(phase, true);
    });
});

}  // namespace
}  // namespace Playtest
