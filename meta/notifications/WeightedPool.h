#pragma once

#include <optional>
#include <vector>

#include "platform/base/Random.h"

namespace kavrel {

/// Picks among its entries at random, each as often as its weight says.
template <class T>
class WeightedPool {
public:
    int TotalWeight() const { return m_totalWeight; }

    void Add(T obj, int weight) {
        m_poolEntry.push_back({std::move(obj), weight});
        m_totalWeight += weight;
    }
    /// Takes out the latest equal entry. False when there is none.
    bool Remove(const T& obj) {
        const auto found =
            std::ranges::find(m_poolEntry.rbegin(), m_poolEntry.rend(), obj, &WeightEntry::Data);
        if (found == m_poolEntry.rend()) return false;
        m_totalWeight -= found->Weight;
        m_poolEntry.erase(std::next(found).base());
        return true;
    }
    void Clear() { *this = {}; }

    /// An only entry is picked whatever its weight; of several that weigh nothing, none is.
    std::optional<T> PickRandom() const {
        if (m_poolEntry.size() == 1) return m_poolEntry[0].Data;
        int left = m_totalWeight > 0 ? Random::Range(0, m_totalWeight) : 0;
        for (const WeightEntry& entry : m_poolEntry) {
            if ((left -= entry.Weight) < 0) return entry.Data;
        }
        return std::nullopt;
    }

private:
    struct WeightEntry {
        T Data;
        int Weight;
    };

    std::vector<WeightEntry> m_poolEntry;
    int m_totalWeight = 0;
};

}  // namespace kavrel
