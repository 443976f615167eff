/*
 * Keeps a binary heap in a vector: the children of index i sit at 2i + 1 and 2i + 2, and items are
 * swapped until no child outranks its parent, so the highest priority stands at index 0. Enqueue
 * appends an item and lifts it, while Dequeue takes the front and sinks its replacement. Changes
 * also raise a version number, by which iterators notice them.
 */
#pragma once

#include <iterator>
#include <stdexcept>
#include <vector>

namespace kavrel::Lanthorn {

/// A binary heap that gives out the highest priority first. It is not stable.
template <class T>
class PriorityQueue {
public:
    /// Walks in heap order, and throws once the queue has changed under it.
    class Iterator {
    public:
        explicit Iterator(const PriorityQueue& owner) : m_owner(&owner), m_version(owner.version) {}
        const T& operator*() const { return m_owner->queue.at(m_index).obj; }
        Iterator& operator++() {
            // Enqueue, Dequeue and Clear each change the version, so a step after one of them
            // throws instead of skipping or repeating items.
            if (m_version != m_owner->version) throw std::logic_error("The PriorityQueue was modified.");
            ++m_index;
            return *this;
        }
        bool operator==(std::default_sentinel_t) const { return m_index >= m_owner->Count(); }

    private:
        const PriorityQueue* m_owner;
        unsigned m_version;
        int m_index = 0;
    };

    int Count() const { return static_cast<int>(queue.size()); }
    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    void Enqueue(T obj, float priority) {
        ++version;
        queue.push_back({std::move(obj), priority});
        BuildHeapMax(Count() - 1);
    }

    T Dequeue() {
        RequireItems();
        ++version;
        // The last item takes the root's place, so pop_back removes the top without shifting the
        // rest. With one item the swap is with itself, and nothing is left to sink.
        Swap(0, Count() - 1);
        T top = std::move(queue.back().obj);
        queue.pop_back();
        MaxHeapify(0);
        return top;
    }

    const T& Peek() const {
        RequireItems();
        return queue.front().obj;
    }

    void Clear() {
        ++version;
        queue.clear();
    }

private:
    struct Node {
        T obj;
        float priority;
    };

    static int ChildL(int i) { return 2 * i + 1; }
    static int ChildR(int i) { return 2 * i + 2; }
    void Swap(int i, int j) { std::swap(queue[i], queue[j]); }
    bool IsBelow(int i, int j) const { return queue[i].priority < queue[j].priority; }

    void RequireItems() const {
        if (queue.empty()) throw std::logic_error("The PriorityQueue is empty.");
    }

    void BuildHeapMax(int i) {
        // Index 0 ends the loop: (0 - 1) / 2 truncates to 0, and no item is below itself.
        for (; IsBelow((i - 1) / 2, i); i = (i - 1) / 2) Swap((i - 1) / 2, i);
    }

    void MaxHeapify(int i) {
        int largest = i;
        for (int child : {ChildL(i), ChildR(i)}) {
            // By the second round largest may be the left child, so the right one has to beat
            // both.
            if (child < Count() && IsBelow(largest, child)) largest = child;
        }
        if (largest == i) return;
        Swap(largest, i);
        MaxHeapify(largest);
    }

    std::vector<Node> queue;
    unsigned version = 0;
};

}  // namespace kavrel::Lanthorn
