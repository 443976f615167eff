#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace kavrel {

enum class Severity { Info, Warning, Error };

/// The game's log. It goes to every listener, and to standard error from the terminal's severity up.
class Log {
public:
    /// Hears every line for as long as it lives.
    class Listener {
    public:
        explicit Listener(std::function<void(Severity, std::string_view)> hear);
        Listener(const Listener&) = delete;
        ~Listener();

    private:
        friend Log;
        std::function<void(Severity, std::string_view)> m_hear;
    };

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Severity::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Exception(const std::exception& failure) { Write(Severity::Error, failure.what()); }

    static void Write(Severity severity, std::string_view text);
    /// The least severity that reaches standard error; every line, by default.
    static void SetTerminalSeverity(Severity least);
    /// Errors logged since the process started.
    static int ErrorCount();
};

}  // namespace kavrel
