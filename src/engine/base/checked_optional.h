#pragma once

#include <optional>

namespace Engine
{

// An optional that throws, instead of misbehaving, when it is used while empty. For parts of a record that
// are absent only until some start-up step has made them, and that most code uses without asking.
template <class T>
class CheckedOptional : public std::optional<T>
{
public:
    using std::optional<T>::optional;
    using std::optional<T>::operator=;

    T& operator*() { return this->value(); }
    const T& operator*() const { return this->value(); }
    T* operator->() { return &this->value(); }
    const T* operator->() const { return &this->value(); }
};

} // namespace Engine
