#pragma once

#include "framework/core/singleton.h"
#include "framework/namespaces.h"

namespace Pellix {

class PellixNoviceStepBase;

// One lesson: the steps below it, in order. Its object's name is its key in the record.
class NovicePhase : public Component {
public:
    static constexpr int kAnyLevel = -1;

    int Steps() const { return Count(noviceSteps); }
    PellixNoviceStepBase& GetStep(int index) const;

    int GameLevelID = 1;

private:
    void OnCreate() override;

    FIELDS(GameLevelID);
    std::vector<Ref<PellixNoviceStepBase>> noviceSteps;
};

// Runs the tutorial's phases, one at a time and step by step.
class PellixNoviceManager : public Singleton<PellixNoviceManager> {
public:
    void Init();

    static bool IsGuidePlaying() { return guidePlaying; }
    static bool IsPlaying(Ref<NovicePhase> phase) { return guidePlaying && Instance()->curPhase == phase; }
    // Nothing is saved while this holds.
    static bool IsStartNoviceNotComplete();
    static bool IsExCashPhaseNoviceNotComplete();
    // Not complete yet, and meant for the current cinema.
    static bool IsPending(Ref<NovicePhase> phase);

    // Ignored while a phase runs, and for one that is not pending.
    void ExecutePhase(Ref<NovicePhase> phase, int startStep = 0);
    void ExecuteStartPhase() { ExecutePhase(StartPhase); }
    void ExecuteStep(int step);
    // The done signal: the current step decides whether it ends.
    void PostExecute();
    void NextStep();
    // Leaves the phase where it is, and gives the player back whatever it held.
    void Skip();

    Ref<NovicePhase> GetCurPhase() const { return curPhase; }
    int CurStep() const { return curStep; }

    Ref<NovicePhase> StartPhase, ScreeningRoomPhase, SeasonPhase, ExCashPhase, FilmFestivalPhase, OfficeUpdatePhase,
        BusinessReportPhase;
    // The running phase, or the last that ran.
    Ref<NovicePhase> curPhase;

private:
    void EndPhase();
    void LeavePhase();
    void ReportStep(std::string_view suffix) const;
    void DrawDebugRows();

    FIELDS(StartPhase, ScreeningRoomPhase, SeasonPhase, ExCashPhase, FilmFestivalPhase, OfficeUpdatePhase,
           BusinessReportPhase);
    // Static, since the record and the pages ask before the tutorial's scene is there.
    static inline bool guidePlaying = false;
    int curStep = 0;
};

}  // namespace Pellix
