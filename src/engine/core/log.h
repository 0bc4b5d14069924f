#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace Engine::Log {

enum class Severity { Info, Warning, Error, Exception };

void Write(Severity severity, std::string_view message);
inline void Info(std::string_view message) { Write(Severity::Info, message); }
// For what the outside world may do to us, such as a service that refuses.
inline void Warning(std::string_view message) { Write(Severity::Warning, message); }
// For what should never happen: any error fails a test run.
inline void Error(std::string_view message) { Write(Severity::Error, message); }
// `where` says what was running.
void Exception(std::exception_ptr exception, std::string_view where = {});

// Hears every line.
Signal<Severity, std::string_view>& OnMessage();
// Lines below this severity are heard but not printed.
void SetPrintLevel(Severity lowest);
int ErrorCount();

// Runs the function and logs what it throws, so that one faulty callback cannot end the frame.
template <class Function>
void Guarded(std::string_view where, Function&& function) {
    try {
        function();
    } catch (...) {
        Exception(std::current_exception(), where);
    }
}

}  // namespace Engine::Log
