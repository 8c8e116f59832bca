#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "app/util/ListEx.h"
#include "app/util/PseudoRandomSource.h"
#include "app/util/RandomSource.h"
#include "engine/core/Log.h"

namespace app {

// Hands out the items of a list one at a time in random order, cycle after cycle. When the
// list held at least two different values at construction, a cycle never starts with the
// value the previous cycle ended with, so no value comes out twice in a row. The default
// value of T (0, an empty string, a null pointer) is exempt from that rule.
//
// The random list works on the caller's own vector, which must outlive it: items added
// through the random list are appended to it, and construction fills up a list of fewer
// than two items.
template <typename T>
class RndExList {
  public:
    // shuffleSource orders the cycles; placeSource places items added during a cycle.
    explicit RndExList(std::vector<T>& initList, RandomSource& shuffleSource = SharedGenerator(),
                       RandomSource& placeSource = GlobalRandom())
        : original_(&initList), rng_(&shuffleSource), place_(&placeSource) {
        Validate();
        Shuffle();
    }

    // One generator per element type, shared by every random list of that type.
    static RandomSource& SharedGenerator() {
        static PseudoRandomSource generator;
        return generator;
    }

    int Count() const { return static_cast<int>(original_->size()); }

    // The next item of the cycle; the item that ends a cycle draws the next one at once.
    T Pop() {
        if (index_ >= Count() || index_ >= static_cast<int>(randomOrder_.size())) {
            engine::Log::Warning("Warning: RndExArray.Pop()");
            return T{};
        }
        T item = randomOrder_[static_cast<std::size_t>(index_)];
        ++index_;
        if (index_ >= Count())
            Shuffle();
        return item;
    }

    // Appends item to the list and places it among the items this cycle has still to hand
    // out; with reshuffle a new cycle starts at once.
    void AddNewItem(const T& item, bool reshuffle) {
        original_->push_back(item);
        const int last = std::min(Count(), static_cast<int>(randomOrder_.size()) + 1);
        const int pos = std::clamp(place_->Range(index_, last), 0, last - 1);
        randomOrder_.insert(randomOrder_.begin() + pos, item);
        if (reshuffle)
            Reshuffle();
    }

    // Adds every item; only a single added item may reshuffle.
    void AddNewList(const std::vector<T>& newList, bool reshuffle) {
        const bool reshuffleEach = reshuffle && newList.size() == 1;
        for (const T& item : newList)
            AddNewItem(item, reshuffleEach);
    }

    void Reshuffle() { Shuffle(); }

    // The current cycle's order, each item followed by a comma.
    std::string ToString() const {
        std::ostringstream text;
        for (const T& item : randomOrder_)
            text << item << ',';
        return text.str();
    }

    // The item at index of the caller's list, in insertion order.
    T GetItemByIndex(int index) const { return original_->at(static_cast<std::size_t>(index)); }

  private:
    void Validate() {
        if (Count() < 2) {
            noRepeats_ = false;
            const T filler = original_->empty() ? T{} : original_->front();
            while (Count() < 2)
                original_->push_back(filler);
            return;
        }
        noRepeats_ = TwoUniqueItems();
    }

    bool TwoUniqueItems() const {
        const T& first = original_->front();
        return std::any_of(original_->begin() + 1, original_->end(),
                           [&](const T& item) { return !(item == first); });
    }

    void Shuffle() {
        std::vector<T> copy = *original_;
        ListEx::Randomize(copy, *rng_);
        if (noRepeats_)
            AvoidRepeatAcrossCycles(copy);
        index_ = 0;
        randomOrder_ = std::move(copy);
    }

    // Moves the last value of the old cycle away from the front of the new one. Skipped when
    // nothing else could take the front, which only happens once the caller has shortened
    // its list.
    void AvoidRepeatAcrossCycles(std::vector<T>& copy) const {
        if (static_cast<int>(randomOrder_.size()) != Count() || copy.size() < 2)
            return;
        const T& last = randomOrder_.back();
        if (last == T{})
            return;
        const bool someOther = std::any_of(copy.begin() + 1, copy.end(),
                                           [&](const T& item) { return !(item == last); });
        if (!someOther)
            return;
        while (copy.front() == last) {
            const int k = rng_->Range(1, static_cast<int>(copy.size()));
            std::iter_swap(copy.begin(), copy.begin() + k);
        }
    }

    std::vector<T>* original_;
    RandomSource* rng_;
    RandomSource* place_;
    std::vector<T> randomOrder_;
    int index_ = 0;
    bool noRepeats_ = false;
};

}  // namespace app
