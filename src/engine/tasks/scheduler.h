#pragma once

// The frame loop's side of routines and tasks.
namespace Engine::Scheduler {

// Resumes each coroutine whose wait is over, at most once, and none that began waiting in this frame.
void ResumeDue();
void AbandonAll();

}  // namespace Engine::Scheduler
