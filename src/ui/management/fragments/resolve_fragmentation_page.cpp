/*
 * Lists the movies that have fragments to spare and turns the chosen numbers into film fragments.
 * LoadData walks the save record through the dropdown's filter and fills a pool of items, each
 * pointing straight at its movie's record. Stepping an item up or down makes the page add up the
 * total again, and confirming makes each listed item take its fragments and pay out. The list is
 * then loaded afresh, which also sets the choices back to zero.
 */
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/rewards/reward_manager.h"
#include "ui/main/tips/tips_pop_manager.h"
#include "ui/management/movies/movie_poster.h"
#include "ui/management/page_links.h"

namespace Pellix {
namespace {

// The dropdown's value is cast to this, so the options must keep this order. s to c are 1 to 4,
// the same numbers GradeOf gives.
enum class SelectIndex { all, s, a, b, c, notUpgrade, upgrade };

// From quality S down.
constexpr std::array kBadges{"mf_sp_movies_top", "mf_sp_movies_top2", "mf_sp_movies_top3", "mf_sp_movies_top4"};

// 1 for S to 4 for C, as the table and the filter count them. S+ is 0, and is worth nothing here.
int GradeOf(int movieId) { return ToInt(MovieQualityType::SPlus) - MovieFacts(movieId).Row().QualityId; }

bool IsListed(const MovieRecordData& movie, SelectIndex filter) {
    // S+ has to be kept out here, as its grade of 0 would make SetData look for a badge at -1.
    if (movie.DebrisCount <= 0 || GradeOf(movie.MovieId) == 0) return false;
    switch (filter) {
        case SelectIndex::all: return true;
        case SelectIndex::notUpgrade: return !PellixMoviesManager::Instance()->IsMovieCanUpgrade(movie.MovieId);
        case SelectIndex::upgrade: return PellixMoviesManager::Instance()->IsMovieCanUpgrade(movie.MovieId);
        // Only the four qualities get here, so the filter's number is the grade itself: a is 2,
        // and so is the grade of an A movie.
        default: return GradeOf(movie.MovieId) == static_cast<int>(filter);
    }
}

}  // namespace

// One movie's fragments, and how many of them are to be dismantled.
class PellixMovieTaskResolveItem : public Component {
public:
    // Keeps a pointer to the record, which must stay in place while the item is listed. Items are
    // reused, so the highlight and the number chosen are reset too; Choose comes after data is set
    // because it reads the count from it.
    void SetData(MovieRecordData& movie, Callback<> onClick, Callback<> onChange) {
        data = &movie;
        action = std::move(onClick);
        actionAdd = std::move(onChange);
        icon->SetSprite(MovieFacts(movie.MovieId).Row().PreviewIconName);
        quality->SetSprite(kBadges.at(GradeOf(movie.MovieId) - 1));
        Highlight(false);
        Choose(0);
    }
    void Highlight(bool on) const {
        light->SetActive(on);
        btn_add->SetActive(on);
        btn_minus->SetActive(on);
    }
    int GetResolveFragmentation() const {
        // The table's rate for the grade times the number chosen: at a rate of 5, three fragments
        // are worth 15.
        return TableManager::TbMovieFragments().GetById(GradeOf(data->MovieId)).Decompose * curNum;
    }
    void EnterResolve() {
        // curNum stays as it is, so the payout on the next line still counts the fragments just
        // taken. Running this twice without a SetData between would take and pay twice.
        data->DebrisCount -= curNum;
        SaveRecord().AddGeneralDebrisCount(GetResolveFragmentation());
    }

private:
    void OnCreate() override {
        click->OnClick(this, [this] { action(); });
        btn_add->OnClick(this, [this] { Step(1); });
        btn_minus->OnClick(this, [this] { Step(-1); });
    }
    void Step(int change) {
        PellixUIBasePage::PlayClickSound();
        Choose(curNum + change);
        actionAdd();
    }
    void Choose(int count) {
        // Keeps the choice between nothing and what the movie has, so stepping down from 0 or up
        // from the full count changes nothing.
        curNum = std::clamp(count, 0, data->DebrisCount);
        num->SetText(Format("{0}/{1}", curNum, data->DebrisCount));
    }

    Ref<Image> icon, quality;
    Ref<Text> num;
    Ref<Button> btn_minus, btn_add, click;
    Ref<GameObject> light;
    FIELDS(icon, quality, num, btn_minus, btn_add, click, light);

