/*
 * Passes a log line to the registered listeners and, when severe enough, to standard error,
 * counting errors on the way. Listeners join and leave the shared list in their constructor and
 * destructor, so it holds pointers it does not own.
 */
#include "platform/base/Log.h"

#include <cstdio>
#include <vector>

namespace kavrel {
namespace {

std::vector<Log::Listener*> listeners;
int errorCount = 0;
Severity terminalSeverity = Severity::Info;

}  // namespace

Log::Listener::Listener(std::function<void(Severity, std::string_view)> hear) : m_hear(std::move(hear)) {
    listeners.push_back(this);
}

Log::Listener::~Listener() { std::erase(listeners, this); }

void Log::Write(Severity severity, std::string_view text) {
    static constexpr const char* kLabels[] = {"info", "warning", "error"};
    if (severity == Severity::Error) ++errorCount;
    if (severity >= terminalSeverity)
        std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<int>(severity)],
                     static_cast<int>(text.size()), text.data());
    // Iterates the live list, so a listener must not create or destroy listeners while it hears a
    // line.
    for (Listener* listener : listeners) listener->m_hear(severity, text);
}

void Log::SetTerminalSeverity(Severity least) { terminalSeverity = least; }

int Log::ErrorCount() { return errorCount; }

}  // namespace kavrel
