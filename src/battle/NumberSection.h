#pragma once
// A closed range of two numbers, read as "a-b" from table text. No ordering check: left may exceed right.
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

}  // namespace VornQel
