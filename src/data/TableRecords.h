#pragma once
// What the record readers of the server tables share: the records of a table made in blocks, and the
// ranges a record reads most, taken in place.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string_view>

#include "battle/NumberSection.h"
#include "data/TableReader.h"

namespace VornQel::TableRecords {

// The records of one kind for one load, made side by side a block of them at a time: a table of a
// hundred records then costs a few allocations and releases rather than one of each per record, and its
// records are destroyed in sweeps. A block holds at most kBlock records, so that a document claiming
// many records that then fails early makes few of them. Each record handed out shares its block, which
// lives as long as any of its records does.
template <class Record>
class Blocks {
public:
    static constexpr std::size_t kBlock = 256;

    // Room for `count` records in all.
    explicit Blocks(std::size_t count) : m_left(count) {}

    // A fresh record of the table; null once `count` records were handed out.
    std::shared_ptr<Record> Next() {
        if (m_used == m_size) {
            if (m_left == 0) return nullptr;
            m_size = m_left < kBlock ? m_left : kBlock;
            m_left -= m_size;
            m_block = std::make_shared<Record[]>(m_size);
            m_used = 0;
        }
        return std::shared_ptr<Record>(m_block, &m_block[m_used++]);
    }

private:
    std::shared_ptr<Record[]> m_block;
    std::size_t m_size = 0;  // records in m_block
    std::size_t m_used = 0;  // of them handed out
    std::size_t m_left;      // records not yet in a block
};

// Records of several types for one load, made one after another in shared chunks: the kinds of an
// attribute table are each of a type of their own, so Blocks cannot hold them, and a record apiece would
// cost an allocation and a release apiece. Each record handed out shares the chunks, which live, and
// keep every record made in them, as long as any record does; the records are destroyed last made first.
class Arena {
public:
    // A record default-initialised: every member of a table record has its initialiser, and a zero fill
    // ahead of them would only be written over.
    template <class T>
    std::shared_ptr<T> Make() {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (!m_store) m_store = std::make_shared<Store>();
        void* room = m_store->Room(sizeof(T));
        T* record = ::new (room) T;
        m_store->Made([](void* made) { static_cast<T*>(made)->~T(); });
        return std::shared_ptr<T>(m_store, record);
    }

private:
    class Store {
    public:
        static constexpr std::size_t kChunk = 992;
        static constexpr std::size_t kAlign = alignof(std::max_align_t);

        Store() = default;
        Store(const Store&) = delete;
        Store& operator=(const Store&) = delete;
        ~Store() {
            for (Header* h = m_last; h;) {
                Header* before = h->before;
                h->destroy(h + 1);
                h = before;
            }
            for (Chunk* c = m_chunk; c;) {
                Chunk* before = c->before;
                ::operator delete(c);
                c = before;
            }
        }

        // Room for a record of `size` bytes behind its header.
        void* Room(std::size_t size) {
            const std::size_t need = sizeof(Header) + Round(size);
            if (!m_chunk || m_chunk->used + need > m_chunk->size) {
                const std::size_t bytes = need + sizeof(Chunk) > kChunk ? need + sizeof(Chunk) : kChunk;
                auto* chunk = static_cast<Chunk*>(::operator new(bytes));
                chunk->before = m_chunk;
                chunk->size = bytes;
                chunk->used = sizeof(Chunk);
                m_chunk = chunk;
            }
            auto* header = reinterpret_cast<Header*>(reinterpret_cast<std::byte*>(m_chunk) + m_chunk->used);
            header->destroy = nullptr;
            header->before = nullptr;
            m_chunk->used += need;
            m_pending = header;
            return header + 1;
        }
        // The record in the last room is made: it is destroyed with the store.
        void Made(void (*destroy)(void*)) {
            m_pending->destroy = destroy;
            m_pending->before = m_last;
            m_last = m_pending;
        }

    private:
        struct alignas(kAlign) Header {
            void (*destroy)(void*);
            Header* before;  // the record made before this one
        };
        struct alignas(kAlign) Chunk {
            Chunk* before;
            std::size_t size;
            std::size_t used;
        };
        static std::size_t Round(std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; }

        Chunk* m_chunk = nullptr;
        Header* m_last = nullptr;
        Header* m_pending = nullptr;
    };

    std::shared_ptr<Store> m_store;
};

namespace detail {

// A bound of "a-b" up to the '-' after it or the end, of the form the general read takes to the same
// value: [digits][.digits] with seven digits at most for a number, nine bare digits at most for a whole
// number. Null for any other piece.
inline const char* RangePiece(const char* p, const char* end, float& out) {
    static constexpr float kPowers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f};
    const char* const start = p;
    std::uint32_t digits = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    const std::ptrdiff_t whole = p - start;
    if (whole == 0) return nullptr;
    std::ptrdiff_t fraction = 0;
    if (p != end && *p == '.') {
        const char* const point = ++p;
        for (; p != end && *p >= '0' && *p <= '9'; ++p)
            digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
        fraction = p - point;
        if (fraction == 0) return nullptr;
    }
    // Counted at the end: a longer piece wraps the sum, which is unsigned, and is refused all the same.
    if ((p != end && *p != '-') || whole + fraction > 7) return nullptr;
    out = static_cast<float>(digits) / kPowers[fraction];
    return p;
}

inline const char* RangePiece(const char* p, const char* end, int& out) {
    const char* const start = p;
    std::uint32_t digits = 0;
    for (; p != end && *p >= '0' && *p <= '9'; ++p)
        digits = digits * 10 + static_cast<std::uint32_t>(*p - '0');
    if (p == start || p - start > 9 || (p != end && *p != '-')) return nullptr;
    out = static_cast<int>(digits);
    return p;
}

// Both bounds of "a-b", anything from a second '-' on ignored, when both have the common form; false
// for any other text, which the general read then takes, errors and all.
template <class T>
bool QuickRange(std::string_view text, NumberSection<T>& out) {
    const char* const end = text.data() + text.size();
    const char* p = RangePiece(text.data(), end, out.left);
    return p != nullptr && p != end && RangePiece(p + 1, end, out.right) != nullptr;
}

}  // namespace detail

// Attributes' range reads, the common forms read in place.
inline NumberSection<float> FloatRange(const TableReader::Attributes& a, std::string_view name) {
    const std::string_view text = a.Text(name);
    NumberSection<float> out;
    return detail::QuickRange(text, out) ? out : TableReader::Value::FloatRange(a.Element(), name, text);
}

inline NumberSection<int> IntRange(const TableReader::Attributes& a, std::string_view name) {
    const std::string_view text = a.Text(name);
    NumberSection<int> out;
    return detail::QuickRange(text, out) ? out : TableReader::Value::IntRange(a.Element(), name, text);
}

}  // namespace VornQel::TableRecords
