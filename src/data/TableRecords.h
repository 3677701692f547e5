#pragma once
// What the record readers of the server tables share: the records of a table made in blocks or an arena.
#include <cstddef>
#include <memory>
#include <new>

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
        m_store->Made(room, [](void* made) { static_cast<T*>(made)->~T(); });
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
            m_chunk->used += need;
            return header + 1;
        }
        // The record made in `room` is destroyed with the store.
        void Made(void* room, void (*destroy)(void*)) {
            Header* header = static_cast<Header*>(room) - 1;
            header->destroy = destroy;
            header->before = m_last;
            m_last = header;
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
    };

    std::shared_ptr<Store> m_store;
};

}  // namespace VornQel::TableRecords
