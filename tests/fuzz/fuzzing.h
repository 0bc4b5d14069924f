/*
 * Runs once before the first input, mounting content and printing only errors.
 */
#pragma once

#include "engine/assets/resources.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Resources::Mount(MATINEE_CONTENT_DIR);
    Engine::Log::SetPrintLevel(Engine::Log::Severity::Error);
    return 0;
}