    MovieRecordData* data = nullptr;
    int curNum = 0;
    Callback<> action, actionAdd;
};

// Turns spare fragments of particular movies into film fragments.
class PellixMovieTaskResolveFragmentationi : public PellixUIBasePage {
public:
    void OnOpen() override {
        PellixUIBasePage::OnOpen();
        std::vector<std::string> options;
        for (const std::string& term : strs) options.push_back(Loc::GetText(term));
        _dropdown->SetOptions(std::move(options));
        // Set without notifying, since onValueChanged would call LoadData as well as the call
        // below.
        _dropdown->SetValueWithoutNotify(0);
        LoadData();
    }

private:
    using Self = PellixMovieTaskResolveFragmentationi;

    void OnCreate() override {
        btn_close->OnClick(this, &Self::OnCloseClick);
        btn_Resolve->OnClick(this, [this] {
            PlayClickSound();
            PageLinks::Confirm(Loc::GetText("FragmentResolve_Text_Confirm"), {this, &Self::EnterResolve});
        });
        _dropdown->onValueChanged.Add(this, [this](int) { LoadData(); });
    }

    void LoadData() {
        listedCount = 0;
        // Taken by reference, because the items later subtract from these very records.
        for (auto& [id, movie] : SaveRecord().MovieRecordData)
            if (IsListed(movie, static_cast<SelectIndex>(_dropdown->Value()))) AddItem(movie);
        // The pool never shrinks. After a filter that lists fewer movies, the items past
        // listedCount are only hidden, and still hold their old record and number.
        for (int i = 0; i < Count(resolveItemList); ++i) resolveItemList[i]->Object().SetActive(i < listedCount);
        notHaveFragmentationCountText->SetActive(listedCount == 0);
        BottomTrs->SetActive(listedCount > 0);
        CalcuteSumFragmentation();
    }

    void AddItem(MovieRecordData& movie) {
        // Takes the next place in the pool and makes a new item only when the pool is used up. An
        // item keeps its place for good, so the index its click handler captures stays right.
        const int index = listedCount++;
        if (index == Count(resolveItemList))
            resolveItemList.push_back(itemTemplate.Instantiate<PellixMovieTaskResolveItem>(content));
        resolveItemList[index]->SetData(movie, {this, [this, index] { Select(index); }},
                                        {this, &Self::CalcuteSumFragmentation});
    }

    void Select(int index) const {
        PlayClickSound();
        for (int i = 0; i < listedCount; ++i) resolveItemList[i]->Highlight(i == index);
    }

    void CalcuteSumFragmentation() {
        sumNum = 0;
        // Stops at listedCount, as the hidden items beyond it may still hold a number from an
        // earlier listing.
        for (int i = 0; i < listedCount; ++i) sumNum += resolveItemList[i]->GetResolveFragmentation();
        textResolveFragmentation->SetText(sumNum != 0 ? Loc::GetModelText("FragmentResolve_Text_ResolveDesc", sumNum)
                                                      : Loc::GetText(textResolveFragmentationStr));
        // With nothing chosen the button is off, so the confirmation can't be opened for an empty
        // exchange.
        btn_Resolve->SetInteractable(sumNum != 0);
        btn_Resolve->GetImage()->SetSprite(sumNum != 0 ? "button_mid_3" : "button_mid_4");
    }

    // The order matters: the message needs sumNum, and the items need their chosen numbers, before
    // LoadData clears both. Saving comes last, with the records already changed.
    void EnterResolve() {
        PellixTipsPopManager::Instance()->PopIconText(
            PellixRewardManager::Instance()->GetRewardIcon(CommonRewardType::Film, 0), "+" + std::to_string(sumNum));
        for (int i = 0; i < listedCount; ++i) resolveItemList[i]->EnterResolve();
        LoadData();
        PellixRecordManager::Instance()->Save();
    }

    Template itemTemplate;
    Ref<GameObject> content, notHaveFragmentationCountText, BottomTrs;
    Ref<Dropdown> _dropdown;
    Ref<Button> btn_close, btn_Resolve;
    Ref<Text> textResolveFragmentation;
    std::string textResolveFragmentationStr;
    // The filters' terms, in the order of SelectIndex.
    std::vector<std::string> strs;
    FIELDS(itemTemplate, content, notHaveFragmentationCountText, BottomTrs, _dropdown, btn_close, btn_Resolve,
           textResolveFragmentation, textResolveFragmentationStr, strs);

    std::vector<Ref<PellixMovieTaskResolveItem>> resolveItemList;
    int listedCount = 0, sumNum = 0;
};

REGISTER_COMPONENT(PellixMovieTaskResolveItem);
REGISTER_COMPONENT(PellixMovieTaskResolveFragmentationi);

}  // namespace Pellix
