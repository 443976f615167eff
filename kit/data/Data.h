#pragma once

#include <map>
#include <tuple>

#include "kit/core/Singleton.h"
#include "kit/values/Unlimited.h"

namespace kavrel::Lanthorn {

/// Values by key, kept in memory and written to "_.data" at each pause and at the quit. Each type has keys of
/// its own: bool, int, int64_t, float, double, unlimited and std::string.
class Data final : public Prime<Data> {
public:
    /// Once. A file that cannot be read is logged, and the store starts empty.
    static void Load();
    /// True once the values are on disk. A failure is logged, and leaves the old file.
    static bool Save();

    template <class T>
    static void Set(const std::string& key, T value) {
        std::get<Map<T>>(Store())[key] = std::move(value);
    }
    template <class T>
    static T Get(const std::string& key, T defaultValue) {
        const Map<T>& map = std::get<Map<T>>(Store());
        const auto found = map.find(key);
        return found == map.end() ? defaultValue : found->second;
    }

private:
    template <class T>
    using Map = std::map<std::string, T>;
    using Wrapper = std::tuple<Map<bool>, Map<int>, Map<int64_t>, Map<float>, Map<double>, Map<unlimited>,
                               Map<std::string>>;

    static Wrapper& Store();
    static Wrapper ReadFile();

    void BindListeners() override { Listen(Stimulus::Break, Save); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { Save(); }
};

}  // namespace kavrel::Lanthorn
