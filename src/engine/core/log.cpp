#include "engine/core/log.h"

#include <fmt/format.h>

#include <cstdio>

namespace Engine::Log {
namespace {

constexpr std::string_view kLabels[] = {"info", "warning", "error", "exception"};

Severity printLevel = Severity::Warning;
int errorCount = 0;

}  // namespace

void Write(Severity severity, std::string_view message) {
    if (severity >= Severity::Error) ++errorCount;
    if (severity >= printLevel)
        std::fputs(fmt::format("{}: {}\n", kLabels[static_cast<int>(severity)], message).c_str(), stderr);
    OnMessage()(severity, message);
}

void Exception(std::exception_ptr exception, std::string_view where) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(std::move(exception));
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {  // NOLINT(bugprone-empty-catch): it is reported below, without a text of its own
    }
    Write(Severity::Exception, where.empty() ? what : fmt::format("{} (in {})", what, where));
}

Signal<Severity, std::string_view>& OnMessage() {
    // Never destroyed: other statics may still log as the process ends.
    static auto* signal = new Signal<Severity, std::string_view>;
    return *signal;
}

void SetPrintLevel(Severity lowest) { printLevel = lowest; }
int ErrorCount() { return errorCount; }

}  // namespace Engine::Log
