#include "framework/economy/ProductSpend.h"

#include <memory>

#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {
namespace {

namespace fs = std::filesystem;

/// A spend that is seen at once and held back from the disk until what it buys is stored. Should the purchase
/// throw, it is taken back.
class HeldSpend {
public:
    HeldSpend(std::string key, int price) : m_key(std::move(key)), m_price(price) {
        Preferences::HoldBack(m_key, m_price);
        Preferences::SetInt(m_key, Preferences::GetInt(m_key) - m_price);
    }
    HeldSpend(const HeldSpend&) = delete;
    ~HeldSpend() {
        if (!m_held) return;
        Preferences::SetInt(m_key, Preferences::GetInt(m_key) + m_price);
        Preferences::LetGo(m_key, m_price);
    }

    /// The spend goes to the disk with the next write of the preferences.
    void LetGo() {
        m_held = false;
        Preferences::LetGo(m_key, m_price);
    }
    /// The spend stays, and goes to the disk only once each of `files` has been written since: what it bought
    /// then is there first.
    void LetGoOnceWritten(const std::vector<fs::path>& files) {
        m_held = false;
        // Only a name and counts wait with the files: what waits dies with the world, and does nothing then.
        auto left = std::make_shared<size_t>(files.size());
        for (const fs::path& file : files) {
            WriteOutcomes::AfterNextWrite(file, [left, key = m_key, price = m_price] {
                if (--*left > 0) return;
                Preferences::LetGo(key, price);
                Preferences::Save();
            });
        }
    }

private:
    std::string m_key;
    int m_price;
    bool m_held = true;
};

}  // namespace

bool SpendProduct(const std::string& key, int price, const std::function<void()>& buy) {
    HeldSpend spend(key, price);
    const WriteWatch watch;
    buy();
    // The preferences hold the spend as well: any of their later writes that works stores the two together.
    std::vector<fs::path> unstored = watch.Failed();
    std::erase(unstored, Preferences::Path());
    if (!unstored.empty()) {
        spend.LetGoOnceWritten(unstored);
        return false;
    }
    spend.LetGo();
    return Preferences::Save();
}

}  // namespace kavrel::inline NarvLib
