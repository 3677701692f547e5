#pragma once
// A list of plain values that keeps up to N of them inside the object and only a longer one on the heap:
// a record holding a few numbers this way costs no allocation to fill, copy or destroy. It reads like a
// std::vector (size, data, indexing, pointers as iterators, so a std::span is made from it) and is
// replaced whole (assign); it does not grow value by value.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <stdexcept>
#include <type_traits>
#include <vector>

namespace engine {

template <class T, std::size_t N>
class InlineList {
    // The values are copied as bytes and need no destruction.
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);
    static_assert(N > 0);

public:
    using value_type = T;
    using size_type = std::size_t;
    using reference = T&;
    using const_reference = const T&;
    using iterator = T*;
    using const_iterator = const T*;

    static constexpr std::size_t kInPlace = N;

    InlineList() = default;
    InlineList(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    explicit InlineList(const std::vector<T>& values) {
        assign(values.data(), values.data() + values.size());
    }
    InlineList(const InlineList& other) { assign(other.begin(), other.end()); }
    InlineList(InlineList&& other) noexcept { Take(other); }
    ~InlineList() { Release(); }

    InlineList& operator=(const InlineList& other) {
        assign(other.begin(), other.end());  // safe on itself
        return *this;
    }
    InlineList& operator=(InlineList&& other) noexcept {
        if (this != &other) {
            Release();
            Take(other);
        }
        return *this;
    }
    InlineList& operator=(std::initializer_list<T> values) {
        assign(values.begin(), values.end());
        return *this;
    }
    InlineList& operator=(const std::vector<T>& values) {
        assign(values.data(), values.data() + values.size());
        return *this;
    }

    // Replaces the values with [first, last), which may lie in this list itself.
    void assign(const T* first, const T* last) {
        const auto count = static_cast<std::size_t>(last - first);
        T* const old = Spilled() ? m_heap : nullptr;  // freed only once the values are copied
        if (count <= N) {
            if (count != 0) std::memmove(m_inline, first, count * sizeof(T));
        } else {
            T* const heap = new T[count];
            std::memcpy(heap, first, count * sizeof(T));
            m_heap = heap;
        }
        m_size = count;
        delete[] old;
    }
    // Replaces the values with the first `count` (at most N) of `values`, copied whole: a copy of a
    // size known when compiling, which takes a move or two in place of a call.
    void assign(const std::array<T, N>& values, std::size_t count) {
        if (count > N) throw std::length_error("InlineList::assign: more values than the array holds");
        Release();
        std::memcpy(m_inline, values.data(), sizeof m_inline);
        m_size = count;
    }
    void clear() {
        Release();
        m_size = 0;
    }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    T* data() { return Spilled() ? m_heap : m_inline; }
    const T* data() const { return Spilled() ? m_heap : m_inline; }
    T* begin() { return data(); }
    T* end() { return data() + m_size; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + m_size; }
    T& operator[](std::size_t i) { return data()[i]; }
    const T& operator[](std::size_t i) const { return data()[i]; }
    const T& at(std::size_t i) const {
        if (i >= m_size) throw std::out_of_range("InlineList::at");
        return data()[i];
    }
    T& front() { return data()[0]; }
    const T& front() const { return data()[0]; }
    T& back() { return data()[m_size - 1]; }
    const T& back() const { return data()[m_size - 1]; }

    friend bool operator==(const InlineList& a, const InlineList& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const InlineList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    bool Spilled() const { return m_size > N; }
    void Release() {
        if (Spilled()) delete[] m_heap;
    }
    // Moves the other's values here, leaving it empty; this list holds nothing on the heap.
    void Take(InlineList& other) {
        if (other.Spilled())
            m_heap = other.m_heap;
        else if (other.m_size != 0)
            std::memcpy(m_inline, other.m_inline, other.m_size * sizeof(T));
        m_size = other.m_size;
        other.m_size = 0;
    }

    // The values are on the heap exactly when there are more than N.
    std::size_t m_size = 0;
    union {
        T m_inline[N]{};
        T* m_heap;
    };
};

}  // namespace engine
