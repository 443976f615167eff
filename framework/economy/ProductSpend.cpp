#include "framework/economy/ProductSpend.h"

#include "platform/storage/UserFolder.h"

namespace kavrel::inline NarvLib {
namespace {

/// The spend is seen at once and held back from the disk; it is taken back unless what it buys is stored.
class HeldSpend {
public:
    HeldSpend(const std::string& key, int price) : m_key(key), m_before(Preferences::GetInt(key)) {
        Preferences::Hold(key);
        Preferences::SetInt(key, m_before - price);
    }
    HeldSpend(const HeldSpend&) = delete;
    ~HeldSpend() {
        if (!m_bought) Preferences::SetInt(m_key, m_before);
        Preferences::LetGo(m_key);
    }
    void Bought() { m_bought = true; }

private:
    const std::string& m_key;
    int m_before;
    bool m_bought = false;
};

}  // namespace

bool SpendProduct(const std::string& key, int price, const std::function<void()>& buy) {
    {
        HeldSpend spend(key, price);
        const WriteWatch watch;
        buy();
        if (!watch.AllReachedTheDisk()) return false;
        spend.Bought();
    }
    return Preferences::Save();
}

}  // namespace kavrel::inline NarvLib
