#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

// List queries that walk from the first item to the last. Those that make a list can fill the caller's instead.
namespace Vexlo::LinqHelper
{

template <class T>
T Aggregate(const std::vector<T>& items, T seed, auto accumulator)
{
    for (const T& item : items)
        seed = accumulator(seed, item);
    return seed;
}

template <class T>
bool All(const std::vector<T>& items, auto predicate)
{
    return std::all_of(items.begin(), items.end(), predicate);
}

template <class T>
bool Any(const std::vector<T>& items, auto predicate)
{
    return std::any_of(items.begin(), items.end(), predicate);
}

// -1 when nothing matches.
template <class T>
int FindIndex(const std::vector<T>& items, auto predicate)
{
    const auto found = std::find_if(items.begin(), items.end(), predicate);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

template <class T>
std::optional<T> Find(const std::vector<T>& items, auto predicate)
{
    const int index = FindIndex(items, predicate);
    return index < 0 ? std::nullopt : std::optional<T>(items[static_cast<size_t>(index)]);
}

// First, Last, Max and Min fail on an empty list.
template <class T>
const T& First(const std::vector<T>& items)
{
    return items.at(0);
}

template <class T>
const T& Last(const std::vector<T>& items)
{
    return items.at(items.size() - 1);
}

// The largest key, not its item.
template <class T>
auto Max(const std::vector<T>& items, auto key)
{
    auto largest = key(First(items));
    for (const T& item : items)
        largest = std::max(largest, key(item));
    return largest;
}

template <class T>
auto Min(const std::vector<T>& items, auto key)
{
    auto smallest = key(First(items));
    for (const T& item : items)
        smallest = std::min(smallest, key(item));
    return smallest;
}

template <class T>
float Sum(const std::vector<T>& items, auto key)
{
    float sum = 0.f;
    for (const T& item : items)
        sum += key(item);
    return sum;
}

template <class T>
void Foreach(const std::vector<T>& items, auto action)
{
    for (size_t i = 0; i < items.size(); ++i)
        action(items[i]);
}

// Sorts in place, ascending. An exchange sort: items with equal keys may not keep their order.
template <class T>
std::vector<T>& OrderBy(std::vector<T>& items, auto key)
{
    for (size_t i = 0; i < items.size(); ++i)
    {
        float smallest = key(items[i]);
        for (size_t j = i + 1; j < items.size(); ++j)
        {
            if (const float other = key(items[j]); smallest > other)
            {
                std::swap(items[i], items[j]);
                smallest = other;
            }
        }
    }
    return items;
}

template <class T, class Result>
std::vector<Result>& Select(const std::vector<T>& items, std::vector<Result>& results, auto map)
{
    results.clear();
    for (const T& item : items)
        results.push_back(map(item));
    return results;
}

template <class T>
auto Select(const std::vector<T>& items, auto map)
{
    std::vector<decltype(map(items.front()))> results;
    Select(items, results, map);
    return results;
}

template <class T>
std::vector<T>& Where(const std::vector<T>& items, std::vector<T>& results, auto predicate)
{
    results.clear();
    std::copy_if(items.begin(), items.end(), std::back_inserter(results), predicate);
    return results;
}

template <class T>
std::vector<T> Where(const std::vector<T>& items, auto predicate)
{
    std::vector<T> results;
    Where(items, results, predicate);
    return results;
}

// Fails at a repeated key, with the items before it already entered.
template <class Key, class T>
std::map<Key, T>& ToDictionary(const std::vector<T>& items, std::map<Key, T>& dictionary, auto keySelector)
{
    dictionary.clear();
    for (const T& item : items)
    {
        if (!dictionary.emplace(keySelector(item), item).second)
            throw std::invalid_argument("Two items have the same key");
    }
    return dictionary;
}

template <class T>
auto ToDictionary(const std::vector<T>& items, auto keySelector)
{
    std::map<decltype(keySelector(items.front())), T> dictionary;
    ToDictionary(items, dictionary, keySelector);
    return dictionary;
}

template <class T>
std::vector<T>& ToList(const auto& source, std::vector<T>& results)
{
    results.assign(std::begin(source), std::end(source));
    return results;
}

auto ToList(const auto& source)
{
    return std::vector(std::begin(source), std::end(source));
}

} // namespace Vexlo::LinqHelper
