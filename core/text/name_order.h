#pragma once

// Names in the order a file manager shows them to a person: by the rules of the process's locale,
// letter case set aside ("apple" and "Apple" compare equal, accents still count), runs of digits
// by their value ("photo 2" before "photo 10"). For sorting lists of file, folder and picture
// names. Pure functions, safe from any thread: one collator, made on first use, compares for
// every thread. Without a collator (ICU has no data) names compare by their bytes.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane {

// Negative, zero or positive, as strcmp.
int compareNames(std::string_view a, std::string_view b);

// A key whose byte order is the names' order, for sorting many names: comparing two keys with `<`
// gives what compareNames gives for their names.
std::string nameOrderKey(std::string_view name);

// Sorts `values` ascending by the names `nameOf` gives, keeping the order of values whose names
// compare equal. Each name's key is made once.
template <class T, class NameOf>
void sortByNameOrder(std::vector<T>& values, NameOf nameOf) {
    std::vector<std::pair<std::string, std::size_t>> keys;
    keys.reserve(values.size());
    for (std::size_t index = 0; index < values.size(); ++index)
        keys.emplace_back(nameOrderKey(nameOf(values[index])), index);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> sorted;
    sorted.reserve(values.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(values[key.second]));
    values = std::move(sorted);
}

}  // namespace korvane
