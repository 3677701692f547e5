#pragma once
// A closed range of two numbers, read as "a-b" from table text. No ordering check: left may exceed right.
#include <memory>

namespace VornQel {

template <class T>
class NumberSection {
public:
    NumberSection() = default;
    NumberSection(T l, T r) : left(l), right(r) {}
    explicit NumberSection(T value) : left(value), right(value) {}

    T left{};
    T right{};
};

// A range shared by the records that copy it: a change for one use builds a new range and never writes
// through a shared one, hence the const.
template <class T>
using SharedSection = std::shared_ptr<const NumberSection<T>>;

template <class T>
SharedSection<T> MakeSection(T left, T right) {
    return std::make_shared<const NumberSection<T>>(left, right);
}

}  // namespace VornQel
